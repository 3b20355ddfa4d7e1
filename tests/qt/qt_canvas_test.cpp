#include <gtest/gtest.h>

#include <QImage>

#include "core/station.hpp"
#include "maps/symbol_icons.hpp"
#include "qt/qt_canvas.hpp"
#include "ui/program_icons.hpp"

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

namespace korvane {
namespace {

// A badge with a letter in it leaves the canvas's font as it was: the list
// rows after it keep their size.
TEST(QtCanvas, BadgeIconsLeaveTheFontAlone) {
  QImage image(64, 48, QImage::Format_RGB32);
  QtCanvas canvas(image);
  canvas.TextSize(12);
  const int before = canvas.TextWidth("KV7DE-15");
  const FontMetrics metrics = canvas.GetFontMetrics();
  canvas.DrawIcon(BadgeIcon(badge::kUnknownSoftware), {0, 0}, 16);
  canvas.DrawIcon(kVhfPortIcon, {0, 0}, 32);
  EXPECT_EQ(canvas.TextWidth("KV7DE-15"), before);
  EXPECT_EQ(canvas.GetFontMetrics(), metrics);
}

// Badges are pictures, not the framed numbers of an unknown icon.
TEST(QtCanvas, BadgesAreTheirOwnPictures) {
  auto draw = [](int number) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QtCanvas canvas(image);
    canvas.DrawIcon(number, {0, 0}, 16);
    return image;
  };
  const QImage framedNumber = draw(9999);
  EXPECT_NE(draw(BadgeIcon(badge::kMicE)), framedNumber);
  EXPECT_NE(draw(BadgeIcon(badge::kWindows)), draw(BadgeIcon(badge::kMicE)));
  EXPECT_NE(draw(BadgeIcon(50)), draw(kPrimaryIconBase + '2')) << "badge 50 is not the symbol /2";
}

}  // namespace
}  // namespace korvane
