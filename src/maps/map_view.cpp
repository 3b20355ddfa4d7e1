#include "maps/map_view.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <string>

#include "maps/map_records.hpp"

namespace korvane {

namespace {

constexpr std::int32_t kHomeUnitsPerArcMinute = 6000;
constexpr std::size_t kHomeLineLength = 64;

std::int32_t ClampX(std::int64_t x) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(x, 0, kXMax)); }
std::int32_t ClampY(std::int64_t y) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(y, 0, kYMax)); }

int SaturateInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SetClamped(MapView& view, std::int64_t left, std::int64_t right, std::int64_t top, std::int64_t bottom) {
  view.SetEdges(ClampX(left), ClampX(right), ClampY(top), ClampY(bottom));
}

// The number that starts at `offset` of a home file line, when there is one.
std::optional<double> HomeValue(const std::string& line, std::size_t offset) {
  const char* start = line.c_str() + offset;
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  if (end == start) return std::nullopt;
  return value;
}

}  // namespace

bool MapToPixel(const MapView& view, std::int32_t x, std::int32_t y, Point& pixel, int limit) {
  if (view.xScale() <= 0 || view.yScale() <= 0) return false;
  const std::int64_t h = (std::int64_t{x} - view.left()) / view.xScale();
  const std::int64_t v = (std::int64_t{y} - view.top()) / view.yScale();
  pixel = {SaturateInt(h), SaturateInt(v)};
  return h >= -limit && h <= limit && v >= -limit && v <= limit;
}

Point MapToPixelUnchecked(const MapView& view, std::int32_t x, std::int32_t y) {
  if (view.xScale() <= 0 || view.yScale() <= 0) return {};
  return {SaturateInt((std::int64_t{x} - view.left()) / view.xScale()),
          SaturateInt((std::int64_t{y} - view.top()) / view.yScale())};
}

InternalPoint PixelToMap(const MapView& view, Point pixel) {
  return {SaturateToInt32(std::int64_t{pixel.h} * view.xScale() + view.left()),
          SaturateToInt32(std::int64_t{pixel.v} * view.yScale() + view.top())};
}

void MapView::SetEdges(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom) {
  left_ = ClampX(left);
  right_ = ClampX(right);
  top_ = ClampY(top);
  bottom_ = ClampY(bottom);
  ComputeScales();
}

void MapView::SetContent(const Rect& content) {
  content_ = content;
  ComputeScales();
}

void MapView::SetLabelRangeStep(int step) {
  labelRangeStep_ = step;
  ComputeScales();
}

void MapView::ComputeScales() {
  const int w = content_.width();
  const int h = content_.height();
  if (w <= 0 || h <= 0) return;
  const std::int32_t xs = (right_ - left_) / w;
  const std::int32_t ys = (bottom_ - top_) / h;
  if (xs != 0 && ys != 0) {
    const std::int32_t scale = std::max(xs, ys);
    xScale_ = scale;
    yScale_ = scale;
  }
  ComputeShownAreaAndLabelRange();
}

void MapView::KeepScalesAtLeastOne() {
  if (xScale_ >= 1 && yScale_ >= 1) return;
  xScale_ = std::max(xScale_, 1);
  yScale_ = std::max(yScale_, 1);
  if (content_.width() > 0 && content_.height() > 0) ComputeShownAreaAndLabelRange();
}

void MapView::ComputeShownAreaAndLabelRange() {
  shownRight_ = SaturateToInt32(std::int64_t{left_} + std::int64_t{xScale_} * content_.width());
  shownBottom_ = SaturateToInt32(std::int64_t{top_} + std::int64_t{yScale_} * content_.height());
  const std::int32_t midY = static_cast<std::int32_t>((std::int64_t{top_} + bottom_) / 2);
  labelRangeBase_ = DistanceMiles(left_, midY, shownRight_, midY).miles / 2;
  labelRange_ = labelRangeBase_;
  if (labelRangeStep_ > 0) {
    labelRange_ = SaturateToInt32(std::int64_t{labelRangeBase_} * labelRangeStep_);
  } else if (labelRangeStep_ < 0) {
    labelRange_ = labelRangeBase_ / -labelRangeStep_;
  }
}

ViewChange ResetView(MapView& view, const MapBounds& bounds, InternalPoint& selected, bool forced) {
  if (!forced && view.left() == bounds.west && view.right() == bounds.east && view.top() == bounds.north &&
      view.bottom() == bounds.south) {
    return ViewChange::None;
  }
  view.SetEdges(bounds.west, bounds.east, bounds.north, bounds.south);
  view.RememberHomeScales();
  view.SetZoomCount(0);
  selected = {static_cast<std::int32_t>((std::int64_t{bounds.west} + bounds.east) / 2),
              static_cast<std::int32_t>((std::int64_t{bounds.north} + bounds.south) / 2)};
  return ViewChange::Changed;
}

ViewChange ZoomIn(MapView& view, int factor, InternalPoint selected) {
  if (factor <= 0) return ViewChange::None;
  if (view.xScale() <= 1 || view.yScale() <= 1) return ViewChange::Beep;
  const std::int64_t a = (std::int64_t{view.shownRight()} - view.left()) / factor / 2;
  const std::int64_t b = (std::int64_t{view.shownBottom()} - view.top()) / factor / 2;
  if (a <= 0 || b <= 0) return ViewChange::None;
  view.SetZoomCount(view.zoomCount() + factor);
  std::int64_t cx = (std::int64_t{view.left()} + view.shownRight()) / 2;
  std::int64_t cy = (std::int64_t{view.top()} + view.shownBottom()) / 2;
  if (view.ShownStrictlyContains(selected.x, selected.y)) {
    cx = selected.x;
    cy = selected.y;
  }
  const int w = view.content().width();
  const int h = view.content().height();
  if (a < w || b < h) {
    // One unit per pixel around the selected point.
    SetClamped(view, std::int64_t{selected.x} - w / 2, std::int64_t{selected.x} + w / 2,
               std::int64_t{selected.y} - h / 2, std::int64_t{selected.y} + h / 2);
  } else {
    SetClamped(view, cx - a, cx + a, cy - b, cy + b);
  }
  return ViewChange::Changed;
}

ViewChange ZoomOut(MapView& view, int factor, InternalPoint selected) {
  if (factor <= 0) return ViewChange::None;
  const std::int32_t oldX = view.xScale();
  const std::int32_t oldY = view.yScale();
  const std::int64_t w = std::int64_t{view.shownRight()} - view.left();
  const std::int64_t h = std::int64_t{view.shownBottom()} - view.top();
  if (view.ShownStrictlyContains(selected.x, selected.y)) {
    SetClamped(view, selected.x - w * factor / 2, selected.x + w * factor / 2, selected.y - h * factor / 2,
               selected.y + h * factor / 2);
  } else {
    const std::int64_t dx = w / factor / 2;
    const std::int64_t dy = h / factor / 2;
    SetClamped(view, view.left() - dx, std::int64_t{view.shownRight()} + dx, view.top() - dy,
               std::int64_t{view.shownBottom()} + dy);
  }
  if (view.xScale() > oldX || view.yScale() > oldY) view.SetZoomCount(view.zoomCount() - factor);
  return ViewChange::Changed;
}

ViewChange Scroll(MapView& view, int h, int v) {
  const std::int64_t dx = h * (std::int64_t{view.right()} - view.left()) / 4;
  const std::int64_t dy = v * (std::int64_t{view.bottom()} - view.top()) / 4;
  SetClamped(view, view.left() + dx, view.right() + dx, view.top() + dy, view.bottom() + dy);
  return ViewChange::Changed;
}

ViewChange ZoomBox(MapView& view, Rect dragged) {
  const int left = std::min(dragged.left, dragged.right);
  const int right = std::max(dragged.left, dragged.right);
  const int top = std::min(dragged.top, dragged.bottom);
  const int bottom = std::max(dragged.top, dragged.bottom);
  if (right - left <= 2 || bottom - top <= 2) return ViewChange::None;
  const InternalPoint a = PixelToMap(view, {left, top});
  const InternalPoint b = PixelToMap(view, {right, bottom});
  const int w = view.content().width();
  const int h = view.content().height();
  if (w <= 0 || h <= 0 || (std::int64_t{b.x} - a.x) / w < 1 || (std::int64_t{b.y} - a.y) / h < 1) {
    return ViewChange::Beep;
  }
  const std::int32_t oldScale = view.xScale();
  SetClamped(view, a.x, b.x, a.y, b.y);
  view.SetZoomCount(view.xScale() != oldScale && view.xScale() > 0 ? view.homeXScale() / view.xScale() : 0);
  return ViewChange::Changed;
}

void ResizeContent(MapView& view, const Rect& content, const MapBounds& bounds, InternalPoint& selected) {
  view.SetContent(content);
  if (view.zoomCount() == 0) ResetView(view, bounds, selected, true);
}

std::optional<HomeView> ParseHomeFile(std::string_view text) {
  std::optional<double> lat, lon, rad;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = pos;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    std::string line(text.substr(pos, std::min(end - pos, kHomeLineLength)));
    pos = end + 1;
    for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (line.size() < 5) continue;
    const std::optional<double> value = HomeValue(line, 4);
    if (!value) continue;
    if (line.rfind("LAT", 0) == 0) lat = value;
    if (line.rfind("LON", 0) == 0) lon = value;
    if (line.rfind("RAD", 0) == 0) rad = value;
  }
  if (!lat || !lon || !rad) return std::nullopt;
  const std::int32_t radius = TruncateToInt32(*rad * kHomeUnitsPerArcMinute);
  if (radius <= 0) return std::nullopt;
  return HomeView{MapXFromEast(*lon), MapYFromNorth(*lat), radius};
}

ViewChange ApplyHomeView(MapView& view, const HomeView& home) {
  SetClamped(view, std::int64_t{home.x} - home.radius, std::int64_t{home.x} + home.radius,
             std::int64_t{home.y} - home.radius, std::int64_t{home.y} + home.radius);
  return ViewChange::Changed;
}

Rect MapContentRect(int width, int height, bool withButtons) {
  return {.top = 0,
          .left = 0,
          .bottom = std::max(0, height - kInformationStripHeight),
          .right = std::max(0, width - (withButtons ? kMapButtonStripWidth : 0))};
}

}  // namespace korvane
