// The direction-finding reader: a line from the direction finder, from the
// VHF TNC, from another station's report or from an imported log becomes a
// true bearing and a quality, and its bearing line is drawn at once on the
// front map window. The last bearing and quality (which "Send RDF Report"
// transmits) and the line drawn last are shared by every source.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "devices/df/direction_finding_line.hpp"
#include "platform/canvas.hpp"

namespace korvane {

// The bearing line drawn last: its start (internal coordinates) and its
// pixel offset; all zero means none.
struct RememberedBearingLine {
  std::int32_t x = 0;
  std::int32_t y = 0;
  PixelOffset offset;
  bool operator==(const RememberedBearingLine&) const = default;
};

inline constexpr int kBearingObjectCounterLimit = 999;

struct DirectionFindingState {
  std::int16_t lastBearing = 0;
  std::int16_t lastQuality = 0;
  RememberedBearingLine remembered;
  int bearingObjectCounter = 0;  // the next "RDF_%03d"
  char markLetter = 0;           // the next point mark's series letter and digit
  char markDigit = 0;
};

// A map window's projection: the pixel of an internal position, nullopt
// where the window does not show it.
using PixelOfPoint = std::function<std::optional<Point>(std::int32_t x, std::int32_t y)>;
// Something drawn on the front map window, with its canvas and projection.
using FrontMapDrawing = std::function<void(Canvas& canvas, const PixelOfPoint& toPixel)>;

// Where bearing lines go: the front map window's canvas and its projection.
// Absent without a front map window.
struct BearingLineTarget {
  Canvas& canvas;
  PixelOfPoint toPixel;
  // While Caps Lock is down the old line (blue) and the new one (red) both stay.
  bool keepLines = false;
};

// Reads `text` as a direction-finding line whose bearing line starts at
// (x, y) and whose bearing is relative to `course`. Nothing changes for a
// line of no known form.
std::optional<DirectionFindingLine> ReadDirectionFindingLine(DirectionFindingState& state, std::string_view text,
                                                             std::int32_t x, std::int32_t y, std::int16_t course,
                                                             BearingLineTarget* target);

}  // namespace korvane
