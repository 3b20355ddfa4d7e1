#include <gtest/gtest.h>

#include <QImage>

#include "qt/qt_canvas.hpp"

namespace korvane {
namespace {

QImage Blank() {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(QColor(10, 120, 200));
  return image;
}

TEST(QtCanvas, InvertLineDrawnTwiceLeavesTheImageUnchanged) {
  QImage image = Blank();
  {
    QtCanvas canvas(image);
    canvas.ForeColour(3);
    canvas.MoveTo(4, 4);
    canvas.LineTo(50, 30);
  }
  const QImage before = image;
  {
    QtCanvas canvas(image);
    canvas.SetPenMode(PenMode::Invert);
    canvas.PenSize(2, 2);
    canvas.MoveTo(0, 40);
    canvas.LineTo(60, 2);
    EXPECT_NE(image, before);  // the first pass changed something
    canvas.MoveTo(0, 40);
    canvas.LineTo(60, 2);
  }
  EXPECT_EQ(image, before);
}

TEST(QtCanvas, PaletteColourAndPenAdvance) {
  QImage image = Blank();
  QtCanvas canvas(image);
  canvas.ForeColour(5);  // green
  canvas.PaintRect({.top = 10, .left = 10, .bottom = 20, .right = 20});
  EXPECT_EQ(image.pixelColor(15, 15), QColor(0, 176, 17));
  canvas.MoveTo(2, 30);
  const int width = canvas.TextWidth("Korvane");
  EXPECT_GT(width, 0);
  canvas.DrawText("Korvane");
  EXPECT_EQ(canvas.PenPosition(), (Point{2 + width, 30}));
  const FontMetrics m = canvas.GetFontMetrics();
  EXPECT_GT(m.ascent, 0);
}

}  // namespace
}  // namespace korvane
