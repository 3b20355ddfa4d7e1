// The byte rules of message texts: received texts keep their bytes (UTF-8
// stays UTF-8 for the list to show) but lose their control bytes; own texts
// go out at most 67 bytes long, cut only between UTF-8 sequences.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// The longest text of one own message on the air, in bytes.
inline constexpr std::size_t kMessageTextOnAir = 67;

// «hello\tworld\x7F» -> «hello world »: every control byte (below 32, and
// DEL) becomes a space; every other byte, 128 to 255 included, is kept.
std::string CleanReceivedText(std::string_view text);

// The longest start of `text` of at most `length` bytes that does not end
// inside a UTF-8 sequence. Text that is not UTF-8 at the cut is cut where
// the length says.
std::size_t Utf8CutPoint(std::string_view text, std::size_t length);

// `text` cut to at most `length` bytes at a UTF-8 boundary.
std::string_view CutUtf8(std::string_view text, std::size_t length);

constexpr bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
constexpr bool IsUtf8Lead(unsigned char byte) { return byte >= 0xC0; }

// ASCII upper case; other bytes unchanged.
std::string UpperCaseAscii(std::string_view text);

}  // namespace korvane
