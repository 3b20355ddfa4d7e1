// The NMEA 0183 checksum: the exclusive-or of every character between the
// "$" and the "*", written after the "*" as two hexadecimal digits.
//
// A received sentence without a "*" carries no checksum and is used as it
// is: many receivers and most stations that send NMEA in packets leave it
// off. A sentence with a "*" whose two digits do not match is not used:
// real receivers garble lines (a lost byte, two sentences run together),
// and a garbled position must not move the station.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

enum class NmeaChecksum : std::uint8_t { Absent, Correct, Wrong };

// The exclusive-or of every byte of `text`.
std::uint8_t ExclusiveOrOf(std::string_view text);

// Absent without a "*"; Correct when two hexadecimal digits (either case)
// follow the "*" and match the characters after the "$" up to it; Wrong
// otherwise (one digit, no digit, other characters, a different value).
// What follows the two digits is not part of the sentence.
NmeaChecksum CheckNmeaChecksum(std::string_view sentence);

// `sentence` (from its "$") followed by "*", the checksum as two upper-case
// hexadecimal digits, and a carriage return and line feed.
std::string WithNmeaChecksum(std::string_view sentence);

}  // namespace korvane
