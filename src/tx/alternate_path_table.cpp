#include "tx/alternate_path_table.hpp"

#include "platform/text_file.hpp"

namespace korvane {

AlternatePathTable AlternatePathTableFromText(std::string_view text) {
  AlternatePathTable table;
  std::string line;
  bool cut = false;  // the current line reached its limit
  auto finish = [&] {
    if (!line.empty() && table.entries.size() < kMaxAlternatePathEntries) {
      const int index = static_cast<int>(table.entries.size());
      table.entries.push_back(
          {alternate_path_id::kVhfFirstListed + index, alternate_path_id::kHfFirstListed + index, line});
    }
    line.clear();
    cut = false;
  };
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      finish();  // CR LF ends one line: the empty line between them is skipped
    } else if (!cut) {
      line += c;
      cut = line.size() >= kMaxAlternatePathLength;
    }
  }
  finish();
  return table;
}

FileError LoadAlternatePaths(const ProgramFolder& folder, AlternatePathTable& table) {
  table = AlternatePathTable{};
  FileSpec file;
  if (const FileError made = folder.MakeFileSpec(kAlternatePathFileName, file); made != file_error::kNone) {
    return made;
  }
  std::string text;
  if (const FileError read = ReadWholeFile(file.hostPath, text); read != file_error::kNone) return read;
  table = AlternatePathTableFromText(text);
  return file_error::kNone;
}

}  // namespace korvane
