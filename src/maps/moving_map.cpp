#include "maps/moving_map.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace korvane {

namespace {
constexpr const char* kCompassPoints[9] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "N"};
constexpr int kReadoutWidth = 70;
constexpr int kReadoutTop = 130;
constexpr int kReadoutBottom = 20;
}  // namespace

bool ToggledMovingMap(const MovingMapState& state, int selectedStation, bool selectedValid) {
  if (!state.on) return true;
  return selectedValid && selectedStation != state.trackedStation;
}

bool MovingMapTargetDrifted(const MapView& view, InternalPoint target) {
  const std::int32_t cx = static_cast<std::int32_t>((std::int64_t{view.left()} + view.right()) / 2);
  const std::int32_t cy = static_cast<std::int32_t>((std::int64_t{view.top()} + view.bottom()) / 2);
  const Point centre = MapToPixelUnchecked(view, cx, cy);
  Point at;
  if (!MapToPixel(view, target.x, target.y, at)) return true;
  if (!view.content().Contains(at)) return true;
  return std::abs(at.h - centre.h) > kMovingMapSlack || std::abs(at.v - centre.v) > kMovingMapSlack;
}

FollowCheck MovingMapPeriodic(const MovingMapState& state, ClockSeconds now) {
  if (!state.on || now - state.lastCheck <= kMovingMapCheckSeconds) return FollowCheck::NotYet;
  return now - state.lastMove > kMovingMapMoveSeconds ? FollowCheck::MayMove : FollowCheck::CheckOnly;
}

void CentreViewOn(MapView& view, std::int32_t x, std::int32_t y) {
  const std::int64_t a = (std::int64_t{view.right()} - view.left()) / 2;
  const std::int64_t b = (std::int64_t{view.bottom()} - view.top()) / 2;
  const auto cx = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, kXMax)); };
  const auto cy = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, kYMax)); };
  view.SetEdges(cx(x - a), cx(x + a), cy(y - b), cy(y + b));
  view.ComputeScales();
}

std::string MovingMapSuffix(bool on, std::string_view trackedCall) {
  if (!on || trackedCall.empty()) return {};
  return " - (" + std::string(trackedCall) + ")";
}

std::string TitleWithoutSuffix(std::string_view title, std::string_view suffix) {
  if (!suffix.empty() && title.size() >= suffix.size() && title.substr(title.size() - suffix.size()) == suffix) {
    title.remove_suffix(suffix.size());
  }
  return std::string(title);
}

const char* CompassPoint(int course) {
  int c = course % 360;
  if (c < 0) c += 360;  // a course from the air is a signed 16-bit field
  return kCompassPoints[(c + 22) / 45];
}

std::array<std::string, 5> MovingMapReadoutLines(const MovingMapReadoutValues& v) {
  std::array<std::string, 5> lines;
  char text[48];
  std::snprintf(text, sizeof text, "Spd: %3d", v.speed);
  lines[0] = text;
  std::snprintf(text, sizeof text, "Cse: %2s", CompassPoint(v.course));
  lines[1] = text;
  std::snprintf(text, sizeof text, "Alt: %3ld", static_cast<long>(v.altitude));
  lines[2] = text;
  std::snprintf(text, sizeof text, "Trk: %3d", v.trackCount);
  lines[3] = text;
  const long shown = v.metric ? static_cast<long>(std::int64_t{v.distanceMiles} * 8 / 5) : static_cast<long>(v.distanceMiles);
  std::snprintf(text, sizeof text, "Dst:%5ld", shown);
  lines[4] = text;
  return lines;
}

Rect MovingMapReadoutBox(int windowRight, int stripTop) {
  return {.top = stripTop - kReadoutTop,
          .left = windowRight - kReadoutWidth,
          .bottom = stripTop - kReadoutBottom,
          .right = windowRight};
}

}  // namespace korvane
