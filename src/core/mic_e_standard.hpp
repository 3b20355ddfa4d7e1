// The parts of today's Mic-E that go beyond the destination's low four
// bits: the full destination table (digits "0".."9", "A".."J" and
// "P".."Y", the blanks "K", "L" and "Z" of position ambiguity, standard
// and custom message bits, and the flags that "L" sets like a digit), and
// the comment after the symbol table (the type byte, the altitude as three
// base-91 characters before "}", the device suffix at its end).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/wire_layout.hpp"

namespace korvane {

enum class MicEMessageKind : std::uint8_t { Standard, Custom, Mixed };

struct MicEDestination {
  std::array<int, 6> digits{};  // blanks read 0
  int ambiguity = 0;            // trailing blanks, 0..4
  bool north = false;
  bool longitudeOffset = false;  // +100 degrees
  bool west = false;
  // Message bits A, B, C: set for "A".."K" (custom) and "P".."Z" (standard).
  std::array<bool, 3> messageBits{};
  MicEMessageKind messageKind = MicEMessageKind::Standard;
  int latitudeDegrees() const { return digits[0] * 10 + digits[1]; }
  int latitudeMinutes() const { return digits[2] * 10 + digits[3]; }
  int latitudeHundredths() const { return digits[4] * 10 + digits[5]; }
  // 4 when A is clear + 2 when B is clear + 1 when C is clear (0 = all set).
  int messageCode() const;
  bool operator==(const MicEDestination&) const = default;
};

// The six destination characters by the standard table, or nothing when
// one of them is outside it ("A".."K" and "L" only in the first three
// places, blanks only at the end) or the destination is shorter.
//   "S32U6T" -> 33 25.64, north, west, message bits A only.
//   "T7PYZZ" -> 47 09.?? with ambiguity 2.
std::optional<MicEDestination> ReadMicEDestination(std::string_view destination);

// The comment bytes after the symbol table.
struct MicEComment {
  char typeByte = 0;  // " ", ">", "]", "`" or "'" when the comment begins with one
  std::optional<std::int32_t> altitudeMetres;  // base-91 value - 10 000
  std::size_t altitudeAt = 0;                  // of the three characters
  std::string_view text;    // the comment without type byte, altitude and suffix
  std::string_view suffix;  // the device suffix at the end ("=", "^", "_" + one, ...)
};
// «>"41}146.535 simplex=» -> type ">", altitude 26 m ('"', "4" and "1" are
// 1, 19 and 16: (1 x 91 + 19) x 91 + 16 - 10 000), text "146.535 simplex",
// suffix "=".
MicEComment ReadMicEComment(std::string_view afterTable);

// The bytes 1 to 8 of a current-form field within their standard ranges:
// longitude degrees, minutes and hundredths, speed and course, a printable
// symbol code and a symbol table "/", back-slash, "0".."9" or "A".."Z".
// A field outside them places no station; the check says which byte is
// out of range, or that the field is too short.
LayoutCheck CheckMicEInformation(std::string_view field);
bool FitsMicEInformation(std::string_view field);

// Where three base-91 characters and "}" begin in `text`, if anywhere.
std::optional<std::size_t> FindMicEAltitude(std::string_view text);

}  // namespace korvane
