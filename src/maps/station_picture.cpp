/*
 * Reduces a run of drawing calls to one 64-bit hash and can pass the calls on to a real canvas at
 * the same time. Pen, mode and colour setters only record state; a visible mark goes through
 * Drawn, which mixes that state in, and then adds its own operation code and geometry. Text
 * settings and measuring reach the target even in MeasureOnly, because labels are placed by
 * measured widths.
 */
#include "maps/station_picture.hpp"

namespace korvane {

namespace {
constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// The code is mixed in before the geometry, so a framed and a painted rectangle with the same
// edges give different hashes.
enum Op : int { kLine = 1, kText, kFrame, kPaint, kErase, kInvert, kFrameOval, kPaintOval, kPolygon, kPixel, kIcon };

// Going through uint32 stops sign extension: -1 becomes 0xFFFFFFFF and leaves the upper half free
// for the value packed beside it.
std::uint64_t Bits(int value) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)); }
std::uint64_t ColourBits(Rgb c) { return (Bits(c.red) << 16) | (Bits(c.green) << 8) | Bits(c.blue); }
}  // namespace

// Starts from the target's colours and pen position, so a mark made before any setter call is
// hashed with the state it would be drawn in.
PictureCanvas::PictureCanvas(Canvas& target, PictureForwarding forwarding)
    : target_(target), forwarding_(forwarding), hash_(kFnvOffset) {
  foreColour_ = target.foreColour();
  backColour_ = target.backColour();
  pen_ = target.PenPosition();
}

void PictureCanvas::Restart() {
  hash_ = kFnvOffset;
  drew_ = false;
}

// Takes the value a byte at a time from the low end, xor before multiply as in FNV-1a. The result
// depends on order, so the same marks drawn in another sequence give another hash.
void PictureCanvas::Mix(std::uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    hash_ ^= (value >> (8 * i)) & 0xFF;
    hash_ *= kFnvPrime;
  }
}

void PictureCanvas::Drawn() {
  drew_ = true;
  Mix(ColourBits(foreColour_));
  Mix((Bits(penWidth_) << 32) | (Bits(penHeight_) << 8) | Bits(penMode_));
}

void PictureCanvas::MixRect(int op, const Rect& r) {
  Drawn();
  Mix(Bits(op));
  Mix((Bits(r.top) << 32) | Bits(r.left));
  Mix((Bits(r.bottom) << 32) | Bits(r.right));
}

void PictureCanvas::MoveTo(int h, int v) {
  pen_ = {h, v};
  if (drawing()) target_.MoveTo(h, v);
}

void PictureCanvas::LineTo(int h, int v) {
  Drawn();
  Mix(Bits(kLine));
  // MoveTo mixes nothing in, so the start of the line enters the hash here, from pen_. A move with
  // no mark after it leaves the fingerprint alone.
  Mix((Bits(pen_.h) << 32) | Bits(pen_.v));
  Mix((Bits(h) << 32) | Bits(v));
  pen_ = {h, v};
  if (drawing()) target_.LineTo(h, v);
}

void PictureCanvas::PenSize(int width, int height) {
  penWidth_ = width;
  penHeight_ = height;
  if (drawing()) target_.PenSize(width, height);
}

void PictureCanvas::SetPenMode(PenMode mode) {
  penMode_ = mode == PenMode::Invert ? 1 : 0;
  if (drawing()) target_.SetPenMode(mode);
}

void PictureCanvas::TextFont(std::string_view family) {
  target_.TextFont(family);  // measuring needs the font in force
}

void PictureCanvas::TextSize(int pixels) {
  textSize_ = pixels;
  target_.TextSize(pixels);
}

void PictureCanvas::TextFace(int face) {
  textFace_ = face;
  target_.TextFace(face);
}

void PictureCanvas::DrawText(std::string_view text) {
  Drawn();
  Mix(Bits(kText));
  Mix((Bits(pen_.h) << 32) | Bits(pen_.v));
  Mix((Bits(textSize_) << 32) | Bits(textFace_));
  for (char c : text) Mix(static_cast<unsigned char>(c));
  if (drawing()) target_.DrawText(text);
  // The pen advances by the measured width even when nothing is drawn, so text or a line that
  // follows is hashed from the same place in both forwarding modes.
  pen_.h += target_.TextWidth(text);
}

void PictureCanvas::ForeColourRgb(Rgb colour) {
  Canvas::ForeColourRgb(colour);
  if (drawing()) target_.ForeColourRgb(colour);
}

void PictureCanvas::BackColourRgb(Rgb colour) {
  Canvas::BackColourRgb(colour);
  if (drawing()) target_.BackColourRgb(colour);
}

void PictureCanvas::FrameRect(const Rect& r) {
  MixRect(kFrame, r);
  if (drawing()) target_.FrameRect(r);
}
void PictureCanvas::PaintRect(const Rect& r) {
  MixRect(kPaint, r);
  if (drawing()) target_.PaintRect(r);
}
void PictureCanvas::EraseRect(const Rect& r) {
  MixRect(kErase, r);
  if (drawing()) target_.EraseRect(r);
}
void PictureCanvas::InvertRect(const Rect& r) {
  MixRect(kInvert, r);
  if (drawing()) target_.InvertRect(r);
}
void PictureCanvas::FrameOval(const Rect& r) {
  MixRect(kFrameOval, r);
  if (drawing()) target_.FrameOval(r);
}
void PictureCanvas::PaintOval(const Rect& r) {
  MixRect(kPaintOval, r);
  if (drawing()) target_.PaintOval(r);
}

void PictureCanvas::PaintPolygon(const std::vector<Point>& points) {
  Drawn();
  Mix(Bits(kPolygon));
  for (const Point& p : points) Mix((Bits(p.h) << 32) | Bits(p.v));
  if (drawing()) target_.PaintPolygon(points);
}

void PictureCanvas::SetPixel(int h, int v) {
  Drawn();
  Mix(Bits(kPixel));
  Mix((Bits(h) << 32) | Bits(v));
  if (drawing()) target_.SetPixel(h, v);
}

// Clipping and the origin shape what the marks look like but are the same
// for every station of a window; they pass through without counting.
void PictureCanvas::ClipRect(const Rect& r) {
  if (drawing()) target_.ClipRect(r);
}
void PictureCanvas::ClipNone() {
  if (drawing()) target_.ClipNone();
}
void PictureCanvas::SetOrigin(int h, int v) {
  if (drawing()) target_.SetOrigin(h, v);
}

void PictureCanvas::DrawIcon(int number, Point at, int size) {
  Drawn();
  Mix(Bits(kIcon));
  Mix(Bits(number));
  Mix((Bits(at.h) << 32) | Bits(at.v));
  Mix(Bits(size));
  if (drawing()) target_.DrawIcon(number, at, size);
}

}  // namespace korvane
