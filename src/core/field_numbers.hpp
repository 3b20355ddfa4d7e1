// Number readers for received fields. Every reader checks its position
// against the field's length: a character beyond the end reads as absent,
// never as whatever follows in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvane {

// The whole number starting at `pos`: leading spaces skipped, an optional
// sign, then digits up to the first other character. 0 when there are no
// digits; clamped to the 16-bit range that the station fields hold.
std::int16_t ReadNumberAt(std::string_view field, std::size_t pos);

// The same, without the 16-bit clamp (altitudes), clamped to 32 bits.
std::int32_t ReadLongNumberAt(std::string_view field, std::size_t pos);

// The value of one hexadecimal digit, or nothing.
std::optional<int> HexDigitValue(char c);

// `count` hexadecimal digits from `pos`, or nothing when one is missing or
// not a hexadecimal digit.
std::optional<int> ReadHexDigits(std::string_view field, std::size_t pos, std::size_t count);

// A digit read by its low four bits (so "0"-"9" and "P"-"Y" alike); an
// absent character reads 0.
int LowBitsDigit(std::string_view field, std::size_t pos);

// True when every character of `text` is a "." or a space (the "no value"
// filler of weather fields); false for an empty text.
bool IsBlankValue(std::string_view text);

}  // namespace korvane
