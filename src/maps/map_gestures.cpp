#include "maps/map_gestures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "maps/coordinate_texts.hpp"

namespace korvane {

namespace {

constexpr int kWheelNotch = 120;
constexpr double kMilesPerKilometre = 1.6;
constexpr double kFeetPerMile = 5280;
constexpr std::int32_t kUnitsPerMile = 6910;  // 1 / 69.10 of a degree, in hundredths of a second
constexpr double kRadiansPerDegree = 0.017452006980802792;

void SetEdges64(MapView& view, std::int64_t left, std::int64_t right, std::int64_t top, std::int64_t bottom) {
  const auto fx = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, kXMax)); };
  const auto fy = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, kYMax)); };
  view.SetEdges(fx(left), fx(right), fy(top), fy(bottom));
  view.ComputeScales();
}

// A span of `width` starting at `start`, moved (not shrunk) to lie within
// 0 ... `limit`; the whole range when it is wider.
void FitSpan(std::int64_t& start, std::int64_t width, std::int64_t limit) {
  if (width >= limit) {
    start = 0;
    return;
  }
  start = std::clamp<std::int64_t>(start, 0, limit - width);
}

}  // namespace

ClickAction DispatchClick(const PointerPress& press) {
  const bool option = press.button == MouseButton::Right;
  if (press.doubleClick) {
    if (option && (press.shift || press.control)) return ClickAction::ZoomIntoMapAtPoint;
    if (option) return ClickAction::ZoomIntoSmallerMap;
    if (!press.shift && !press.control) return ClickAction::OpenStationOrAlertArea;
    return ClickAction::Select;
  }
  if (option && !press.control && !press.shift) return ClickAction::BeginZoomBox;
  if (press.control && !option && !press.shift) return ClickAction::BeginDistanceMeasurement;
  return ClickAction::Select;
}

ClickAction MapGestures::Press(const PointerPress& press, bool onStation, bool movableObject, bool alt) {
  const ClickAction action = DispatchClick(press);
  anchor_ = press.at;
  last_ = press.at;
  panning_ = false;
  measuredMiles = 0;
  switch (action) {
    case ClickAction::BeginZoomBox: mode_ = DragMode::ZoomBox; break;
    case ClickAction::BeginDistanceMeasurement: mode_ = DragMode::DistanceMeasurement; break;
    case ClickAction::Select:
      if (onStation && movableObject && alt) {
        mode_ = DragMode::MoveObject;
      } else if (onStation || press.button != MouseButton::Left) {
        mode_ = DragMode::Plain;
      } else {
        mode_ = DragMode::Pan;
      }
      break;
    case ClickAction::OpenStationOrAlertArea:
    case ClickAction::ZoomIntoSmallerMap:
    case ClickAction::ZoomIntoMapAtPoint: mode_ = DragMode::Plain; break;
  }
  active_ = true;
  return action;
}

GestureStep MapGestures::Move(Point at, bool buttonDown) {
  if (active_ && !buttonDown) {
    active_ = false;
    return GestureStep::Abandon;
  }
  if (!active_) return GestureStep::ShowPointInfo;
  last_ = at;
  switch (mode_) {
    case DragMode::MoveObject: return GestureStep::MoveObject;
    case DragMode::ZoomBox: return GestureStep::DrawZoomBox;
    case DragMode::DistanceMeasurement: return GestureStep::DrawMeasureCircle;
    case DragMode::Plain: return GestureStep::ShowDistanceLine;
    case DragMode::Pan:
      if (!panning_ && std::abs(at.h - anchor_.h) <= kPanThreshold && std::abs(at.v - anchor_.v) <= kPanThreshold) {
        return GestureStep::None;
      }
      panning_ = true;
      return GestureStep::PanView;
  }
  return GestureStep::None;
}

GestureStep MapGestures::Release(const ReleaseKeys& keys) {
  if (!active_) return GestureStep::None;
  active_ = false;
  switch (mode_) {
    case DragMode::MoveObject: return GestureStep::RedrawMovedObject;
    case DragMode::ZoomBox: {
      const Rect r = box();
      const bool asked = keys.alt || keys.released == MouseButton::Right || keys.rightStillDown;
      return asked && r.height() > kSmallestZoomBox && r.width() > kSmallestZoomBox ? GestureStep::ApplyZoomBox
                                                                                   : GestureStep::EndWithoutAction;
    }
    case DragMode::DistanceMeasurement:
      if (keys.control && measuredMiles > 0 && measuredMiles <= kLargestAreaQueryMiles) {
        queryRadius_ = keys.shift ? -measuredMiles : measuredMiles;
        return GestureStep::SendAreaQuery;
      }
      return GestureStep::EndWithoutAction;
    case DragMode::Pan:
      // A click on empty map that never moved is a plain click: the line hook.
      return panning_ ? GestureStep::EndWithoutAction : GestureStep::LineDragged;
    case DragMode::Plain: return GestureStep::LineDragged;
  }
  return GestureStep::EndWithoutAction;
}

GestureStep MapGestures::Wheel(int angleDelta) {
  wheelRemainder_ += angleDelta;
  if (wheelRemainder_ >= kWheelNotch) {
    wheelRemainder_ -= kWheelNotch;
    return GestureStep::ZoomInAtPointer;
  }
  if (wheelRemainder_ <= -kWheelNotch) {
    wheelRemainder_ += kWheelNotch;
    return GestureStep::ZoomOutAtPointer;
  }
  return GestureStep::None;
}

Rect MapGestures::box() const {
  return {.top = std::min(anchor_.v, last_.v),
          .left = std::min(anchor_.h, last_.h),
          .bottom = std::max(anchor_.v, last_.v),
          .right = std::max(anchor_.h, last_.h)};
}

std::string DistanceReadout(double d, std::int32_t wholeMiles, int bearing, Units units) {
  char text[64];
  if (units == Units::Metric) {
    const double k = d * kMilesPerKilometre;
    if (k > 1.0) {
      std::snprintf(text, sizeof text, "%ld.%02ld km, %d deg", static_cast<long>(k),
                    static_cast<long>(k * 100) % 100, bearing);
    } else {
      std::snprintf(text, sizeof text, "%ld m, %d deg", static_cast<long>(k * 1000), bearing);
    }
  } else if (d > 1.0) {
    std::snprintf(text, sizeof text, "%ld.%02ld mi, %d deg", static_cast<long>(wholeMiles),
                  static_cast<long>(d * 100) % 100, bearing);
  } else {
    std::snprintf(text, sizeof text, "%ld ft, %d deg", static_cast<long>(d * kFeetPerMile), bearing);
  }
  return text;
}

std::string DistanceReadout(InternalPoint from, InternalPoint to, Units units) {
  const Distance d = DistanceMiles(from.x, from.y, to.x, to.y);
  return DistanceReadout(d.exact, d.miles, BearingDegrees(from.x, from.y, to.x, to.y), units);
}

std::string MeasuredDistanceText(std::int32_t miles, Units units) {
  char text[48];
  if (units == Units::Metric) {
    std::snprintf(text, sizeof text, "Dist: %6ld km", static_cast<long>(std::int64_t{miles} * 8 / 5));
  } else {
    std::snprintf(text, sizeof text, "Dist: %6ld mi", static_cast<long>(miles));
  }
  return text;
}

Rect MeasureCircleRect(const MapView& view, InternalPoint centre, std::int32_t miles) {
  const std::int64_t across = std::int64_t{miles} * kUnitsPerMile;
  const long latitude = std::labs(static_cast<long>((kYAtEquator - std::int64_t{centre.y}) / kUnitsPerDegree));
  const auto upDown = static_cast<std::int64_t>(static_cast<double>(across) *
                                                std::cos(static_cast<double>(latitude) * kRadiansPerDegree));
  const auto sat = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); };
  const Point c = MapToPixelUnchecked(view, centre.x, centre.y);
  const Point edge = MapToPixelUnchecked(view, sat(centre.x + across), sat(centre.y + upDown));
  const int h = std::abs(edge.h - c.h);
  const int v = std::abs(edge.v - c.v);
  return {.top = c.v - v, .left = c.h - h, .bottom = c.v + v, .right = c.h + h};
}

std::string PositionClipboardText(InternalPoint p) {
  const SplitPosition s = SplitDegrees(p.x, p.y);
  const auto hundredthsOfMinute = [](const DegreeRecord& r) { return r.seconds * 100 / 60; };
  char line1[64];
  std::snprintf(line1, sizeof line1, "%02ld%02ld.%02ld%c,%03ld%02ld.%02ld%c", s.latitude.degrees, s.latitude.minutes,
                hundredthsOfMinute(s.latitude), s.latitude.hemisphere, s.longitude.degrees, s.longitude.minutes,
                hundredthsOfMinute(s.longitude), s.longitude.hemisphere);
  char line2[80];
  std::snprintf(line2, sizeof line2, "/%02d:%02d:%02d%c,%02d:%02d:%02d%c - vector", static_cast<int>(s.latitude.degrees),
                static_cast<int>(s.latitude.minutes), static_cast<int>(s.latitude.seconds), s.latitude.hemisphere,
                static_cast<int>(s.longitude.degrees), static_cast<int>(s.longitude.minutes),
                static_cast<int>(s.longitude.seconds), s.longitude.hemisphere);
  char line3[80];
  std::snprintf(line3, sizeof line3, "%12.10f\t%12.10f",
                static_cast<double>(std::int64_t{p.x} - kXAtGreenwich) / kUnitsPerDegree,
                static_cast<double>(kYAtEquator - std::int64_t{p.y}) / kUnitsPerDegree);
  return std::string(line1) + "\r" + line2 + "\r" + line3;
}

int PickCounty(const std::vector<MapBounds>& counties, InternalPoint p) {
  int chosen = -1;
  std::int64_t best = 0;
  for (std::size_t i = 0; i < counties.size(); ++i) {
    const MapBounds& c = counties[i];
    if (!(c.west < p.x && p.x < c.east && c.north < p.y && p.y < c.south)) continue;
    const std::int64_t dx = ((std::int64_t{c.west} + c.east) / 2 - p.x) / 8;
    const std::int64_t dy = ((std::int64_t{c.north} + c.south) / 2 - p.y) / 8;
    const std::int64_t d = dx * dx + dy * dy;
    if (chosen < 0 || d < best) {
      chosen = static_cast<int>(i);
      best = d;
    }
  }
  return chosen;
}

ViewChange ZoomAroundPixel(MapView& view, Point pixel, int steps) {
  if (steps == 0) return ViewChange::None;
  const int w = view.content().width();
  const int h = view.content().height();
  if (w <= 0 || h <= 0) return ViewChange::None;
  if (steps > 0 && (view.xScale() <= 1 || view.yScale() <= 1)) return ViewChange::Beep;
  const InternalPoint at = PixelToMap(view, pixel);
  const int dh = pixel.h - view.content().left;
  const int dv = pixel.v - view.content().top;
  std::int64_t scale = view.xScale();
  for (int i = 0; i < std::abs(steps); ++i) scale = steps > 0 ? std::max<std::int64_t>(1, scale / 2) : scale * 2;
  const std::int64_t worldScale = std::max<std::int64_t>(1, std::max<std::int64_t>(kXMax / w, kYMax / h) + 1);
  scale = std::min(scale, worldScale);
  if (scale == view.xScale()) return ViewChange::None;
  std::int64_t left = std::int64_t{at.x} - std::int64_t{dh} * scale;
  std::int64_t top = std::int64_t{at.y} - std::int64_t{dv} * scale;
  const std::int64_t width = std::min<std::int64_t>(scale * w, kXMax);
  const std::int64_t height = std::min<std::int64_t>(scale * h, kYMax);
  FitSpan(left, width, kXMax);
  FitSpan(top, height, kYMax);
  const std::int32_t oldScale = view.xScale();
  SetEdges64(view, left, left + width, top, top + height);
  if (view.xScale() < oldScale) view.SetZoomCount(view.zoomCount() + 1);
  if (view.xScale() > oldScale) view.SetZoomCount(std::max(0, view.zoomCount() - 1));
  return ViewChange::Changed;
}

ViewChange PanFrom(MapView& view, const MapView& start, int dh, int dv) {
  const std::int64_t dx = std::int64_t{dh} * start.xScale();
  const std::int64_t dy = std::int64_t{dv} * start.yScale();
  const std::int64_t width = std::int64_t{start.right()} - start.left();
  const std::int64_t height = std::int64_t{start.bottom()} - start.top();
  std::int64_t left = std::int64_t{start.left()} - dx;
  std::int64_t top = std::int64_t{start.top()} - dy;
  // At the world's edge the view stops rather than shrinking.
  FitSpan(left, width, kXMax);
  FitSpan(top, height, kYMax);
  SetEdges64(view, left, left + width, top, top + height);
  if (view.zoomCount() == 0) view.SetZoomCount(1);  // a moved view is kept on resize
  return ViewChange::Changed;
}

}  // namespace korvane
