/*
 * Two functions that each return a new string with converted line ends and keep no state.
 */
#include "ui/text/text_rules.hpp"

namespace korvane {

std::string TextForTextBox(std::string_view text) {
  // One pair anywhere leaves the whole text unchanged, bare line ends included.
  if (text.find("\r\n") != std::string_view::npos) return std::string(text);
  std::size_t bare = 0;
  for (char c : text) {
    if (c == '\r' || c == '\n') ++bare;
  }
  if (bare <= 1) return std::string(text);
  std::string out;
  // Each bare line end grows by one byte, so this is the exact final size: "a\nb\nc" needs 5 + 2 =
  // 7.
  out.reserve(text.size() + bare);
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string NormaliseWindowText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r') {
      // A pair counts once; a lone carriage return is a line break too.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += '\r';
    } else if (c == '\n') {
      out += '\r';
    } else if (c == '\t' || (c >= 32 && c <= 127)) {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace korvane
