// The byte rules of message texts: received texts keep their bytes (UTF-8
// stays UTF-8 for the list to show) but lose their control bytes; own texts
// go out at most 67 bytes long, cut only between UTF-8 sequences.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include "core/utf8_cut.hpp"

namespace korvane {

// The longest text of one own message on the air, in bytes.
inline constexpr std::size_t kMessageTextOnAir = 67;

// «hello\tworld\x7F» -> «hello world »: every control byte (below 32, and
// DEL) becomes a space; every other byte, 128 to 255 included, is kept.
std::string CleanReceivedText(std::string_view text);

// ASCII upper case; other bytes unchanged.
std::string UpperCaseAscii(std::string_view text);

}  // namespace korvane
