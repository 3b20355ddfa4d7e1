#include "qt/qt_canvas.hpp"

#include "maps/symbol_icons.hpp"
#include "qt/qt_text.hpp"
#include "ui/weather/weather_glyphs.hpp"
#include "ui/program_icons.hpp"

#include <QFontMetrics>
#include <QPolygon>

namespace korvane {
namespace {
QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }
QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// What a stamp's drawing starts from: far outside any picture, a width and
// a colour no drawing uses.
constexpr Point kUntouchedPen{-30000, -30000};
constexpr int kUntouchedPenWidth = 97;
constexpr Rgb kUntouchedColour{1, 2, 3};
}  // namespace

QtCanvas::QtCanvas(QPaintDevice& device, StampCache* stamps) : painter_(&device), stamps_(stamps) {
  font_.setFamily(QStringLiteral("DejaVu Sans"));
  font_.setPixelSize(12);
  ApplyFont();
  ApplyPen();
}

void QtCanvas::ApplyPen() {
  // A map sets the same colour and width for station after station: the
  // painter's pen is rebuilt only when one of them changed.
  if (penApplied_ && appliedColour_ == foreColour_ && appliedWidth_ == penWidth_ && appliedMode_ == mode_) return;
  penApplied_ = true;
  appliedColour_ = foreColour_;
  appliedWidth_ = penWidth_;
  appliedMode_ = mode_;
  QPen pen(ToQColor(mode_ == PenMode::Invert ? kBrushWhite : foreColour_));
  pen.setWidth(penWidth_);
  pen.setCapStyle(Qt::FlatCap);
  painter_.setPen(pen);
  painter_.setCompositionMode(mode_ == PenMode::Invert ? QPainter::RasterOp_SourceXorDestination
                                                       : QPainter::CompositionMode_SourceOver);
}

void QtCanvas::ApplyFont() { painter_.setFont(font_); }

void QtCanvas::MoveTo(int h, int v) { pen_ = {h, v}; }

void QtCanvas::LineTo(int h, int v) {
  painter_.drawLine(pen_.h, pen_.v, h, v);
  pen_ = {h, v};
}

void QtCanvas::PenSize(int width, int height) {
  penWidth_ = std::max(1, std::max(width, height));
  ApplyPen();
}

void QtCanvas::SetPenMode(PenMode mode) {
  mode_ = mode;
  ApplyPen();
}

void QtCanvas::TextFont(std::string_view family) {
  font_.setFamily(TextFromBytes(family));
  ApplyFont();
}

void QtCanvas::TextSize(int pixels) {
  font_.setPixelSize(pixels > 0 ? pixels : 12);
  ApplyFont();
}

void QtCanvas::TextFace(int face) {
  font_.setBold((face & kFaceBold) != 0);
  font_.setItalic((face & kFaceItalic) != 0);
  font_.setUnderline((face & kFaceUnderline) != 0);
  ApplyFont();
}

void QtCanvas::DrawText(std::string_view text) {
  const QString q = TextFromBytes(text);
  painter_.drawText(pen_.h, pen_.v, q);
  pen_.h += QFontMetrics(font_).horizontalAdvance(q);
}

int QtCanvas::TextWidth(std::string_view text) {
  return QFontMetrics(font_).horizontalAdvance(TextFromBytes(text));
}

FontMetrics QtCanvas::GetFontMetrics() {
  const QFontMetrics m(font_);
  return {m.ascent(), m.descent(), m.leading()};
}

void QtCanvas::ForeColourRgb(Rgb colour) {
  Canvas::ForeColourRgb(colour);
  ApplyPen();
}

void QtCanvas::FrameRect(const Rect& r) {
  if (r.width() <= 0 || r.height() <= 0) return;
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void QtCanvas::PaintRect(const Rect& r) { painter_.fillRect(ToQRect(r), ToQColor(foreColour_)); }

void QtCanvas::EraseRect(const Rect& r) { painter_.fillRect(ToQRect(r), ToQColor(backColour_)); }

void QtCanvas::InvertRect(const Rect& r) {
  const auto mode = painter_.compositionMode();
  painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter_.fillRect(ToQRect(r), Qt::white);
  painter_.setCompositionMode(mode);
}

void QtCanvas::FrameOval(const Rect& r) {
  painter_.setBrush(Qt::NoBrush);
  painter_.drawEllipse(ToQRect(r));
}

void QtCanvas::PaintOval(const Rect& r) {
  painter_.setBrush(ToQColor(foreColour_));
  painter_.drawEllipse(ToQRect(r));
  painter_.setBrush(Qt::NoBrush);
}

void QtCanvas::PaintPolygon(const std::vector<Point>& points) {
  if (points.size() < 3) return;
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& p : points) polygon << QPoint(p.h, p.v);
  const QPen pen = painter_.pen();
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(ToQColor(foreColour_));
  painter_.drawPolygon(polygon);
  painter_.setBrush(Qt::NoBrush);
  painter_.setPen(pen);
}

void QtCanvas::SetPixel(int h, int v) { painter_.drawPoint(h, v); }

void QtCanvas::ClipRect(const Rect& r) { painter_.setClipRect(ToQRect(r)); }

void QtCanvas::ClipNone() { painter_.setClipping(false); }

void QtCanvas::SetOrigin(int h, int v) {
  painter_.resetTransform();
  painter_.translate(-h, -v);
}

void QtCanvas::DrawStamp(std::uint64_t key, Point topLeft, int size,
                         const std::function<void(Canvas&, Point)>& draw) {
  // An inverting pen combines with what is below: such drawing is never copied.
  if (stamps_ == nullptr || mode_ != PenMode::Copy || size < 1) {
    draw(*this, topLeft);
    return;
  }
  const StampCache::Stamp* stamp = stamps_->Find(key, size);
  if (stamp == nullptr) {
    StampCache::Stamp fresh;
    fresh.image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
    fresh.image.fill(Qt::transparent);
    {
      // The inner canvas starts from marks no drawing leaves behind, so the
      // stamp knows which of pen and colour its drawing set.
      QtCanvas inner(fresh.image);
      inner.MoveTo(kUntouchedPen.h, kUntouchedPen.v);
      inner.PenSize(kUntouchedPenWidth, kUntouchedPenWidth);
      inner.ForeColourRgb(kUntouchedColour);
      draw(inner, Point{0, 0});
      fresh.penEnd = inner.PenPosition();
      fresh.penWidth = inner.penWidth_;
      fresh.foreColour = inner.foreColour();
    }
    stamp = &stamps_->Store(key, std::move(fresh));
  }
  painter_.drawImage(QPoint(topLeft.h, topLeft.v), stamp->image);
  if (stamp->penEnd != kUntouchedPen) MoveTo(topLeft.h + stamp->penEnd.h, topLeft.v + stamp->penEnd.v);
  if (stamp->foreColour != kUntouchedColour) ForeColourRgb(stamp->foreColour);
  if (stamp->penWidth != kUntouchedPenWidth) PenSize(stamp->penWidth, stamp->penWidth);
}

void QtCanvas::DrawIcon(int number, Point at, int size) {
  // APRS symbol icons (primary table 1000 + code, alternate 1128 + code) and
  // the balloon's peak are the maps' own drawn icons, centred in the square.
  const Point corner{at.h + (size - kSymbolSquare) / 2, at.v + (size - kSymbolSquare) / 2};
  if (number > kPrimaryIconBase + ' ' && number < kPrimaryIconBase + 127) {
    DrawSymbolIcon(*this, '/', static_cast<char>(number - kPrimaryIconBase), corner);
    return;
  }
  if (number > kAlternateIconBase + ' ' && number < kAlternateIconBase + 127) {
    DrawSymbolIcon(*this, '\\', static_cast<char>(number - kAlternateIconBase), corner);
    return;
  }
  if (number == kBalloonPeakIcon) {
    DrawBalloonPeak(*this, corner);
    return;
  }
  // The weather display's glyphs and direction dials.
  if (DrawWeatherGlyph(*this, number, at, size)) return;
  // The badges, port marks and list buttons: their own pictures. An icon
  // leaves the font as it found it (some carry a letter or two).
  const QFont font = font_;
  const bool drawn = DrawProgramIcon(*this, number, at, size);
  font_ = font;
  painter_.setFont(font_);
  if (drawn) return;
  // Any other icon is a framed square with its number.
  const QRect box(at.h, at.v, size, size);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(box.adjusted(0, 0, -1, -1));
  QFont small = font_;
  small.setPixelSize(std::max(6, size / 2));
  painter_.setFont(small);
  painter_.drawText(box, Qt::AlignCenter, QString::number(number));
  painter_.setFont(font_);
}

}  // namespace korvane
