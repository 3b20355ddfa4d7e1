// What the terminal window shows of the bytes a port reads: every byte,
// control bytes made visible, in lines kept for a scroll-back of 2000.
//
//   printable ASCII        itself
//   CR                     ends the line (an LF right after it adds nothing)
//   LF alone               ends the line
//   tab                    itself
//   other bytes below 32   "^" and the letter: 3 is "^C", 27 is "^["
//   DEL (127)              "^?"
//   128 and above          "<8D>": the byte in two hexadecimal digits
//
// The text is ASCII whatever the port sends, so it never carries a broken
// character into the window, the clipboard or a saved file.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::size_t kTerminalScrollBackLines = 2000;
// A line that grows without a line end is broken here.
inline constexpr std::size_t kTerminalLineLength = 512;

// The visible text of one byte (not CR or LF, which end lines).
std::string VisibleByte(unsigned char byte);

class TerminalDisplay {
 public:
  void Take(std::string_view bytes);
  // The finished lines, oldest first (at most the scroll-back), then the
  // line still being received.
  const std::deque<std::string>& lines() const { return lines_; }
  const std::string& currentLine() const { return current_; }
  // Every line and the current one, each ended by a line feed (the current
  // one only when it is not empty): the text of Copy and Save.
  std::string Text() const;
  void Clear();

 private:
  void EndLine();

  std::deque<std::string> lines_;
  std::string current_;
  bool afterCarriageReturn_ = false;
};

}  // namespace korvane
