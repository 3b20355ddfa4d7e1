// The view of a map window: which part of the world it shows, how internal
// coordinates become pixels, and how the view is reset, zoomed, scrolled and
// resized. Plain values and functions; the window keeps one MapView.
//
// Both scales are always equal, so one pixel spans the same arc of
// longitude and latitude (a plain latitude/longitude grid).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/coordinates.hpp"
#include "platform/canvas.hpp"

namespace korvane {

inline constexpr int kPixelLimit = 4094;          // projected points beyond this are not drawn
inline constexpr int kInformationStripHeight = 39;
inline constexpr int kMapButtonStripWidth = 32;
inline constexpr int kDefaultZoomFactor = 2;

struct MapBounds {
  std::int32_t west = 0;
  std::int32_t east = 0;
  std::int32_t north = 0;
  std::int32_t south = 0;
  bool operator==(const MapBounds&) const = default;
};

inline constexpr MapBounds kWholeWorld{0, kXMax, 0, kYMax};

struct MapView {
  // The requested view, internal coordinates.
  std::int32_t left = 0;
  std::int32_t right = kXMax;
  std::int32_t top = 0;
  std::int32_t bottom = kYMax;
  // Units per pixel.
  std::int32_t xScale = 1;
  std::int32_t yScale = 1;
  // What is actually covered: left + scale x width, top + scale x height.
  std::int32_t shownRight = kXMax;
  std::int32_t shownBottom = kYMax;
  std::int32_t homeXScale = 1;
  std::int32_t homeYScale = 1;
  int zoomCount = 0;
  std::int32_t labelRangeBase = 0;  // half the view width in miles
  std::int32_t labelRange = 0;      // the same after the label range step
  int labelRangeStep = 0;
  Rect content;  // the drawing area in pixels

  bool ShownStrictlyContains(std::int32_t x, std::int32_t y) const {
    return left < x && x < shownRight && top < y && y < shownBottom;
  }
};

// Projection. h = (x - left) / x scale, v = (y - top) / y scale, truncated;
// visible when both lie within +/- limit.
bool MapToPixel(const MapView& view, std::int32_t x, std::int32_t y, Point& pixel, int limit = kPixelLimit);
// Without the range test; (0, 0) when a scale is not positive. Saturates at
// the int range.
Point MapToPixelUnchecked(const MapView& view, std::int32_t x, std::int32_t y);
InternalPoint PixelToMap(const MapView& view, Point pixel);

// Clamp, equal scales, shown area and label range (see the window's
// "[", "]" and "=" keys for the step).
void ComputeScales(MapView& view);

// The view set to the bounds and the scales computed.
void SetView(MapView& view, std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom);

enum class ViewChange { None, Changed, Beep };

// ResetView / FitView: the view becomes the map's bounds, the scales become
// the home scales, the zoom count 0 and the map's centre the selected point.
// Unless forced, nothing happens when the view already is the bounds.
ViewChange ResetView(MapView& view, const MapBounds& bounds, InternalPoint& selected, bool forced);

ViewChange ZoomIn(MapView& view, int factor, InternalPoint selected);
ViewChange ZoomOut(MapView& view, int factor, InternalPoint selected);
// Moves by h quarter views across and v quarter views down.
ViewChange Scroll(MapView& view, int h, int v);
// A dragged rectangle in pixels becomes the view when both sides exceed 2
// pixels and it keeps at least one unit per pixel.
ViewChange ZoomBox(MapView& view, Rect dragged);
// A new content rectangle: the view is kept when zoomed, else fitted again.
void ResizeContent(MapView& view, const Rect& content, const MapBounds& bounds, InternalPoint& selected);

// "Home.txt": lines "LAT n", "LON n", "RAD n" (latitude north positive,
// longitude east positive, radius in arc-minutes), case-insensitive.
struct HomeView {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t radius = 0;  // internal units
};
std::optional<HomeView> ParseHomeFile(std::string_view text);
ViewChange ApplyHomeView(MapView& view, const HomeView& home);

// The content rectangle of a map window of `width` x `height` client pixels.
Rect MapContentRect(int width, int height, bool withButtons);

}  // namespace korvane
