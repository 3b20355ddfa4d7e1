// The moving map of a map window: the station it follows (or the own
// position), when the view is moved to keep that position near the centre,
// the call sign added to the window title and the read-out box of speed,
// course, altitude, track points and distance. Plain values; the map window
// keeps one MovingMapState and carries out the moves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/coordinates.hpp"
#include "maps/map_view.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

// Within this many pixels of the centre (both ways) the view stays.
inline constexpr int kMovingMapSlack = 7;
// Follow checks come more than 5 seconds apart, moves more than 60.
inline constexpr ClockSeconds kMovingMapCheckSeconds = 5;
inline constexpr ClockSeconds kMovingMapMoveSeconds = 60;

struct MovingMapState {
  bool on = false;
  bool track = false;
  int trackedStation = -1;
  std::string trackedCall;
  ClockSeconds lastCheck = 0;
  ClockSeconds lastMove = 0;
  // The title's suffix as it was added, so that exactly it is taken off.
  std::string titleSuffix;
};

// The switch the menu command gives: on when off, or when another station
// than the tracked one is selected; else off.
bool ToggledMovingMap(const MovingMapState& state, int selectedStation, bool selectedValid);

// Whether the view must be re-centred on `target`: when it is out of view
// or more than 7 pixels from the centre either way.
bool MovingMapTargetDrifted(const MapView& view, InternalPoint target);

// The periodic rule on the clock: whether a follow check is due now, and
// then whether a move may happen. `lastCheck` is updated by the caller.
enum class FollowCheck { NotYet, CheckOnly, MayMove };
FollowCheck MovingMapPeriodic(const MovingMapState& state, ClockSeconds now);

// The view of the same size centred on (x, y).
void CentreViewOn(MapView& view, std::int32_t x, std::int32_t y);

// The title: `base` (the title without a suffix of the moving map) with
// " - (CALL)" while the mode is on and a station is tracked.
std::string MovingMapSuffix(bool on, std::string_view trackedCall);
// The title with a suffix this program added taken off exactly.
std::string TitleWithoutSuffix(std::string_view title, std::string_view suffix);

// "N", "NE", ... for a course; a negative course counts from north backwards.
const char* CompassPoint(int course);

struct MovingMapReadoutValues {
  int speed = 0;
  int course = 0;
  std::int32_t altitude = 0;
  int trackCount = 0;
  std::int32_t distanceMiles = 0;
  bool metric = false;
};
std::array<std::string, 5> MovingMapReadoutLines(const MovingMapReadoutValues& v);

// The read-out box: 70 pixels wide against the right edge, from 130 to 20
// pixels above the information strip at `stripTop`.
Rect MovingMapReadoutBox(int windowRight, int stripTop);

}  // namespace korvane
