// Small readers of today's report layouts: the status time stamp, the
// positionless weather report, object and item names, the course/speed
// extension of a text position, time stamps and the data types of today.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/not_decoded.hpp"

namespace korvane {

inline constexpr std::size_t kStatusStampLength = 7;   // "DDHHMMz"
inline constexpr std::size_t kWeatherStampLength = 8;  // "MMDDHHMM"
inline constexpr std::size_t kItemNameMinimum = 3;
inline constexpr std::size_t kItemNameMaximum = 9;

// A time stamp at `at`: six digits and "z", "/" or "h" (the letter the
// program also reads as "Z").
bool IsTimeStampAt(std::string_view text, std::size_t at);

// The data types of today's APRS that a field of a destination of no class
// may begin with: "!", "=", "/", "@" positions, ";" objects, ")" items,
// ":" messages, ">" status, "<" capabilities, "_" weather, "T#" telemetry.
bool IsStandardDataType(std::string_view information);
// The position data types among them: "!" (not "!!" weather), "=", "/", "@".
bool IsStandardPositionType(std::string_view information);

// «>092345zNet tonight»: true when the status text begins with a
// day-hour-minute stamp and "z" (day 01..31, hour 00..23, minute 00..59).
bool HasStatusStamp(std::string_view statusText);

// «_10090556c220s004g005t077r000p000P000h50b09900wRSW»: "_" followed by
// eight digits of month, day, hour and minute and then a weather field
// ("c" wind direction or "s", "g", "t" values).
bool IsPositionlessWeather(std::string_view information);
// Hour x 60 + minute of its stamp (-1 when the digits are out of range).
std::int32_t PositionlessWeatherMinute(std::string_view information);

// An object name: the nine bytes after ";", trailing spaces dropped (a
// name may hold spaces and "." inside).
std::string_view ObjectNameOfField(std::string_view nineCharacters);

// An item: ")" then a name of 3 to 9 bytes ending at the first "!" (live)
// or "_" (killed). Returns the name; `stateAt` is the index of "!"/"_".
struct ItemHead {
  std::string_view name;
  std::size_t stateAt = 0;
  char state = 0;
};
std::optional<ItemHead> ReadItemHead(std::string_view information);
// The same, with the reason when there is none: too short (a name of fewer
// than 3 bytes, or the field ends before the name does), a byte out of
// range (no ")", a control byte or one of 128 or more in the name, no "!"
// or "_" after 9 bytes).
std::optional<ItemHead> ReadItemHead(std::string_view information, NotDecodedReason& refusal);

// The course/speed extension at the start of a comment: "ccc/sss" with
// digits (or "..."/"   " for unknown), course 0..360.
struct CourseSpeed {
  std::int16_t course = 0;
  std::int16_t speed = 0;
};
std::optional<CourseSpeed> ReadCourseSpeedExtension(std::string_view comment);

// Whether a comment begins with the course/speed form "ccc/sss": three
// digits, "/", three digits, each half possibly "..." or three spaces for
// unknown. "22a/333", "222/33a" and "22./33 " are comment text.
bool IsCourseSpeedField(std::string_view comment);

// The altitude of "/A=aaaaaa" at `at` (the "/"): exactly six characters of
// feet, digits or a minus and five digits ("/A=00100012" is 1000 ft and
// comment text "12"). Nothing for any other form.
std::optional<std::int32_t> ReadAltitudeAt(std::string_view comment, std::size_t at);
// The first "/A=aaaaaa" of the comment that has that form.
std::optional<std::int32_t> FindAltitude(std::string_view comment);

// «PHG5132»: a power-height-gain field (or "Phg", "phg", "Pwr", "DFS" as
// the program reads them) is the three letters and exactly four digits
// (what follows is the beacon rate digit or comment text): "PHG7/20" is no
// such field.
bool IsPhgField(std::string_view comment);


}  // namespace korvane
