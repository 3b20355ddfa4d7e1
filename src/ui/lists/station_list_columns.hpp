// The columns of the station lists. A column row names what its cells show
// (a StationCell) and which station field sorts it (a StationSortKey). What
// a cell shows as text, how it is drawn and how two stations order are each
// one switch over those names, so the drawn line, the copied and saved
// line, the sort and the column titles all walk the same rows.
#pragma once

#include <string>

#include "core/station.hpp"
#include "platform/canvas.hpp"
#include "ui/lists/station_list_format.hpp"

namespace korvane {

// Which station field a column sorts by; equal keys order by callsign.
enum class StationSortKey {
  None,  // the column beeps
  Symbol,
  Callsign,
  CallsignOrPlace,  // the call sign; state, county and city while the master mode is "Weather ONLY"
  StatusText,
  IdText,
  StateCountyCity,
  WeatherTypeText,
  PacketsMost,
  MessagesMost,
  LastHeardNewest,
  WeatherTimeNewest,
  LatitudeLeast,
  LongitudeLeast,
  AltitudeMost,
  AltitudeLeast,
  Distance,  // stations with a position first, nearest first
  AmbiguityLeast,
  TrackCountMost,
  CourseLeast,
  SpeedLeast,
  TrackDistanceMost,
  TrackColourLeast,
  TemperatureMost,
  RainHourMost,
  Rain24Most,
  HumidityMost,
  PressureMost,
  WindSpeedMost,
  WindGustMost,
  WindDirectionMost,
  WeatherAlarmsLeast,
  VersionMost,
  PlatformMost,
};

// What the cells of a column show.
enum class StationCell {
  Symbol,        // the symbol icon and the badge icon; no text
  Blank,         // an unnamed column: nothing
  Call,          // the call sign
  WeatherCall,   // the call sign, or "%s-%s" state and county while the master mode is "Weather ONLY"
  Flags,         // the ten-character "CAATOFPWDG" flag string
  Packets,       // "%4ld" packets heard
  Messages,      // "%4d" messages heard
  LastHeard,     // "%02d:%02d"
  Status,        // the status text
  IdText,        // the ID text
  Place,         // "%c%c %c%c%c %s": state, county, city
  GridSquare,    // the Maidenhead grid square (empty without a position)
  Latitude,      // the shown latitude (empty without a position)
  Longitude,     // the shown longitude (empty without a position)
  Utm,           // zone, easting and northing (empty without a position)
  Altitude,      // "%5ld" feet
  Distance,      // whole miles, or miles * 8 / 5 with metric units
  Phg,           // the four PHG digits when present
  Ambiguity,     // "%2d" when above 0
  // The when-heard list's stacked cells.
  HeardPlace,    // drawn as state-county, city and call sign; its text is the call sign
  HourlyCounts,  // the bar chart of the 24 hourly packet counts; no text
  HeardTexts,    // drawn as position, status, ID and beacon texts; its text is the position text
  // Motion.
  TrackCount,     // "%4d"
  Course,         // "%3d"
  Speed,          // "%3d"
  TrackDistance,  // "%7ld" miles travelled
  TrackDelta,     // "%7ld" miles between the first and the last track point
  TrackColour,    // the colour name
  MovementAlarm,  // the alarm character
  MicEStatus,     // the Mic-E message, then the status text
  // Weather: the values are empty while the station has no weather time.
  WeatherTime,         // "%02d/%02d:%02d"
  Temperature,         // "%4d %c" with its trend
  RainHour,            // "%2d.%02d" inches
  Rain24,              // "%2d.%02d" inches
  Humidity,            // "%4d"
  WeatherPressure,     // "%4d %c" millibars with its trend
  WindSpeed,           // "%4d"
  WindGust,            // "%4d"
  WindDirection,       // "%4d"
  WeatherAlarms,       // "%4d" weather alarm count
  WeatherStationType,  // the four-character station type
  // Station software.
  Version,   // "%03d", empty for 0
  Platform,  // the platform name of the software code
  // Direction finding.
  DfBearing,    // "%03d"
  DfQuality,    // "%3d"
  DfTolerance,  // "%3d"
  // Shelters: the nine values are empty without shelter data.
  ShelterTime,  // "%02d/%02d:%02d"
  ShelterValue1,
  ShelterValue2,
  ShelterValue3,
  ShelterValue4,
  ShelterValue5,
  ShelterValue6,
  ShelterValue7,
  ShelterValue8,
  ShelterValue9,
  AlarmCount,  // "%4d" weather alarm count, shown always
  // Storms.
  StormTime,        // "%02d/%02d:%02d"
  StormType,        // "%d"
  StormWind,        // "%4d"
  StormGust,        // "%4d"
  StormPressure,    // "%4d" millibars
  RadiusTropical,   // "%4d"
  RadiusGale,       // "%4d"
  RadiusHurricane,  // "%4d"
  StormText,        // the storm text
};

// Whether a column's text is part of the line's text (Copy and the HTML save).
enum class InLineText { No, Yes };

struct StationListColumn {
  const char* title;
  int width;  // the first column's includes the 8-pixel margin
  StationCell cell;
  StationSortKey key;
  InLineText inLineText = InLineText::Yes;
};

// The Type column that opens every station list: the symbol, sorted by symbol.
constexpr StationListColumn TypeColumn(int width) {
  return {"Type", width, StationCell::Symbol, StationSortKey::Symbol, InLineText::No};
}

// What the cells read besides the station.
struct StationCellContext {
  MetricUnits metric = MetricUnits::No;
  bool weatherOnlyMode = false;              // master mode "Weather ONLY"
  const Station* navigationTarget = nullptr;  // the navigation display's target
  bool ownPositionKnown = true;               // no distance is shown while it is unset
};

// The text of one cell.
std::string StationCellText(StationCell cell, const Station& station, const StationCellContext& context);

// Where a cell is drawn: its column's left edge, the line's band, the
// baseline of its (first) text row and, for stacked cells, the step from
// one text row to the next.
struct StationCellBox {
  int left = 0;
  Rect band;
  int baseline = 0;
  int rowStep = 0;
};

// Draws one cell: the pictures and the stacked cells as they look, every
// other cell as its text 2 pixels right of the edge (nothing when empty).
void DrawStationCell(Canvas& canvas, StationCell cell, const Station& station, const StationCellBox& box,
                     const StationCellContext& context);

// The key a column row sorts by under the current settings.
StationSortKey EffectiveSortKey(StationSortKey key, const StationCellContext& context);

// Orders two stations by a key, then by callsign.
bool StationOrderedBefore(const Station& a, const Station& b, StationSortKey key);

}  // namespace korvane
