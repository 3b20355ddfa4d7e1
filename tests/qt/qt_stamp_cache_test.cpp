// Station symbols copied from the stamp cache look exactly as drawn shape
// by shape, wherever they land, clipped or not, and leave the canvas as the
// drawing would.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "maps/symbol_icons.hpp"
#include "qt/qt_canvas.hpp"

namespace korvane {
namespace {

QImage Background() {
  QImage image(200, 120, QImage::Format_RGB32);
  image.fill(QColor(10, 120, 200));
  return image;
}

struct SymbolPlace {
  char table;
  char code;
  Point at;
};

// Every table and a spread of codes, at odd and even places, one of them
// half outside the clip.
std::vector<SymbolPlace> Places() {
  std::vector<SymbolPlace> places;
  const std::string codes = "->k_#&OYsu[bjv!^'lz";
  const char tables[] = {'/', '\\', 'A', '9'};
  int i = 0;
  for (char table : tables) {
    for (char code : codes) {
      places.push_back({table, code, Point{3 + (i * 23) % 170, 2 + (i * 7) % 90}});
      ++i;
    }
  }
  places.push_back({'/', '>', Point{190, 110}});
  return places;
}

QImage Draw(StampCache* stamps, Point& penAfter, Rgb& colourAfter) {
  QImage image = Background();
  QtCanvas canvas(image, stamps);
  canvas.ClipRect({.top = 0, .left = 0, .bottom = 115, .right = 195});
  for (const SymbolPlace& p : Places()) {
    canvas.ForeColour(3);  // red, set before each symbol as the map does
    DrawSymbolIcon(canvas, p.table, p.code, p.at);
    canvas.LineTo(p.at.h + 30, p.at.v + 3);  // the pen where the drawing left it
  }
  penAfter = canvas.PenPosition();
  colourAfter = canvas.foreColour();
  return image;
}

TEST(StampCache, SymbolsFromTheCacheMatchTheShapes) {
  Point directPen, stampedPen;
  Rgb directColour, stampedColour;
  const QImage direct = Draw(nullptr, directPen, directColour);
  StampCache stamps;
  const QImage first = Draw(&stamps, stampedPen, stampedColour);
  EXPECT_GT(stamps.size(), 40u);
  EXPECT_EQ(first, direct);
  EXPECT_EQ(stampedPen, directPen);
  EXPECT_EQ(stampedColour, directColour);
  const std::size_t cached = stamps.size();
  const QImage again = Draw(&stamps, stampedPen, stampedColour);  // every symbol copied now
  EXPECT_EQ(stamps.size(), cached);
  EXPECT_EQ(again, direct);
}

TEST(StampCache, AnInvertingPenDrawsTheShapesThemselves) {
  StampCache stamps;
  QImage image = Background();
  QtCanvas canvas(image, &stamps);
  canvas.SetPenMode(PenMode::Invert);
  DrawSymbolIcon(canvas, '/', '>', Point{10, 10});
  EXPECT_EQ(stamps.size(), 0u);
}

}  // namespace
}  // namespace korvane
