// Whole-file reading, line iteration and field splitting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.hpp"
#include "platform/four_char_code.hpp"

namespace korvane {

// Reads a whole host file as bytes. -43 when missing.
FileError ReadWholeFile(const std::string& hostPath, std::string& bytes);

// Writes a whole host file (created or replaced) so that it survives a kill
// or a power cut at any moment: the bytes are written to `hostPath` +
// kReplacementSuffix in the same folder, flushed to the disk and renamed
// over the old file, which keeps its permissions. On failure the old file is
// left as it was and the temporary file removed. Every file that Korvane
// rewrites whole is saved through here.
inline constexpr std::string_view kReplacementSuffix = ".new";
[[nodiscard]] FileError WriteWholeFile(const std::string& hostPath, std::string_view bytes);

// Count lines: a carriage return, a carriage return plus line feed, or a
// line feed each end a line; a last line without an end counts too.
int CountLines(std::string_view data);

// Next line: walks a block of text line by line. A carriage return ends a
// line; a line feed ends a non-empty line and is skipped otherwise (so CR LF
// is one line end); the end of the data ends the last line. A line longer
// than `maxLength` is cut to it (the rest of the line is skipped).
class LineReader {
 public:
  explicit LineReader(std::string_view data) : data_(data) {}
  bool Next(std::string& line, std::size_t maxLength = 4096);
  std::size_t position() const { return pos_; }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

// Split line: up to 20 fields of at most 255 characters. The separator and
// tabs separate fields; a carriage return, line feed or NUL ends the line.
inline constexpr std::size_t kMaxSplitFields = 20;
inline constexpr std::size_t kMaxSplitFieldLength = 255;
std::vector<std::string> SplitLine(std::string_view text, char separator);

// Extension code: the last "." and up to three characters after it,
// upper-cased, blank-padded: "x.log" -> '.LOG', "a.b" -> '.B  ', none -> '    '.
FourCharCode ExtensionCode(std::string_view fileName);

}  // namespace korvane
