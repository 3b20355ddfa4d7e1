#include "maps/map_overlay_drawing.hpp"

#include <algorithm>

#include "maps/map_palette.hpp"

namespace korvane {

namespace {

constexpr int kAlertPixelMargin = 2999;
constexpr int kPaletteRed = 3;
constexpr int kPaletteBlue = 6;

void ApplyPen(Canvas& canvas, OverlayPen pen) {
  canvas.PenSize(pen.size, pen.size);
  if (pen.colour >= 0) canvas.ForeColour(pen.colour);
}

bool Project(const MapView& view, InternalPoint p, Point& pixel) { return MapToPixel(view, p.x, p.y, pixel); }

Rect Normalised(Point a, Point b) {
  return {.top = std::min(a.v, b.v),
          .left = std::min(a.h, b.h),
          .bottom = std::max(a.v, b.v),
          .right = std::max(a.h, b.h)};
}

bool InsideMargin(const MapView& view, Point p) {
  return p.h >= view.content().left - kAlertPixelMargin && p.h <= view.content().right + kAlertPixelMargin &&
         p.v >= view.content().top - kAlertPixelMargin && p.v <= view.content().bottom + kAlertPixelMargin;
}

}  // namespace

bool DrawMapLine(Canvas& canvas, const MapView& view, InternalPoint from, InternalPoint to, OverlayPen pen) {
  Point a, b;
  if (!Project(view, from, a)) return false;
  b = MapToPixelUnchecked(view, to.x, to.y);
  ApplyPen(canvas, pen);
  canvas.MoveTo(a.h, a.v);
  canvas.LineTo(b.h, b.v);
  canvas.PenSize(1, 1);
  return true;
}

bool DrawMapOval(Canvas& canvas, const MapView& view, InternalPoint c1, InternalPoint c2, OverlayPen pen) {
  Point a;
  if (!Project(view, c1, a)) return false;
  ApplyPen(canvas, pen);
  canvas.FrameOval(Normalised(a, MapToPixelUnchecked(view, c2.x, c2.y)));
  canvas.PenSize(1, 1);
  return true;
}

bool DrawMapRect(Canvas& canvas, const MapView& view, InternalPoint c1, InternalPoint c2, OverlayPen pen) {
  Point a;
  if (!Project(view, c1, a)) return false;
  ApplyPen(canvas, pen);
  canvas.FrameRect(Normalised(a, MapToPixelUnchecked(view, c2.x, c2.y)));
  canvas.PenSize(1, 1);
  return true;
}

bool DrawMapCircle(Canvas& canvas, const MapView& view, InternalPoint centre, int radius, OverlayPen pen) {
  Point c;
  if (!Project(view, centre, c) || radius <= 0) return false;
  ApplyPen(canvas, pen);
  canvas.FrameOval({.top = c.v - radius, .left = c.h - radius, .bottom = c.v + radius, .right = c.h + radius});
  canvas.PenSize(1, 1);
  return true;
}

bool DrawMapText(Canvas& canvas, const MapView& view, InternalPoint at, std::string_view text, TextAlign align,
                 OverlayPen pen) {
  Point p;
  if (!Project(view, at, p)) return false;
  if (pen.colour >= 0) canvas.ForeColour(pen.colour);
  const int w = canvas.TextWidth(text);
  const int left = align == TextAlign::Left ? p.h : align == TextAlign::Centre ? p.h - w / 2 : p.h - w;
  canvas.MoveTo(left, p.v);
  canvas.DrawText(text);
  return true;
}

bool DrawMapLineBy(Canvas& canvas, const MapView& view, InternalPoint from, Point offset, int style) {
  Point a;
  if (!Project(view, from, a)) return false;
  const Rgb saved = canvas.foreColour();
  int size = 1;
  if (style >= 4 && style <= 6) size = 2;
  if (style >= 7 && style <= 9) size = 3;
  if (style == -2) canvas.ForeColour(kPaletteRed);
  if (style == -1) canvas.ForeColour(kPaletteBlue);
  canvas.PenSize(size, size);
  canvas.MoveTo(a.h, a.v);
  canvas.LineTo(a.h + offset.h, a.v + offset.v);
  canvas.PenSize(1, 1);
  canvas.ForeColourRgb(saved);
  return true;
}

void DrawVectorsShadow(Canvas& canvas, const MapView& view, const std::vector<MapPoint>& points) {
  bool lifted = true;
  for (const MapPoint& p : points) {
    Point pixel;
    if (!MapToPixel(view, p.x, p.y, pixel)) {
      lifted = true;
      continue;
    }
    pixel.h += 1;
    pixel.v += 1;
    if (p.kind == kPointMove || lifted) {
      const int width = p.style == kStyleLine3 ? 3 : p.style == kStyleLine2 ? 2 : 1;
      canvas.PenSize(width, width);
      canvas.MoveTo(pixel.h, pixel.v);
      lifted = false;
      continue;
    }
    canvas.ForeColourRgb(MapPaletteColour(p.kind));
    canvas.LineTo(pixel.h, pixel.v);
  }
  canvas.PenSize(1, 1);
}

Rgb AlertFillColour(int alertType, int closingStyle) {
  switch (alertType) {
    case 1: return {0xff, 0xff, 0x80};
    case 2: return {0xff, 0x80, 0x00};
    case 3: return {0xff, 0x80, 0x80};
    case 4: return {0x80, 0x80, 0xff};
    case 5: return {0xff, 0x80, 0xff};
    default: break;
  }
  switch (closingStyle) {
    case 137: return {0xff, 0x80, 0x00};
    case 141: return {0xc0, 0xff, 0x00};
    default: return PolygonFillColour(closingStyle);
  }
}

void DrawAlertArea(Canvas& canvas, const MapView& view, const std::vector<MapPoint>& points, int alertType) {
  bool penDown = false;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const MapPoint& p = points[i];
    if (p.style == kStylePolygonFirst) {
      std::vector<Point> polygon{MapToPixelUnchecked(view, p.x, p.y)};
      std::size_t j = i + 1;
      while (j < n && points[j].style == kStylePolygonMore) {
        polygon.push_back(MapToPixelUnchecked(view, points[j].x, points[j].y));
        ++j;
      }
      int closing = 0;
      if (j < n && points[j].style >= kStylePolygonCloseFirst && points[j].style <= kStylePolygonCloseLast) {
        polygon.push_back(MapToPixelUnchecked(view, points[j].x, points[j].y));
        closing = points[j].style;
      }
      const Rgb saved = canvas.foreColour();
      canvas.ForeColourRgb(AlertFillColour(alertType, closing));
      canvas.PaintPolygon(polygon);
      canvas.ForeColourRgb(saved);
    }
    const Point pixel = MapToPixelUnchecked(view, p.x, p.y);
    if (!InsideMargin(view, pixel)) continue;  // skipped, the pen stays down
    if (p.kind == kPointMove || !penDown) {
      const int width = p.style == kStyleLine2 ? 2 : 1;
      canvas.PenSize(width, width);
      canvas.MoveTo(pixel.h, pixel.v);
      penDown = true;
      continue;
    }
    canvas.ForeColourRgb(MapPaletteColour(p.kind));
    canvas.LineTo(pixel.h, pixel.v);
  }
  canvas.PenSize(1, 1);
}

}  // namespace korvane
