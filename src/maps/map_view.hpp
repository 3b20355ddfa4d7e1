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

// The requested view (edges and content rectangle) and the label range
// step are the inputs; the scales, the shown area and the label range are
// derived from them. Every setter of an input recomputes what depends on it,
// so the derived values are always those of the current inputs.
class MapView {
 public:
  // The requested view, internal coordinates, always inside the world.
  std::int32_t left() const { return left_; }
  std::int32_t right() const { return right_; }
  std::int32_t top() const { return top_; }
  std::int32_t bottom() const { return bottom_; }
  const Rect& content() const { return content_; }  // the drawing area in pixels
  int labelRangeStep() const { return labelRangeStep_; }

  // Units per pixel.
  std::int32_t xScale() const { return xScale_; }
  std::int32_t yScale() const { return yScale_; }
  // What is actually covered: left + scale x width, top + scale x height.
  std::int32_t shownRight() const { return shownRight_; }
  std::int32_t shownBottom() const { return shownBottom_; }
  std::int32_t labelRangeBase() const { return labelRangeBase_; }  // half the view width in miles
  std::int32_t labelRange() const { return labelRange_; }          // the same after the label range step

  // The scales when the view was last reset to the map's bounds, and how far
  // it has been zoomed since (0: the whole map).
  std::int32_t homeXScale() const { return homeXScale_; }
  std::int32_t homeYScale() const { return homeYScale_; }
  int zoomCount() const { return zoomCount_; }

  // The edges are clamped to the world.
  void SetEdges(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom);
  void SetContent(const Rect& content);
  // The window's "[", "]" and "=" keys and label buttons.
  void SetLabelRangeStep(int step);

  // Equal scales from the edges and the content, then the shown area and the
  // label range. A content rectangle without area keeps everything; scales
  // that would be 0 keep the previous ones.
  void ComputeScales();
  // Drawing treats scales below one unit per pixel as one.
  void KeepScalesAtLeastOne();

  void RememberHomeScales() {
    homeXScale_ = xScale_;
    homeYScale_ = yScale_;
  }
  void SetZoomCount(int count) { zoomCount_ = count; }

  bool ShownStrictlyContains(std::int32_t x, std::int32_t y) const {
    return left_ < x && x < shownRight_ && top_ < y && y < shownBottom_;
  }

 private:
  void ComputeShownAreaAndLabelRange();

  std::int32_t left_ = 0;
  std::int32_t right_ = kXMax;
  std::int32_t top_ = 0;
  std::int32_t bottom_ = kYMax;
  Rect content_;
  int labelRangeStep_ = 0;
  std::int32_t xScale_ = 1;
  std::int32_t yScale_ = 1;
  std::int32_t shownRight_ = kXMax;
  std::int32_t shownBottom_ = kYMax;
  std::int32_t labelRangeBase_ = 0;
  std::int32_t labelRange_ = 0;
  std::int32_t homeXScale_ = 1;
  std::int32_t homeYScale_ = 1;
  int zoomCount_ = 0;
};

// Projection. h = (x - left) / x scale, v = (y - top) / y scale, truncated;
// visible when both lie within +/- limit.
bool MapToPixel(const MapView& view, std::int32_t x, std::int32_t y, Point& pixel, int limit = kPixelLimit);
// Without the range test; (0, 0) when a scale is not positive. Saturates at
// the int range.
Point MapToPixelUnchecked(const MapView& view, std::int32_t x, std::int32_t y);
InternalPoint PixelToMap(const MapView& view, Point pixel);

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
// longitude east positive, radius in arc-minutes), case-insensitive. A home
// view needs all three lines with a number; a latitude or longitude of 0 (a
// home on the equator or the Greenwich meridian) counts like any other, a
// radius must be above 0.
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
