/*
 * Turns map records into canvas calls through the view's projection. DrawMapLayers fixes the
 * order: it settles the view's scales, erases, then paints from the bottom layer up, so later
 * layers cover earlier ones. DrawVectors walks the points with a small pen state and hands polygon
 * runs to FillPolygon, which clips in map units before projecting; DrawLabels filters the labels
 * and DrawLabel places their text. Pen, colour and text size are canvas state shared by these
 * steps, so a step that changes them affects what follows.
 */
#include "maps/map_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "maps/map_overlay_drawing.hpp"
#include "maps/map_palette.hpp"
#include "maps/symbol_icons.hpp"

namespace korvane {

namespace {

using MapPolygon = std::vector<std::pair<std::int64_t, std::int64_t>>;

constexpr int kAngledTextLimit = 28;
// Keeps the tangent of near-vertical text finite: at 90 degrees the slope becomes 10 rather than a
// huge number.
constexpr double kSlopeLimit = 10.0;
constexpr double kPi = 3.14159265358979323846;
constexpr int kSymbolLabelBaseline = 16;
constexpr int kPaletteWhite = 7;
constexpr int kPaletteBlack = 0;

// One pass of Sutherland-Hodgman clipping against a single line: side 0 keeps x >= at, 1 keeps x
// <= at, 2 keeps y >= at, 3 keeps y <= at. Points on the line count as inside.
MapPolygon ClipEdge(const MapPolygon& in, int side, std::int64_t at) {
  MapPolygon out;
  if (in.empty()) return out;
  auto inside = [&](const std::pair<std::int64_t, std::int64_t>& p) {
    switch (side) {
      case 0: return p.first >= at;
      case 1: return p.first <= at;
      case 2: return p.second >= at;
      default: return p.second <= at;
    }
  };
  // Called only when one end is inside and the other outside, so the divisor cannot be zero. For a
  // vertical line at 100, the edge (0,0) to (400,200) gives t = 0.25 and the point (100,50).
  auto cross = [&](const std::pair<std::int64_t, std::int64_t>& a, const std::pair<std::int64_t, std::int64_t>& b) {
    const double ax = static_cast<double>(a.first), ay = static_cast<double>(a.second);
    const double bx = static_cast<double>(b.first), by = static_cast<double>(b.second);
    if (side <= 1) {
      const double t = (static_cast<double>(at) - ax) / (bx - ax);
      return std::make_pair(at, static_cast<std::int64_t>(std::llround(ay + t * (by - ay))));
    }
    const double t = (static_cast<double>(at) - ay) / (by - ay);
    return std::make_pair(static_cast<std::int64_t>(std::llround(ax + t * (bx - ax))), at);
  };
  // Starting from the last vertex makes the closing edge go through the same test as the others.
  auto prev = in.back();
  bool prevIn = inside(prev);
  for (const auto& cur : in) {
    const bool curIn = inside(cur);
    if (curIn) {
      if (!prevIn) out.push_back(cross(prev, cur));
      out.push_back(cur);
    } else if (prevIn) {
      out.push_back(cross(prev, cur));
    }
    prev = cur;
    prevIn = curIn;
  }
  return out;
}

void FillPolygon(Canvas& canvas, const MapView& view, const MapPolygon& polygon, int closingStyle) {
  if (polygon.size() < 3) return;
  std::int64_t minX = polygon[0].first, maxX = minX, minY = polygon[0].second, maxY = minY;
  for (const auto& p : polygon) {
    minX = std::min(minX, p.first);
    maxX = std::max(maxX, p.first);
    minY = std::min(minY, p.second);
    maxY = std::max(maxY, p.second);
  }
  // A margin of two pixels keeps the clipped edges outside the window.
  const std::int64_t mx = 2 * std::int64_t{view.xScale()};
  const std::int64_t my = 2 * std::int64_t{view.yScale()};
  const MapBox box{view.left() - mx, view.top() - my, std::int64_t{view.shownRight()} + mx,
                   std::int64_t{view.shownBottom()} + my};
  // Bounds that miss the box end the work here; bounds wholly within it skip the clipping below.
  if (maxX < box.left || minX > box.right || maxY < box.top || minY > box.bottom) return;
  const bool inside = minX >= box.left && maxX <= box.right && minY >= box.top && maxY <= box.bottom;
  const MapPolygon clipped = inside ? polygon : ClipPolygon(polygon, box);
  if (clipped.size() < 3) return;
  std::vector<Point> pixels;
  pixels.reserve(clipped.size());
  for (const auto& p : clipped) {
    // The unchecked projection is enough because clipping has already bounded the points to the
    // box.
    pixels.push_back(MapToPixelUnchecked(view, static_cast<std::int32_t>(p.first), static_cast<std::int32_t>(p.second)));
  }
  canvas.ForeColourRgb(PolygonFillColour(closingStyle));
  canvas.PaintPolygon(pixels);
}

// Text drawn with an opaque background when the window asks for it.
void DrawMapText(Canvas& canvas, std::string_view text, const MapDrawOptions& options) {
  if (options.opaqueText) {
    const Point at = canvas.PenPosition();
    const FontMetrics m = canvas.GetFontMetrics();
    const Rgb fore = canvas.foreColour();
    // PaintRect fills with the foreground colour, so the background colour stands in for it while
    // the box behind the text is painted. The colour and the pen position are then put back for
    // the text itself.
    canvas.ForeColourRgb(canvas.backColour());
    canvas.PaintRect(
        {.top = at.v - m.ascent, .left = at.h, .bottom = at.v + m.descent, .right = at.h + canvas.TextWidth(text)});
    canvas.ForeColourRgb(fore);
    canvas.MoveTo(at.h, at.v);
  }
  canvas.DrawText(text);
}

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

// Each pass works on the result of the one before, and a polygon wholly to one side of the box
// comes back empty. A concave polygon may come back as one outline whose parts are joined along
// the box edge.
MapPolygon ClipPolygon(const MapPolygon& polygon, const MapBox& box) {
  MapPolygon r = ClipEdge(polygon, 0, box.left);
  r = ClipEdge(r, 1, box.right);
  r = ClipEdge(r, 2, box.top);
  return ClipEdge(r, 3, box.bottom);
}

int WindowTextColour(const MapDrawOptions& options) {
  return options.colouredBackground && options.whiteText ? kPaletteWhite : kPaletteBlack;
}

void DrawVectors(Canvas& canvas, const MapView& view, const std::vector<MapPoint>& points,
                 const MapDrawOptions& options) {
  // Starting lifted makes the first point that can be projected a move, whatever its kind.
  bool lifted = true;
  bool firstSegment = true;
  int penColour = -1;  // the pen colour cache, reset for each layer
  int penWidth = 1;
  canvas.PenSize(1, 1);
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const MapPoint& p = points[i];
    if (p.style == kStylePolygonFirst && options.filledPolygons) {
      MapPolygon polygon;
      polygon.emplace_back(p.x, p.y);
      // Only j runs ahead; i stays on the first vertex, so the main loop visits the same records
      // again and draws the outline over the fill.
      std::size_t j = i + 1;
      while (j < n && points[j].style == kStylePolygonMore) {
        polygon.emplace_back(points[j].x, points[j].y);
        ++j;
      }
      int closing = 0;
      // The closing record is a vertex too and its style selects the fill colour. A run that ends
      // without one is still filled, with closing style 0.
      if (j < n && points[j].style >= kStylePolygonCloseFirst && points[j].style <= kStylePolygonCloseLast) {
        polygon.emplace_back(points[j].x, points[j].y);
        closing = points[j].style;
      }
      FillPolygon(canvas, view, polygon, closing);
      canvas.ForeColour(WindowTextColour(options));
      // The fill and the line above changed the canvas colour, so the cached pen colour no longer
      // holds and the next segment must set its own.
      penColour = -1;
    }
    Point pixel;
    if (!MapToPixel(view, p.x, p.y, pixel)) {
      // The next point within the limit then becomes a move, so no line is drawn across the gap.
      lifted = true;
      continue;
    }
    if (p.kind == kPointMove || lifted) {
      canvas.MoveTo(pixel.h, pixel.v);
      // A line's width comes from the record that starts it; later records of the same line do not
      // change it.
      const int width = p.style == kStyleLine2 ? 2 : 1;
      if (width != penWidth) {
        canvas.PenSize(width, width);
        penWidth = width;
      }
      lifted = false;
      firstSegment = true;
      continue;
    }
    // The colour comes from the first point drawn to after a move, not from the move itself, and
    // holds until the next move.
    if (firstSegment) {
      int colour = p.kind;
      // Palette index 16 gives way to 15 under the same two options that make WindowTextColour
      // return white.
      if (MapPaletteIndex(colour) == 16 && options.colouredBackground && options.whiteText) colour = 15;
      if (colour != penColour) {
        canvas.ForeColourRgb(MapPaletteColour(colour));
        penColour = colour;
      }
      firstSegment = false;
    }
    canvas.LineTo(pixel.h, pixel.v);
  }
  canvas.PenSize(1, 1);
}

void DrawLabel(Canvas& canvas, const MapView& view, const MapLabel& label, int layerColour, int lineHeight,
               const MapDrawOptions& options) {
  // Range 0 sets no limit. A label of range 50 is drawn while the view's label range is at most 50
  // and left out at 51.
  if (label.range != 0 && label.range < view.labelRange()) return;
  Point at;
  if (!MapToPixel(view, label.x, label.y, at)) return;
  const int colourIndex = label.kind & kLabelColourMask;
  const int textColour = colourIndex == 1 ? layerColour : colourIndex;
  const std::string& name = label.name;
  if (!name.empty() && name[0] == '#') {
    if (!options.mapLabels) return;
    int bearing = 0;
    // Reads up to three digits and skips other characters, so "#045" gives 45.
    for (std::size_t i = 1; i < 4 && i < name.size(); ++i) {
      if (name[i] >= '0' && name[i] <= '9') bearing = bearing * 10 + (name[i] - '0');
    }
    // Turns a bearing, clockwise from north, into an angle counted anticlockwise from the east: 60
    // becomes 30, and 135 becomes -45, then 315.
    int angle = 90 - bearing;
    if (angle < 0) angle += 360;
    const double slope = std::clamp(std::tan(angle * kPi / 180.0), -kSlopeLimit, kSlopeLimit);
    std::string text = name.size() > 4 ? name.substr(4, kAngledTextLimit) : std::string();
    text = TrimRight(text);
    canvas.ForeColourRgb(MapPaletteColour(textColour));
    int dx = 0;
    int dy = 0;
    for (char c : text) {
      canvas.MoveTo(at.h + dx, at.v - dy);
      const char one[2] = {c, '\0'};
      canvas.DrawText(one);
      // Flat text advances by character width and takes its height from the total dx, so rounding
      // does not build up: slope 0.577 at dx 20 gives dy 11. Steep text advances by line height
      // instead: at 15 pixels and bearing 27 (slope about 1.96), each character goes 14 up and 7
      // right.
      if (slope > -1 && slope < 1) {
        dx += canvas.CharWidth(c);
        dy = static_cast<int>(dx * slope);
      } else {
        dy += lineHeight - 1;
        dx += static_cast<int>((lineHeight - 1) / slope);
      }
    }
    return;
  }
  if (!name.empty() && name[0] == '$') {
    if (!options.mapSymbols) return;
    if (options.iconsAvailable && name.size() > 1) {
      DrawSymbolIcon(canvas, '/', name[1], {at.h - kSymbolSquare / 2, at.v - kSymbolSquare / 2});
    }
    if (name.size() > 3) {
      const std::string text = name.substr(3);
      canvas.ForeColourRgb(MapPaletteColour(static_cast<unsigned char>(name[2])));
      canvas.MoveTo(at.h - canvas.TextWidth(text) / 2, at.v + kSymbolLabelBaseline);
      DrawMapText(canvas, text, options);
    }
    return;
  }
  if (!options.mapLabels) return;
  canvas.ForeColourRgb(MapPaletteColour(textColour));
  // Without the flag the text ends at the point instead of starting there.
  const int left = (label.kind & kLabelStartsAtPoint) != 0 ? at.h : at.h - canvas.TextWidth(name);
  canvas.MoveTo(left, at.v);
  DrawMapText(canvas, name, options);
}

void DrawLabels(Canvas& canvas, const MapView& view, const std::vector<MapLabel>& labels, int layerColour,
                const MapDrawOptions& options) {
  if (!options.mapLabels && !options.mapSymbols) return;
  // The line height is measured once from the current font, so the text size must be set before
  // this call.
  const FontMetrics m = canvas.GetFontMetrics();
  const int lineHeight = m.ascent + m.descent;
  for (const MapLabel& label : labels) {
    if (!view.ShownStrictlyContains(label.x, label.y)) continue;
    DrawLabel(canvas, view, label, layerColour, lineHeight, options);
  }
}

void DrawMapLayers(Canvas& canvas, MapView& view, const MapData& map, const MapDrawOptions& options,
                   const GlobalMapLayers& global) {
  // The scales come first because every layer below projects through them.
  view.ComputeScales();
  view.KeepScalesAtLeastOne();
  canvas.EraseRect(view.content());
  if (global.vectors != nullptr) DrawVectors(canvas, view, *global.vectors, options);
  DrawVectors(canvas, view, map.points, options);
  // The alerted counties go over the map's own polygons: the shipped maps
  // fill their land, which would hide a county filled beneath it.
  if (global.alertAreas != nullptr) {
    for (const AlertAreaLayer& area : *global.alertAreas) {
      if (area.points != nullptr) DrawAlertArea(canvas, view, *area.points, area.alertType);
    }
  }
  canvas.TextSize(kDefaultMapFontSize);
  canvas.ForeColour(WindowTextColour(options));
  // A label size below 5 falls back to the default of 14.
  canvas.TextSize(options.labelFontSize < 5 ? kDefaultMapFontSize : options.labelFontSize);
  DrawLabels(canvas, view, map.labels, options.mapLabelColour, options);
  if (global.labels != nullptr) DrawLabels(canvas, view, *global.labels, options.globalLabelColour, options);
  canvas.ForeColour(WindowTextColour(options));
}

void DisplayMapBoundaries(Canvas& canvas, const MapView& view, const MapCatalogue& catalogue) {
  const Rgb fore = canvas.foreColour();
  canvas.PenSize(1, 1);
  for (const MapInfo& m : catalogue.maps) {
    if (m.type == 0 || !m.hasBounds) continue;
    canvas.ForeColour(BoundaryColourForType(m.type));
    Point nw, ne, se, sw;
    const bool a = MapToPixel(view, m.west, m.north, nw);
    const bool b = MapToPixel(view, m.east, m.north, ne);
    const bool c = MapToPixel(view, m.east, m.south, se);
    const bool d = MapToPixel(view, m.west, m.south, sw);
    // An edge needs both of its corners, so one corner beyond the pixel limit costs its two edges
    // and leaves the others.
    auto line = [&](bool ok1, Point p, bool ok2, Point q) {
      if (!ok1 || !ok2) return;
      canvas.MoveTo(p.h, p.v);
      canvas.LineTo(q.h, q.v);
    };
    line(a, nw, b, ne);
    line(b, ne, c, se);
    line(c, se, d, sw);
    line(d, sw, a, nw);
    if (a && c) {
      const int width = canvas.TextWidth(m.fileName);
      // The name is drawn only when narrower than the box. With corners at 100 and 200 and a width
      // of 60, it starts at 120.
      if (width < se.h - nw.h) {
        canvas.MoveTo((nw.h + se.h) / 2 - width / 2, (nw.v + se.v) / 2);
        canvas.DrawText(m.fileName);
      }
    }
  }
  canvas.ForeColourRgb(fore);
}

}  // namespace korvane
