// Cutting texts to a byte length without splitting a UTF-8 sequence, for
// every field the program limits (outgoing report lines, message texts).
#pragma once

#include <cstddef>
#include <string_view>

namespace korvane {

// The longest start of `text` of at most `length` bytes that does not end
// inside a UTF-8 sequence. Text that is not UTF-8 at the cut is cut where
// the length says.
std::size_t Utf8CutPoint(std::string_view text, std::size_t length);

// `text` cut to at most `length` bytes at a UTF-8 boundary.
std::string_view CutUtf8(std::string_view text, std::size_t length);

constexpr bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
constexpr bool IsUtf8Lead(unsigned char byte) { return byte >= 0xC0; }

}  // namespace korvane
