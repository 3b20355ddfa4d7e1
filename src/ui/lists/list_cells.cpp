/*
 * Draws a list line's texts left to right, one column at a time, and removes the clip after the
 * last.
 */
#include "ui/lists/list_cells.hpp"

#include <algorithm>

namespace korvane {

void DrawColumnCells(Canvas& canvas, const ListColumns& columns, const Rect& band, const std::vector<std::string>& cells,
                     int baselineUp) {
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const int left = columns.edge(static_cast<int>(c));
    const int right = columns.edge(static_cast<int>(c) + 1);
    // A column narrower than the gap gets an empty rectangle, not an inverted one.
    canvas.ClipRect(
        Rect{.top = band.top, .left = left, .bottom = band.bottom, .right = std::max(left, right - kCellGap)});
    canvas.MoveTo(left + kCellInset, band.bottom - baselineUp);
    canvas.DrawText(cells[c]);
  }
  canvas.ClipNone();
}

}  // namespace korvane
