// QtCanvas: the Canvas drawing operations on a QPainter over a QImage (or
// any other paint device: a printer's page, a test's recording device).
//
// Fonts are sized in pixels so that the program's pixel constants hold; the
// invert pen draws with RasterOp_SourceXorDestination in white, so drawing
// the same line twice leaves the image as it was.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/canvas.hpp"
#include "qt/qt_stamp_cache.hpp"

namespace korvane {

class QtCanvas final : public Canvas {
 public:
  // With `stamps`, pictures drawn through DrawStamp are drawn once into
  // the cache and copied from it; without, they are drawn each time.
  explicit QtCanvas(QPaintDevice& device, StampCache* stamps = nullptr);

  void MoveTo(int h, int v) override;
  void LineTo(int h, int v) override;
  Point PenPosition() const override { return pen_; }
  void PenSize(int width, int height) override;
  void SetPenMode(PenMode mode) override;

  void TextFont(std::string_view family) override;
  void TextSize(int pixels) override;
  void TextFace(int face) override;
  void DrawText(std::string_view text) override;
  int TextWidth(std::string_view text) override;
  FontMetrics GetFontMetrics() override;

  void ForeColourRgb(Rgb colour) override;

  void FrameRect(const Rect& r) override;
  void PaintRect(const Rect& r) override;
  void EraseRect(const Rect& r) override;
  void InvertRect(const Rect& r) override;
  void FrameOval(const Rect& r) override;
  void PaintOval(const Rect& r) override;
  void PaintPolygon(const std::vector<Point>& points) override;
  void SetPixel(int h, int v) override;

  void ClipRect(const Rect& r) override;
  void ClipNone() override;
  void SetOrigin(int h, int v) override;
  void DrawIcon(int number, Point at, int size) override;
  void DrawStamp(std::uint64_t key, Point topLeft, int size,
                 const std::function<void(Canvas&, Point)>& draw) override;

 private:
  void ApplyPen();
  void ApplyFont();

  QPainter painter_;
  Point pen_;
  int penWidth_ = 1;
  PenMode mode_ = PenMode::Copy;
  QFont font_;
  StampCache* stamps_ = nullptr;
  // The pen last given to the painter.
  bool penApplied_ = false;
  Rgb appliedColour_;
  int appliedWidth_ = 1;
  PenMode appliedMode_ = PenMode::Copy;
};

}  // namespace korvane
