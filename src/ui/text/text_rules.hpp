// The line-end rules of the text windows.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

// What a text box is given: when the text holds no carriage-return-line-feed
// pair but more than one bare carriage return or line feed, every carriage
// return and every line feed becomes such a pair; otherwise the text is
// unchanged. "a\nb\nc" -> "a\r\nb\r\nc".
std::string TextForTextBox(std::string_view text);

// A station's stored text for a read-only text window: tabs and the
// characters 32 to 127 are kept, a carriage-return-line-feed pair, a lone
// line feed and a lone carriage return each become one carriage return,
// every other byte is dropped. "A\r\nB\nC\x07D\tE" -> "A\rB\rCD\tE".
std::string NormaliseWindowText(std::string_view text);

}  // namespace korvane
