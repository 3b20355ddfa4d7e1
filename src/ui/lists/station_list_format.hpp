// Texts the station lists show: times, distances, positions (the save
// form, the shown form, grid square and UTM), symbol icons, track colour
// names and the replayable save line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/shown_units.hpp"
#include "core/station.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

// A printf-formatted text of at most 159 bytes: the station lists' cells,
// lines and header texts.
template <typename... Values>
std::string ListText(const char* format, Values... values) {
  char text[160];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// "%02d:%02d" (hour, minute); empty for time 0.
std::string ListTimeText(ClockSeconds time);
// "%02d/%02d:%02d" (day, hour, minute); empty for time 0.
std::string ListDayTimeText(ClockSeconds time);
// Whole miles, or miles * 8 / 5 with metric units.
std::int32_t ShownDistance(std::int32_t miles, MetricUnits metric);

// The save forms of a position: "%02ld%02ld.%02ld%c" and "%03ld%02ld.%02ld%c"
// (degrees, minutes, hundredths of a minute, hemisphere); the hundredths
// are rounded up from the whole seconds so the text reads back to the same
// second.
std::string SaveLatitudeText(std::int32_t y);
std::string SaveLongitudeText(std::int32_t x);
// The shown forms: "45 31.20N", "122 40.80W".
std::string ShownLatitudeText(std::int32_t y);
std::string ShownLongitudeText(std::int32_t x);
// The six-character Maidenhead grid square ("CN85qm").
std::string ListGridSquareText(std::int32_t x, std::int32_t y);
// "%s %s": the UTM zone with its band letter and easting, then the northing.
std::string ListUtmText(std::int32_t x, std::int32_t y);

// 1 "Blue" ... 14 "Br Yellow", anything else "None".
const char* TrackColourName(int colour);

// The destination of a saved line by the station's badge: "KVNDW:" for 90,
// "KVNDM:" for 77, "KVNDX:" for 120, else "APRS:".
const char* SaveDestination(std::int8_t badgeCode);

// One replayable position packet: "%s>%s!%s%c%s%c" (callsign, destination,
// latitude, symbol table, longitude, symbol code). A table character other
// than "/", back-slash, a letter or a digit is written as "/". A station
// without a position is written as "%s>APRS:>%s" with its status text.
std::string StationSaveLine(const Station& station);

// The station's messages-pending count as one character ("+" above 9, blank for 0).
char PendingCountCharacter(int count);

}  // namespace korvane
