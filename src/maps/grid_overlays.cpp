/*
 * Draws grids and chart outlines over a map window, straight onto its canvas. Positions stay in
 * map units, 360,000 to a degree with y growing southward, until the view turns them into pixels
 * just before drawing. The view's scale decides the detail, such as how fine the cells are and
 * whether names fit. The functions keep no state between calls, but they change the canvas's pen
 * and leave the colour black after drawing, so a caller that needs another colour sets it
 * afterwards.
 */
#include "maps/grid_overlays.hpp"

#include <algorithm>
#include <string>

#include "maps/coordinate_texts.hpp"

namespace korvane {

namespace {

constexpr int kGreen = 5;
constexpr int kRed = 3;
constexpr int kCyan = 4;
constexpr int kBlue = 6;
constexpr int kMagenta = 2;
constexpr int kBlack = 0;
constexpr int kNamesApart = 51;
constexpr std::int32_t kWorldSquare = 5400000;
constexpr std::int32_t kCapCell = 90000;      // 15 arc-minutes
constexpr std::int32_t kCapHalfCell = 45000;  // 7.5 arc-minutes

struct GridLevel {
  std::int32_t width;
  std::int32_t height;
  int colour;
  std::size_t characters;
};

// In degrees the cells are 20 by 10 at level 2 and 2 by 1 at level 4; any other level gets 5 by
// 2.5 arc-minutes. The last value is how many leading characters of the square's name are kept.
GridLevel LevelCells(int level) {
  switch (level) {
    case 2: return {7200000, 3600000, kGreen, 2};
    case 4: return {720000, 360000, kRed, 4};
    default: return {30000, 15000, kCyan, 6};
  }
}

void Line(Canvas& canvas, const MapView& view, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const Point a = MapToPixelUnchecked(view, x1, y1);
  const Point b = MapToPixelUnchecked(view, x2, y2);
  canvas.MoveTo(a.h, a.v);
  canvas.LineTo(b.h, b.v);
}

// A text whose baseline is at the position's pixel, starting 3 pixels per
// character left of it.
void CentredName(Canvas& canvas, const MapView& view, std::int32_t x, std::int32_t y, std::string_view name) {
  const Point p = MapToPixelUnchecked(view, x, y);
  canvas.MoveTo(p.h - 3 * static_cast<int>(name.size()), p.v);
  canvas.DrawText(name);
}

// Integer division truncates toward zero, so these two are a true floor and ceiling only for v of
// 0 or more. With a step of 90,000, the value 100,000 goes down to 90,000 and up to 180,000.
std::int32_t RoundDown(std::int32_t v, std::int32_t step) { return v / step * step; }
std::int32_t RoundUp(std::int32_t v, std::int32_t step) { return (v + step - 1) / step * step; }

std::int32_t ChartX(double westDegrees) { return XFromLongitude(-westDegrees); }
std::int32_t ChartY(double northDegrees) { return YFromLatitude(northDegrees); }

}  // namespace

// The shown width picks the level: more than 10,000,000 units (about 27.8 degrees) gives the
// coarsest, while exactly 1,000,000 already gives the finest.
int GridSquareLevelFor(const MapView& view) {
  const std::int64_t w = std::int64_t{view.shownRight()} - view.left();
  if (w > 10000000) return 2;
  if (w > 1000000) return 4;
  return 6;
}

void DrawGridSquares(Canvas& canvas, const MapView& view, int level, int textColour) {
  if (level == 0) level = GridSquareLevelFor(view);
  const GridLevel cells = LevelCells(level);
  const std::int32_t left = view.left();
  const std::int32_t right = view.shownRight();
  const std::int32_t top = view.top();
  const std::int32_t bottom = view.shownBottom();
  // Rounding down starts at the cell that the left edge cuts, so a partly shown square gets its
  // line and can get its name; the clamp keeps the lines on the map.
  const std::int32_t x0 = std::clamp(RoundDown(left, cells.width), 0, kXMax);
  const std::int32_t x1 = std::clamp(RoundDown(right, cells.width), 0, kXMax);
  const std::int32_t y0 = std::clamp(RoundDown(top, cells.height), 0, kYMax);
  const std::int32_t y1 = std::clamp(RoundDown(bottom, cells.height), 0, kYMax);
  canvas.PenSize(1, 1);
  canvas.ForeColour(cells.colour);
  int lines = 0;
  int lastH = 0;
  int beforeH = 0;
  for (std::int32_t x = x0; x <= x1; x += cells.width) {
    Line(canvas, view, x, top, x, bottom);
    beforeH = lastH;
    lastH = MapToPixelUnchecked(view, x, top).h;
    ++lines;
  }
  for (std::int32_t y = y0; y <= y1; y += cells.height) Line(canvas, view, left, y, right, y);
  canvas.ForeColour(textColour);
  // With fewer than two lines beforeH is still 0 and the difference would not be a cell width.
  // Names need 51 pixels between the last two vertical lines.
  if (lines >= 2 && lastH - beforeH >= kNamesApart) {
    for (std::int32_t x = x0; x <= x1; x += cells.width) {
      for (std::int32_t y = y0; y <= y1; y += cells.height) {
        const std::int32_t cx = x + cells.width / 2;
        const std::int32_t cy = y + cells.height / 2;
        const std::string name = GridSquareText(cx, cy).substr(0, cells.characters);
        CentredName(canvas, view, cx, cy, name);
      }
    }
  }
  canvas.ForeColour(kBlack);
}

// Frames only those 15-degree squares whose north-west and south-east corners both convert to
// pixels; the others are skipped. The colour is set after the loop, so the frames come out in
// whatever pen the caller left.
void DrawWorldGrid(Canvas& canvas, const MapView& view) {
  Point nw;
  Point se;
  for (std::int32_t x = 0; x < kXMax; x += kWorldSquare) {
    for (std::int32_t y = 0; y < kYMax; y += kWorldSquare) {
      if (!MapToPixel(view, x, y, nw) || !MapToPixel(view, x + kWorldSquare, y + kWorldSquare, se)) continue;
      canvas.FrameRect({.top = nw.v, .left = nw.h, .bottom = se.v, .right = se.h});
    }
  }
  canvas.ForeColour(kBlack);
}

void DrawCivilAirPatrolGrid(Canvas& canvas, const MapView& view, WithNames names, int textColour) {
  const std::int32_t left = view.left();
  const std::int32_t right = view.shownRight();
  const std::int32_t top = view.top();
  const std::int32_t bottom = view.shownBottom();
  // Width in pixels of one 15-minute cell, which steers the rest of the grid: lines from 31, names
  // from 51, and from 101 halved steps and quarter letters. At 120 the lines are about 60 pixels
  // apart.
  const int s = MapToPixelUnchecked(view, left + kCapCell, top).h - MapToPixelUnchecked(view, left, top).h;
  const std::int32_t step = s >= 101 ? kCapHalfCell : kCapCell;
  canvas.PenSize(1, 1);
  if (s >= 31) {
    canvas.ForeColour(textColour);
    for (std::int32_t x = RoundUp(left, step); x <= RoundDown(right, step); x += step) Line(canvas, view, x, top, x, bottom);
    for (std::int32_t y = RoundUp(top, step); y <= RoundDown(bottom, step); y += step) Line(canvas, view, left, y, right, y);
  }
  if (names == WithNames::Yes && s >= 51) {
    canvas.ForeColour(textColour);
    for (std::int32_t x = RoundUp(left, kCapCell); x <= RoundDown(right, kCapCell); x += kCapCell) {
      for (std::int32_t y = RoundUp(top, kCapCell); y <= RoundDown(bottom, kCapCell); y += kCapCell) {
        const std::int32_t cx = x + kCapHalfCell;
        const std::int32_t cy = y + kCapHalfCell;
        CentredName(canvas, view, cx, cy, CapGridName(-LongitudeFromX(cx), LatitudeFromY(cy)));
        if (s >= 101) {
          const std::int32_t q = kCapHalfCell / 2;
          const char* quarter[4] = {"A", "B", "C", "D"};
          // With q = 22,500 the quarter centres lie 22,500 and 67,500 units from the cell's
          // north-west corner on each axis; A and B are the northern pair, C and D the southern.
          const std::int32_t qx[4] = {x + q, x + kCapHalfCell + q, x + q, x + kCapHalfCell + q};
          const std::int32_t qy[4] = {y + q, y + q, y + kCapHalfCell + q, y + kCapHalfCell + q};
          for (int i = 0; i < 4; ++i) {
            const Point p = MapToPixelUnchecked(view, qx[i], qy[i]);
            canvas.MoveTo(p.h, p.v);
            canvas.DrawText(quarter[i]);
          }
        }
      }
    }
  }
  canvas.ForeColour(kMagenta);
  const Rect& content = view.content();
  const auto near = [](const Point& p, int width, int height) {
    return p.h > -999 && p.h < width + 1000 && p.v > -999 && p.v < height + 1000;
  };
  for (const SectionalChart& chart : SectionalCharts()) {
    const Point nw = MapToPixelUnchecked(view, ChartX(chart.west), ChartY(chart.north));
    const Point ne = MapToPixelUnchecked(view, ChartX(chart.east), ChartY(chart.north));
    const Point se = MapToPixelUnchecked(view, ChartX(chart.east), ChartY(chart.south));
    const Point sw = MapToPixelUnchecked(view, ChartX(chart.west), ChartY(chart.south));
    const int w = content.right;
    const int h = content.bottom;
    // One corner about 1,000 pixels or more outside the content area drops the whole chart,
    // outline and label.
    if (!near(nw, w, h) || !near(ne, w, h) || !near(se, w, h) || !near(sw, w, h)) continue;
    canvas.MoveTo(nw.h, nw.v);
    canvas.LineTo(ne.h, ne.v);
    canvas.LineTo(se.h, se.v);
    canvas.LineTo(sw.h, sw.v);
    canvas.LineTo(nw.h, nw.v);
    const int width = ne.h - nw.h;
    const char* label = width >= 126 ? chart.longName : width >= 31 ? chart.shortName : nullptr;
    if (label != nullptr) {
      canvas.MoveTo((nw.h + se.h) / 2, (nw.v + se.v) / 2 - 3);
      canvas.DrawText(label);
    }
  }
  canvas.ForeColour(kBlack);
}

// Outlines the square that the text names and returns its centre in map units, with or without the
// label. Text that yields no edges returns nullopt before the canvas is touched.
std::optional<InternalPoint> ShowGridSquare(Canvas& canvas, const MapView& view, std::string_view text,
                                            bool withLabel) {
  const auto edges = GridSquareEdges(text);
  if (!edges) return std::nullopt;
  canvas.PenSize(1, 1);
  canvas.ForeColour(kBlue);
  Line(canvas, view, edges->west, edges->north, edges->east, edges->north);
  Line(canvas, view, edges->east, edges->north, edges->east, edges->south);
  Line(canvas, view, edges->east, edges->south, edges->west, edges->south);
  Line(canvas, view, edges->west, edges->south, edges->west, edges->north);
  canvas.ForeColour(kBlack);
  const InternalPoint centre{static_cast<std::int32_t>((std::int64_t{edges->west} + edges->east) / 2),
                             static_cast<std::int32_t>((std::int64_t{edges->south} + edges->north) / 2)};
  if (withLabel) {
    const Point p = MapToPixelUnchecked(view, centre.x, centre.y);
    canvas.MoveTo(p.h - canvas.TextWidth(text) / 2, p.v);
    canvas.DrawText(text);
  }
  return centre;
}

}  // namespace korvane
