// Drawing in map coordinates on a map view, for the parts that mark things
// on maps (airports, labels, counties, direction finding): lines, ovals and
// rectangles between positions, circles of a pixel radius, texts at a
// position, and short lines from a position by a pixel offset. Nothing is
// drawn when the start position is not visible.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "maps/map_records.hpp"
#include "maps/map_view.hpp"
#include "platform/canvas.hpp"

namespace korvane {

enum class TextAlign { Left, Centre, Right };

struct OverlayPen {
  int size = 1;
  int colour = -1;  // 8-colour palette; -1 keeps the current colour
};

bool DrawMapLine(Canvas& canvas, const MapView& view, InternalPoint from, InternalPoint to, OverlayPen pen = {});
bool DrawMapOval(Canvas& canvas, const MapView& view, InternalPoint corner1, InternalPoint corner2, OverlayPen pen = {});
bool DrawMapRect(Canvas& canvas, const MapView& view, InternalPoint corner1, InternalPoint corner2, OverlayPen pen = {});
bool DrawMapCircle(Canvas& canvas, const MapView& view, InternalPoint centre, int radiusPixels, OverlayPen pen = {});
bool DrawMapText(Canvas& canvas, const MapView& view, InternalPoint at, std::string_view text, TextAlign align,
                 OverlayPen pen = {});
// A line from a position by a pixel offset; the style picks the pen: 4-6 two
// pixels, 7-9 three pixels, -2 one pixel red, -1 one pixel blue, any other
// one pixel in the current colour.
bool DrawMapLineBy(Canvas& canvas, const MapView& view, InternalPoint from, Point offset, int style);

// The global vector layer's second pass: the same lines one pixel right and
// one down, lines only (style 2 three pixels wide, style 1 two, others one).
void DrawVectorsShadow(Canvas& canvas, const MapView& view, const std::vector<MapPoint>& points);

// A weather-alert county outline: polygons filled in the alert type's colour
// (1 #ffff80, 2 #ff8000, 3 #ff8080, 4 #8080ff, 5 #ff80ff, others the closing
// style's colour), lines as DrawVectors draws them; points more than 2999
// pixels outside the window are skipped without lifting the pen.
void DrawAlertArea(Canvas& canvas, const MapView& view, const std::vector<MapPoint>& points, int alertType);
Rgb AlertFillColour(int alertType, int closingStyle);

}  // namespace korvane
