// The weather display's glyph icons (20000 to 20032, 20119) and its sixteen
// direction icons (20100 to 20115), drawn with lines in the style of a
// liquid-crystal display: seven segments for the digits and letters, a
// dial with a pointer for a direction.
#pragma once

#include "platform/canvas.hpp"

namespace korvane {

inline constexpr int kFirstWeatherGlyphIcon = 20000;
inline constexpr int kLastWeatherGlyphIcon = 20119;

// Draws icon `number` in the square of `size` pixels at `at`; false for a
// number that is no weather glyph (the caller draws it as it draws other
// icons). The icons without an image (20099) draw nothing.
bool DrawWeatherGlyph(Canvas& canvas, int number, Point at, int size);

}  // namespace korvane
