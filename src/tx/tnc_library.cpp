#include "tx/tnc_library.hpp"

#include "tx/tnc_files.hpp"

#include <strings.h>

#include <filesystem>
#include <system_error>

#include "platform/text_file.hpp"

namespace korvane {

namespace {

constexpr std::string_view kLibraryExtension = ".TNC";

bool EndsWithTncExtension(std::string_view name) {
  if (name.size() <= kLibraryExtension.size()) return false;
  const std::string tail(name.substr(name.size() - kLibraryExtension.size()));
  return strcasecmp(tail.c_str(), std::string(kLibraryExtension).c_str()) == 0;
}

bool IsRegularFile(const std::string& hostPath) {
  std::error_code ec;
  return std::filesystem::is_regular_file(hostPath, ec);
}

}  // namespace

TncFileHeading TncFileHeadingOf(std::string_view text) {
  TncFileHeading heading;
  bool titled = false;
  ForEachTncFileLine(text, [&](std::string_view line) {
    if (line.empty() || line.front() != '!') return;
    const std::string_view after = line.substr(1);
    if (!titled) {
      heading.title = after.substr(0, kMaxTncTitleLength);
      titled = true;
    } else if (heading.description.size() < kMaxTncDescriptionLength) {
      heading.description += after;
      heading.description += '\r';
      if (heading.description.size() > kMaxTncDescriptionLength) heading.description.resize(kMaxTncDescriptionLength);
    }
  });
  return heading;
}

std::vector<TncLibraryEntry> ReadTncLibrary(const ProgramFolder& folder) {
  std::vector<TncLibraryEntry> entries;
  FileSpec libraryFolder;
  if (folder.MakeFileSpec(kTncLibraryFolder, libraryFolder) != file_error::kNone) return entries;
  for (const std::string& name : ListFolder(libraryFolder.hostPath)) {
    if (!EndsWithTncExtension(name)) continue;
    TncLibraryEntry entry;
    entry.fileName = name;
    entry.file.programPath = std::string(kTncLibraryFolder) + ':' + name;
    entry.file.hostPath = libraryFolder.hostPath + '/' + name;
    if (!IsRegularFile(entry.file.hostPath)) continue;
    std::string text;
    // An unreadable file keeps its place in the list without a title.
    if (ReadWholeFile(entry.file.hostPath, text) == file_error::kNone) entry.heading = TncFileHeadingOf(text);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string TncFileCopyText(std::string_view source) {
  std::string out;
  std::string line;
  auto finish = [&] {
    if (!line.empty()) {
      out += line;
      out += "\r\n";
    }
    line.clear();
  };
  for (const char c : source) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r' || c == '\n') {
      finish();
    } else if (byte >= 0x20 && byte < 0x80) {
      line += c;
    }
  }
  finish();
  return out;
}

FileError CopyTextToTncFile(const ProgramFolder& folder, std::string_view targetName, std::string_view source) {
  FileSpec file;
  if (const FileError made = folder.MakeFileSpec(targetName, file); made != file_error::kNone) return made;
  return WriteWholeFile(file.hostPath, TncFileCopyText(source));
}

}  // namespace korvane
