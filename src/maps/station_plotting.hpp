// Drawing the stations of the station table over a map window: symbol
// icons or markers, call signs and weather values beside them, course, wind
// and direction-finding lines, area objects, tracks, coverage circles from
// PHG data, the station marker, and which stations a window shows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/station.hpp"
#include "core/station_table.hpp"
#include "maps/map_view.hpp"
#include "platform/canvas.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

inline constexpr int kCallsignViewLimitMiles = 1700;  // no call signs on wider views
inline constexpr std::int32_t kUnitsPerMile = 6910;
inline constexpr std::size_t kDirectMarkByte = 0;     // the view byte that marks a station heard direct

enum class StationFilter { All = 0, Flagged = 1, Tracked = 2, Weather = 3, Direct = 4 };
enum class WithIcon { No, Yes };

struct StationDisplayOptions {
  bool icons = true;
  bool callSigns = true;
  bool iconsAvailable = true;  // the platform can draw icons
  // Filter switches.
  bool allStations = true;
  bool movementAlarm = false;
  bool flaggedOnly = false;
  bool trackedOnly = false;
  bool weatherOnly = false;
  bool directOnly = false;
  bool courseAndSpeed = true;  // program-wide "Course and Speed"
  int callFontSize = 14;
  int textSize = 14;
  int stationLabelPos = 1;
  int wxStationLabelPos = 1;
  bool showAge = false;
  bool showWxAge = false;
  bool wxTemperature = true;
  bool wxWind = true;
  bool wxRain = true;
  bool wxPressure = true;
  bool wxHumidity = true;
  bool wxDewPoint = false;  // the station record holds no dew point; nothing is drawn for it
  bool wxAlwaysDisplayed = false;
  bool whiteText = false;
  bool colouredBackground = false;
  bool opaqueText = false;
  bool metricUnits = false;  // weather values in C, km/h, mm and hPa
};

// SetStationFilter: All turns every switch on; the others turn all off and
// then their own on.
void SetStationFilter(StationDisplayOptions& options, StationFilter filter);
// The Display menu's "only" items: choosing the filter already in force sets All.
void ChooseStationFilter(StationDisplayOptions& options, StationFilter filter);
// Which Display menu filter item carries the check mark.
bool FilterItemChecked(const StationDisplayOptions& options, StationFilter filter);

bool StationPassesFilter(const Station& station, const StationDisplayOptions& options);

// Draws one station and stores whether it passed the filter in its
// shown-on-map mark (`firstUse`).
void DrawStation(Canvas& canvas, const MapView& view, Station& station, const StationDisplayOptions& options,
                 WithIcon icon, ClockSeconds now);
// Every station in table order up to the first free record.
void DrawStations(Canvas& canvas, const MapView& view, StationTable& stations, const StationDisplayOptions& options,
                  ClockSeconds now);

// DrawStations, remembering what each station looked like: `pictures[i]` is
// the fingerprint of station i's marks (PictureCanvas), 0 when it drew none.
void DrawStationsRemembered(Canvas& canvas, const MapView& view, StationTable& stations,
                            const StationDisplayOptions& options, ClockSeconds now,
                            std::vector<std::uint64_t>& pictures);
// The fingerprint station `index` would draw now (measured on `canvas`,
// nothing drawn), 0 when it would draw nothing.
std::uint64_t StationPicture(Canvas& canvas, const MapView& view, Station& station,
                             const StationDisplayOptions& options, ClockSeconds now);

// Direction d in degrees to a pixel offset of length L: a = 90 - d,
// (trunc(L cos a), trunc(-L sin a)).
Point DirectionOffset(double degrees, double length);

// Area objects (symbol "l"): the shape Tyy/Cxx from the position text, read
// only when all seven characters are there and well formed.
struct AreaShape {
  int type = 0;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  int colour = 0;
  std::optional<std::int32_t> corridorUnits;  // half-width of a line corridor
};
std::optional<AreaShape> ParseAreaShape(std::string_view positionText);

// Coverage radius in miles from a PHG text, or nothing when the text is
// absent, begins with "0" or has a character that is not a digit.
std::optional<int> CoverageRadiusMiles(std::string_view phg);
void DrawCoverageCircles(Canvas& canvas, const MapView& view, const StationTable& stations,
                         const StationDisplayOptions& options);
// A circle of R miles around a position (drawn only when its centre and
// corner are visible and both half-axes lie between 1 and 999 pixels).
bool DrawCircleMiles(Canvas& canvas, const MapView& view, std::int32_t x, std::int32_t y, int radiusMiles);

// The 256-step hue ramp: red through yellow, green, cyan, blue, magenta.
Rgb HueRamp(int index);
// The track of one station (2-pixel pen, each segment in the track's colour
// or the altitude's hue), and the balloon's highest point.
void DrawTrack(Canvas& canvas, const MapView& view, const Station& station);
// One segment of a track, from point i to point i + 1 (2-pixel pen).
void DrawTrackSegment(Canvas& canvas, const MapView& view, const Station& station, std::size_t i);

// «Lat  49 03' 30"N »: a label, whole degrees, minutes and seconds
// (truncated) and the hemisphere letter, as the map strips show positions.
std::string LatLonText(const char* label, double degrees, char positive, char negative);
// The same texts of an internal position, counted in whole units so that a
// position on a whole second shows that second (42 24' 00", not 23' 59").
std::string LatitudeTextOfY(const char* label, std::int32_t y);
std::string LongitudeTextOfX(const char* label, std::int32_t x);

// The information strip while the selected station's track is replayed:
// line 1 latitude, 2 longitude, 3 "Altitude %ld" (when not 0), 4 "Cse %3d
// Spd %3d" (when either is not 0), 5 "Dist: %ld mi  %3d" from the own
// position. Lines not given stay empty.
std::array<std::string, 6> TrackPointDetails(const TrackPoint& point, InternalPoint ownPosition);
// "Max Altitude %ld ft" for a balloon's highest point, empty otherwise.
std::string BalloonPeakText(const Station& station);

// The station under a click: starting after `selected` and wrapping, the
// first in-use station shown on the map whose symbol square holds the point.
int FindStationAt(const StationTable& stations, const MapView& view, Point click, int selected);

// The information strip texts of a selected station (lines 0 to 5).
std::array<std::string, 6> StationDetails(const Station& station);

// Dead reckoning: the position a moving station has reached since it was
// last heard, or nothing for a station that is not moving.
std::optional<InternalPoint> DeadReckonedPosition(Station& station, ClockSeconds now);

// The marker: a filled 4 x 4 square and `cycles` shrinking circles drawn and
// erased with the invert pen; `hold` waits between drawing and erasing.
void DrawMarker(Canvas& canvas, Point pixel, int cycles, int colour, std::string_view text,
                const std::function<void()>& hold);

}  // namespace korvane
