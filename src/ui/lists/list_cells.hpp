// Drawing a list line's texts in its columns: each text starts a little
// right of its column's edge and is clipped short of the next edge, so a
// long value never runs into the next column.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "ui/lists/list_columns.hpp"

namespace korvane {

inline constexpr int kCellInset = 2;  // the text starts this far right of its column's edge
inline constexpr int kCellGap = 4;    // and stops this far left of the next edge

// Column i shows cells[i], its base line `baselineUp` pixels above the band's bottom.
void DrawColumnCells(Canvas& canvas, const ListColumns& columns, const Rect& band, const std::vector<std::string>& cells,
                     int baselineUp);

}  // namespace korvane
