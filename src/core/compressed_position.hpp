// The compressed position of today's stations: thirteen bytes in place of
// the nineteen of the text position, in "!", "=", "/", "@" reports and in
// objects and items.
//
//   "/5L!!<*e7>{?!"  table "/", latitude "5L!!", longitude "<*e7",
//                    symbol ">", then "cs" = "{?" and the type byte "!".
//
// Latitude = 90 - v / 380926 and longitude = -180 + v / 190463 degrees, v
// being the four base-91 characters (each "!".."{" less 33, high first).
// The two "cs" bytes carry course and speed, the radio range ("{") or,
// when the type byte says the fix came from a GGA sentence, the altitude;
// a space as "c" means none of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/wire_layout.hpp"

namespace korvane {

inline constexpr std::size_t kCompressedPositionLength = 13;
inline constexpr std::size_t kCompressedWithoutCsLength = 10;

// A base-91 character lies between "!" and "{".
constexpr bool IsBase91Character(char c) { return c >= '!' && c <= '{'; }

enum class CompressedExtra : std::uint8_t { None, CourseSpeed, Range, Altitude };

struct CompressedPosition {
  std::int32_t x = 0;  // internal coordinates
  std::int32_t y = 0;
  char symbolTable = 0;  // "/", back-slash or an overlay ("a".."j" read as "0".."9")
  char symbolCode = 0;
  CompressedExtra extra = CompressedExtra::None;
  std::int16_t course = 0;        // degrees 1..360 (360 is north)
  std::int16_t speed = 0;         // knots, truncated
  std::int32_t rangeMiles = 0;    // truncated
  std::int32_t altitudeFeet = 0;  // truncated toward zero
  std::size_t length = kCompressedPositionLength;  // 10 when "cs" and type were cut off
  bool operator==(const CompressedPosition&) const = default;
};

// The thirteen bytes on the wire, named once the length and byte checks
// passed. In the ten-byte form (cut after the symbol code) c, s and t are
// the spaces that the intake cut with the line's trailing blanks.
struct CompressedWire {
  char table = 0;
  std::string_view y;  // four base-91 bytes of latitude
  std::string_view x;  // four base-91 bytes of longitude
  char symbolCode = 0;
  char c = ' ';
  char s = ' ';
  char t = ' ';  // the type byte
  std::size_t length = kCompressedPositionLength;
};

// The byte checks of the form from `offset`: a table character "/",
// back-slash, "A".."Z" or "a".."j", eight base-91 characters, a printable
// symbol code, and "cs" and the type byte each a space or a base-91
// character. Ten bytes that end the text also fit: the line's trailing
// blanks, cut on intake, were "cs" and the type byte. Otherwise the check
// says which byte is out of range, or that the text is too short.
LayoutCheck CheckCompressedPosition(std::string_view text, std::size_t offset);
// The named bytes, or nothing when the check fails.
std::optional<CompressedWire> CompressedWireAt(std::string_view text, std::size_t offset);
// True when the check passes.
bool FitsCompressedPosition(std::string_view text, std::size_t offset);

// A standard form cut short: the text ends between its symbol code's place
// and its type byte (or within its longitude), and every byte it has fits
// the form's checks. «/5L!!<*e7>{?» is one, not another form.
bool IsCutCompressedPosition(std::string_view text, std::size_t offset);

// The program's short seven-character form at `offset` (Part of the plain
// and time-stamped readers' last resort): six base-91 characters and a
// printable symbol code, and not a standard form cut short one byte
// before it (the table character).
LayoutCheck CheckShortCompressed(std::string_view text, std::size_t offset);

// Reads the form at `offset`, or nothing when the bytes do not fit it.
std::optional<CompressedPosition> ReadCompressedPosition(std::string_view text, std::size_t offset);

}  // namespace korvane
