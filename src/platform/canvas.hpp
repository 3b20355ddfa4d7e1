// The drawing interface every window draws through.
//
// A Canvas has a pen (position, size, mode), a text state (font, size, face)
// and a foreground and background colour. Coordinates are pixels of the
// window's content, y growing downward; text is drawn with its baseline at
// the pen, and the pen then moves right by the text's width. The Qt layer
// realises it on QPainter; tests use a recording canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/palette.hpp"

namespace korvane {

struct Point {
  int h = 0;  // horizontal, pixels from the left
  int v = 0;  // vertical, pixels from the top
  bool operator==(const Point&) const = default;
};

// A rectangle is built with its edges named, in this order:
//   Rect{.top = 0, .left = 0, .bottom = 300, .right = 400}
// (edges left out are 0). The leading tag takes neither a number nor empty
// braces, so the positional form Rect{0, 0, 300, 400}, where two edges could
// change places unseen, does not compile; nor do names out of order.
struct EdgesByName {
  explicit EdgesByName() = default;
  bool operator==(const EdgesByName&) const = default;
};

struct Rect {
  [[no_unique_address]] EdgesByName byName{};
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool Contains(Point p) const { return p.h >= left && p.h < right && p.v >= top && p.v < bottom; }
  bool operator==(const Rect&) const = default;
};

enum class PenMode { Copy, Invert };

// Text face bits.
enum TextFace : int { kFacePlain = 0, kFaceBold = 1, kFaceItalic = 2, kFaceUnderline = 4 };

struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int leading = 0;
  bool operator==(const FontMetrics&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Pen.
  virtual void MoveTo(int h, int v) = 0;
  virtual void LineTo(int h, int v) = 0;
  void LineBy(int dh, int dv) {
    const Point p = PenPosition();
    LineTo(p.h + dh, p.v + dv);
  }
  virtual Point PenPosition() const = 0;
  virtual void PenSize(int width, int height) = 0;
  virtual void SetPenMode(PenMode mode) = 0;

  // Text.
  virtual void TextFont(std::string_view family) = 0;
  virtual void TextSize(int pixels) = 0;
  virtual void TextFace(int face) = 0;
  virtual void DrawText(std::string_view text) = 0;  // at the pen; pen moves right
  virtual int TextWidth(std::string_view text) = 0;
  virtual int CharWidth(char c) { return TextWidth(std::string_view(&c, 1)); }
  virtual FontMetrics GetFontMetrics() = 0;
  // The box is filled white and the text drawn left-aligned 3 pixels inside
  // its left edge, its bottom 3 pixels above the box's bottom.
  void TextBox(std::string_view text, const Rect& box) {
    const Rgb fore = foreColour_;
    ForeColourRgb(kBrushWhite);
    PaintRect(box);
    ForeColourRgb(fore);
    const FontMetrics m = GetFontMetrics();
    MoveTo(box.left + 3, box.bottom - 3 - m.descent);
    DrawText(text);
  }

  // Colours.
  void ForeColour(int paletteIndex) { ForeColourRgb(TextPaletteColour(paletteIndex)); }
  virtual void ForeColourRgb(Rgb colour) { foreColour_ = colour; }
  virtual void BackColourRgb(Rgb colour) { backColour_ = colour; }
  Rgb foreColour() const { return foreColour_; }
  Rgb backColour() const { return backColour_; }

  // Shapes: frame (outline in the pen), paint (fill in the foreground),
  // erase (fill in the background), invert.
  virtual void FrameRect(const Rect& r) = 0;
  virtual void PaintRect(const Rect& r) = 0;
  virtual void EraseRect(const Rect& r) = 0;
  virtual void InvertRect(const Rect& r) = 0;
  virtual void FrameOval(const Rect& r) = 0;
  virtual void PaintOval(const Rect& r) = 0;
  virtual void PaintPolygon(const std::vector<Point>& points) = 0;
  virtual void SetPixel(int h, int v) = 0;

  // Clipping: to a rectangle, and back to the whole window.
  virtual void ClipRect(const Rect& r) = 0;
  virtual void ClipNone() = 0;

  // The drawing origin: content point (0,0) is drawn at (-h, -v).
  virtual void SetOrigin(int h, int v) = 0;

  // Icons: icon number n at a point, 16 or 32 pixels.
  virtual void DrawIcon(int number, Point at, int size) = 0;

  // A small picture that looks the same wherever it is drawn: `key` names
  // it (one key, one picture, whatever the canvas state), and it covers the
  // `size` x `size` square from `topLeft`. `draw(canvas, at)` draws it with
  // its top-left at `at`, setting every colour it uses. A canvas may draw it
  // once into an image and copy that image from then on (a map of many
  // stations draws few distinct symbols); by default it is drawn each time.
  virtual void DrawStamp(std::uint64_t key, Point topLeft, int size,
                         const std::function<void(Canvas&, Point)>& draw) {
    static_cast<void>(key);
    static_cast<void>(size);
    draw(*this, topLeft);
  }

 protected:
  Rgb foreColour_{};
  Rgb backColour_{255, 255, 255};
};

}  // namespace korvane
