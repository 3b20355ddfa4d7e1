#include <gtest/gtest.h>

#include <QImage>

#include "maps/symbol_icons.hpp"
#include "qt/qt_canvas.hpp"

namespace korvane {
namespace {

int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour ? 1 : 0;
  }
  return n;
}

TEST(MapIconsQt, SymbolIconNumbersDrawTheMapsOwnIcons) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QtCanvas canvas(image);
    canvas.DrawIcon(MapSymbolIconNumber('/', '>'), {8, 8}, 32);  // a car: red body
  }
  EXPECT_GT(CountColour(image, qRgb(220, 30, 30)), 20);
  // Centred in the 32-pixel square: nothing outside 16..32.
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (x < 16 || x >= 32 || y < 16 || y >= 32) {
        ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace korvane
