// The colours of map drawing: the 32-entry map palette (a colour value of 32
// or more is a character standing for an entry) and the fill colours that a
// polygon's closing style chooses.
#pragma once

#include <cstdint>

#include "platform/palette.hpp"

namespace korvane {

inline constexpr int kMapPaletteSize = 32;

// The palette entry a colour value names: values below 32 directly, larger
// values as characters ("0" 16, "1"-"9" 1-9, "A"-"E" 10-14, "N" and "O" 0);
// anything outside the table counts as 0.
int MapPaletteIndex(int value);
Rgb MapPaletteColour(int value);

// Fill of a closing polygon style: 130 #ff8080, 131 #ffff80, 132 #80ff80,
// 133 #8080ff, 134 #80ffff, 135 #ff80ff, 136 #ffffff, anything else #cfcfcf.
Rgb PolygonFillColour(int closingStyle);

}  // namespace korvane
