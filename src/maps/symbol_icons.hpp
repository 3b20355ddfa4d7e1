// Korvane's own APRS symbol icons, drawn with the canvas's shapes: one icon
// for every symbol code of the primary ("/") and alternate ("\") tables, and
// overlay characters on top. Common symbols have their own shape and colour;
// every other code shows its character in the table's frame.
#pragma once

#include "platform/canvas.hpp"

namespace korvane {

inline constexpr int kSymbolSquare = 16;
inline constexpr int kPrimaryIconBase = 1000;
inline constexpr int kAlternateIconBase = 1128;
inline constexpr int kOverlayIconBase = 2000;
inline constexpr int kBalloonPeakIcon = 960;

// The icon number of a symbol: 1000 + code for the primary table, 1128 +
// code for the alternate table or an overlay (a letter or digit as table),
// 1128 when the value falls outside 0..255.
int MapSymbolIconNumber(char table, char code);

// True when the table character is an overlay (a letter or digit).
bool IsOverlayTable(char table);

// Draws the symbol in the 16 x 16 square whose top-left is `topLeft`, and
// the overlay character when the table is one.
void DrawSymbolIcon(Canvas& canvas, char table, char code, Point topLeft);

// The highest point of a balloon's track.
void DrawBalloonPeak(Canvas& canvas, Point topLeft);

}  // namespace korvane
