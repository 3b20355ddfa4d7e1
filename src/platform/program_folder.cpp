#include "platform/program_folder.hpp"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace korvane {
namespace fs = std::filesystem;

ProgramFolder::ProgramFolder(std::string hostFolder) : hostFolder_(std::move(hostFolder)) {
  while (hostFolder_.size() > 1 && hostFolder_.back() == '/') hostFolder_.pop_back();
}

std::vector<std::string> ListFolder(const std::string& hostFolder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(hostFolder, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

int CountFolderEntries(const std::string& hostFolder) {
  return static_cast<int>(ListFolder(hostFolder).size());
}

std::string ResolveCaseInsensitive(const std::string& base,
                                   const std::vector<std::string>& components) {
  std::string path = base;
  bool exists = true;  // once a component is missing, the rest keep their spelling
  for (const std::string& part : components) {
    std::string chosen = part;
    if (exists) {
      std::error_code ec;
      if (!fs::exists(fs::path(path) / part, ec)) {
        exists = false;
        for (const std::string& name : ListFolder(path)) {
          if (strcasecmp(name.c_str(), part.c_str()) == 0) {
            chosen = name;
            exists = true;
            break;
          }
        }
      }
    }
    if (path.empty() || path.back() != '/') path += '/';
    path += chosen;
  }
  return path;
}

FileError ProgramFolder::MakeFileSpec(std::string_view programPath, FileSpec& fileSpec) const {
  fileSpec = {};
  if (programPath.empty()) return file_error::kNoSpecification;
  if (programPath.size() > kMaxProgramPathLength) return file_error::kBadName;
  fileSpec.programPath = std::string(programPath);
  if (programPath.front() == '/') {
    fileSpec.hostPath = fileSpec.programPath;
    return file_error::kNone;
  }
  // A DOS drive path ("C:\\Korvane\\Maps") has no meaning here: its drive is
  // dropped and the rest is taken relative to the program folder.
  if (programPath.size() >= 3 && std::isalpha(static_cast<unsigned char>(programPath[0])) &&
      programPath[1] == ':' && programPath[2] == '\\') {
    programPath.remove_prefix(3);
  }
  std::vector<std::string> components;
  std::string current;
  for (char c : programPath) {
    if (c == ':' || c == '\\' || c == '/') {
      if (!current.empty()) components.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) components.push_back(current);
  if (components.empty()) return file_error::kBadName;
  fileSpec.hostPath = ResolveCaseInsensitive(hostFolder_, components);
  return file_error::kNone;
}

std::string ProgramFolder::HostPath(std::string_view programPath) const {
  FileSpec fileSpec;
  return MakeFileSpec(programPath, fileSpec) == file_error::kNone ? fileSpec.hostPath : std::string();
}

FileError ProgramFolder::CreateFolder(const FileSpec& fileSpec) const {
  if (fileSpec.hostPath.empty()) return file_error::kNoSpecification;
  std::error_code ec;
  fs::create_directories(fileSpec.hostPath, ec);
  if (ec) return FileErrorFromErrno(ec.value());
  return file_error::kNone;
}

}  // namespace korvane
