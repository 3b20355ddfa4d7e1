#include "tx/tnc_files.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/text_file.hpp"

namespace korvane {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// A folder of the name opens too on Linux, but is no command file.
bool CanOpen(const FileSpec& location) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(location.hostPath, ec)) return false;
  const std::unique_ptr<std::FILE, FileCloser> f(std::fopen(location.hostPath.c_str(), "rb"));
  return f != nullptr;
}

bool IsComment(std::string_view line) { return !line.empty() && (line.front() == '!' || line.front() == '*'); }

}  // namespace

std::vector<std::string_view> TncFileNames(TncFileKind kind) {
  switch (kind) {
    case TncFileKind::VhfInit: return {"InitVHF.TNC", "INITTAPR.TNC", "INITAEA.TNC"};
    case TncFileKind::VhfExit: return {"ExitVHF.TNC", "RESTORE.TNC"};
    case TncFileKind::HfInit: return {"InitHF.TNC", "INITTAPR.TNC", "INITAEA.TNC"};
    case TncFileKind::HfExit: return {"ExitHF.TNC", "RESTORE.TNC"};
  }
  return {};
}

TncFileKind InitFileOf(PortRole port) {
  return port == PortRole::HfTnc ? TncFileKind::HfInit : TncFileKind::VhfInit;
}

TncFileKind ExitFileOf(PortRole port) {
  return port == PortRole::HfTnc ? TncFileKind::HfExit : TncFileKind::VhfExit;
}

TncFiles LocateTncFiles(const ProgramFolder& folder) {
  TncFiles located;
  for (int k = 0; k < kTncFileKinds; ++k) {
    const auto kind = static_cast<TncFileKind>(k);
    for (const std::string_view name : TncFileNames(kind)) {
      FileSpec location;
      // A name the folder cannot make a path of is simply not found.
      if (folder.MakeFileSpec(name, location) != file_error::kNone || !CanOpen(location)) continue;
      located[kind] = {true, location};
      break;
    }
  }
  return located;
}

void ForEachTncFileLine(std::string_view text, const std::function<void(std::string_view line)>& take) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      take(text.substr(start, i - start));
      start = i + 1;
    }
  }
  take(text.substr(start));
}

std::vector<std::string> TncFileCommands(std::string_view text) {
  std::vector<std::string> commands;
  ForEachTncFileLine(text, [&commands](std::string_view line) {
    if (!line.empty() && !IsComment(line) && line.size() <= kMaxTncFileLineLength) commands.emplace_back(line);
  });
  return commands;
}

FileError ReadTncFileCommands(const FileSpec& file, std::vector<std::string>& commands) {
  commands.clear();
  std::string text;
  if (const FileError read = ReadWholeFile(file.hostPath, text); read != file_error::kNone) return read;
  commands = TncFileCommands(text);
  return file_error::kNone;
}

}  // namespace korvane
