/*
 * Draws the weather glyphs as lines and ovals from their icon numbers, in the canvas's current
 * colour. DrawWeatherGlyph rejects numbers outside the glyph range, then scales a 32-unit design
 * grid to the requested size. Compass numbers become a dial with a pointer; the others take
 * seven-segment strokes from SegmentsOf or shapes of their own from the closing switch. Each path
 * that draws leaves the pen at size 1.
 */
#include "ui/weather/weather_glyphs.hpp"

#include <cmath>
#include <numbers>

namespace korvane {

namespace {

// Segment bits: a top, b top right, c bottom right, d bottom, e bottom
// left, f top left, g middle.
enum Segment : int { kA = 1, kB = 2, kC = 4, kD = 8, kE = 16, kF = 32, kG = 64 };

// Returns the segments to light as a bit mask: 20001 gives kB | kC, which is 6. Zero means no
// segments, either because the glyph is blank, as for the space 20012, or because DrawWeatherGlyph
// has separate strokes for it.
int SegmentsOf(int number) {
  constexpr int kDigits[10] = {
      kA | kB | kC | kD | kE | kF, kB | kC,           kA | kB | kG | kE | kD, kA | kB | kG | kC | kD,
      kF | kG | kB | kC,           kA | kF | kG | kC | kD, kA | kF | kG | kE | kD | kC, kA | kB | kC,
      kA | kB | kC | kD | kE | kF | kG, kA | kB | kC | kD | kF | kG};
  if (number >= 20000 && number <= 20009) return kDigits[number - 20000];
  switch (number) {
    case 20010: return kG;                       // "-"
    case 20013: return kA | kF | kE | kG;        // "F"
    case 20015: return kF | kE | kB | kC | kG;   // "H"
    case 20016: return kF | kE | kD;             // "L"
    case 20019:                                  // "p"
    case 20021: return kA | kB | kG | kF | kE;   // "P"
    case 20022: return kF | kE | kG | kC;        // "h"
    case 20023: return kE | kG;                  // "r"
    default: return 0;
  }
}

void Stroke(Canvas& c, int h1, int v1, int h2, int v2) {
  c.MoveTo(h1, v1);
  c.LineTo(h2, v2);
}

}  // namespace

bool DrawWeatherGlyph(Canvas& canvas, int number, Point at, int size) {
  // Returns before touching the canvas, so false means nothing was drawn and the pen is unchanged.
  if (number < kFirstWeatherGlyphIcon || number > kLastWeatherGlyphIcon) return false;
  // Size 32 maps a unit to one pixel. At size 16 a unit is half a pixel and offsets are truncated,
  // so x(7) lands 3 pixels from the left.
  const double unit = size / 32.0;
  auto x = [&](double v) { return at.h + static_cast<int>(v * unit); };
  auto y = [&](double v) { return at.v + static_cast<int>(v * unit); };
  // The lower bound matters below size 16, where two units truncate to 0 pixels.
  canvas.PenSize(std::max(1, static_cast<int>(2 * unit)), std::max(1, static_cast<int>(2 * unit)));
  if (number >= 20100 && number <= 20115) {
    // A dial with a pointer from its centre, north up.
    canvas.PenSize(1, 1);
    canvas.FrameOval(Rect{.top = y(3), .left = x(3), .bottom = y(29), .right = x(29)});
    // Sixteen directions of 22.5 degrees: 20104 gives 90 degrees, with the pointer tip at (28,
    // 16), just inside the ring.
    const double radians = (number - 20100) * 22.5 * std::numbers::pi / 180.0;
    canvas.PenSize(std::max(1, static_cast<int>(2 * unit)), std::max(1, static_cast<int>(2 * unit)));
    Stroke(canvas, x(16), y(16), x(16 + 12 * std::sin(radians)), y(16 - 12 * std::cos(radians)));
    // This branch returns early and so must reset the pen itself.
    canvas.PenSize(1, 1);
    return true;
  }
  // The strokes keep to the left half of the cell, so glyphs placed half a size apart don't run
  // into each other.
  const double left = 2, right = 12, top = 4, middle = 16, bottom = 28;
  const int segments = SegmentsOf(number);
  if ((segments & kA) != 0) Stroke(canvas, x(left), y(top), x(right), y(top));
  if ((segments & kB) != 0) Stroke(canvas, x(right), y(top), x(right), y(middle));
  if ((segments & kC) != 0) Stroke(canvas, x(right), y(middle), x(right), y(bottom));
  if ((segments & kD) != 0) Stroke(canvas, x(left), y(bottom), x(right), y(bottom));
  if ((segments & kE) != 0) Stroke(canvas, x(left), y(middle), x(left), y(bottom));
  if ((segments & kF) != 0) Stroke(canvas, x(left), y(top), x(left), y(middle));
  if ((segments & kG) != 0) Stroke(canvas, x(left), y(middle), x(right), y(middle));
  // The numbers with strokes here have no segments in SegmentsOf, so the two sets of shapes don't
  // mix.
  switch (number) {
    case 20011:  // the degree sign: a small ring at the top
      // A thin pen keeps this small ring open in the middle.
      canvas.PenSize(1, 1);
      canvas.FrameOval(Rect{.top = y(3), .left = x(3), .bottom = y(10), .right = x(10)});
      break;
    case 20014: Stroke(canvas, x(6), y(27), x(7), y(27)); break;  // "."
    case 20017:                                                    // "T"
      Stroke(canvas, x(left), y(top), x(right), y(top));
      Stroke(canvas, x(7), y(top), x(7), y(bottom));
      break;
    case 20018:  // "i"
      Stroke(canvas, x(7), y(18), x(7), y(bottom));
      Stroke(canvas, x(7), y(12), x(7), y(13));
      break;
    case 20030: Stroke(canvas, x(3), y(10), x(11), y(16)); Stroke(canvas, x(11), y(16), x(3), y(22)); break;
    case 20031: Stroke(canvas, x(11), y(10), x(3), y(16)); Stroke(canvas, x(3), y(16), x(11), y(22)); break;
    case 20032: Stroke(canvas, x(3), y(13), x(11), y(13)); Stroke(canvas, x(3), y(19), x(11), y(19)); break;
    case 20119: Stroke(canvas, x(left), y(top), x(right), y(bottom)); Stroke(canvas, x(right), y(top), x(left), y(bottom)); break;
    // Glyphs finished by their segments end here, as do numbers in range without a shape, which
    // draw nothing yet still return true.
    default: break;
  }
  canvas.PenSize(1, 1);
  return true;
}

}  // namespace korvane
