/*
 * Turns a port's raw bytes into lines of visible ASCII with a bounded scroll-back. Take splits the
 * bytes at line ends, passes the others through VisibleByte and gathers the result in current_,
 * which EndLine moves into lines_. The unfinished line and the carriage-return flag outlive a
 * call, so a batch may stop anywhere, even between CR and LF.
 */
#include "ui/terminal/terminal_display.hpp"

namespace korvane {

namespace {

constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kTab = 9;
constexpr unsigned char kDelete = 127;
constexpr unsigned char kFirstPrintable = 32;

}  // namespace

std::string VisibleByte(unsigned char byte) {
  if (byte == kTab || (byte >= kFirstPrintable && byte < kDelete)) return std::string(1, static_cast<char>(byte));
  if (byte == kDelete) return "^?";
  // '@' is 64, so byte 1 gives 65, 'A', and shows as "^A".
  if (byte < kFirstPrintable) return std::string{'^', static_cast<char>(byte + '@')};
  static constexpr char kHex[] = "0123456789ABCDEF";
  return std::string{'<', kHex[byte >> 4], kHex[byte & 15], '>'};  // 128 and above
}

void TerminalDisplay::Take(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == kCarriageReturn) {
      EndLine();
      afterCarriageReturn_ = true;
      continue;
    }
    if (byte == kLineFeed) {
      if (!afterCarriageReturn_) EndLine();
      afterCarriageReturn_ = false;
      continue;
    }
    afterCarriageReturn_ = false;
    const std::string shown = VisibleByte(byte);
    // Tested before appending so that a mark such as "<8D>" stays whole: at 510 characters its
    // four would make 514, so it opens a new line.
    if (current_.size() + shown.size() > kTerminalLineLength) EndLine();
    current_ += shown;
  }
}

void TerminalDisplay::EndLine() {
  lines_.push_back(std::move(current_));
  // A moved-from string has an unspecified value, so it is emptied before reuse.
  current_.clear();
  while (lines_.size() > kTerminalScrollBackLines) lines_.pop_front();
}

std::string TerminalDisplay::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += '\n';
  }
  if (!current_.empty()) {
    text += current_;
    text += '\n';
  }
  return text;
}

void TerminalDisplay::Clear() {
  lines_.clear();
  current_.clear();
  afterCarriageReturn_ = false;
}

}  // namespace korvane
