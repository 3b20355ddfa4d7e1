// The text forms of a list: the 7-bit reduction, the saved text file, the
// HTML table and the clipboard text of the selected lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.hpp"
#include "ui/lists/list_text_sink.hpp"

namespace korvane {

inline constexpr std::size_t kHtmlMaxFields = 20;
inline constexpr std::size_t kCopyBytesPerLine = 256;
inline constexpr std::size_t kCopyBytesExtra = 1024;
inline constexpr std::string_view kLineEnd = "\r\n";

// Every byte with its top bit cleared (0xBC becomes "<").
std::string ReduceTo7Bits(std::string_view text);

// "&", "<", ">" and '"' written as entities, so that received text stays text.
std::string EscapeHtml(std::string_view text);

// A line's text from its fields, in order, separated by tabs (the form the
// HTML save splits into cells again).
std::string TabSeparatedLine(const std::vector<std::string>& fields);

// The text of one line of the list, by line index.
using LineTextSource = std::function<std::string(std::int32_t line)>;

// Save as text: every line's save text, reduced to 7 bits, then CR LF;
// stops at the first write error and returns it.
FileError WriteListText(std::int32_t lineCount, const LineTextSource& saveText, TextSink& sink);

// Save as HTML: the table of every line's text, reduced to 7 bits, split at
// tabs into at most 20 cells, each cell escaped. Stops at the first error.
FileError WriteListHtml(std::int32_t lineCount, const LineTextSource& lineText, TextSink& sink);

// Copy: the texts of the given lines joined, each followed by CR LF, in a
// buffer of 256 bytes per line plus 1024. A text that would not fit stops
// the copy (`complete` false: the caller beeps).
struct CopyResult {
  std::string text;
  bool complete = true;
};
CopyResult BuildCopyText(const std::vector<std::int32_t>& lines, const LineTextSource& lineText);

}  // namespace korvane
