#include "maps/map_drawing.hpp"

#include <gtest/gtest.h>

#include "core/coordinates.hpp"
#include "maps/map_palette.hpp"
#include "maps/transcript_canvas.hpp"

namespace korvane {
namespace {

using testing::HexColour;
using testing::TranscriptCanvas;

// A 100 x 100 view at 100 units a pixel from (1 000 000, 1 000 000).
MapView TestView() {
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 100, .right = 100});
  view.SetEdges(1000000, 1010000, 1000000, 1010000);
  return view;
}

MapPoint At(std::uint8_t kind, std::uint8_t style, int h, int v) {
  return {kind, style, 1000000 + h * 100, 1000000 + v * 100};
}

TEST(MapPalette, ColoursAndCharacters) {
  struct Case {
    const char* name;
    int value;
    int index;
  };
  const Case cases[] = {{"Direct", 9, 9},      {"Zero", '0', 16}, {"Digit", '7', 7},  {"Colon", ':', 16},
                        {"LetterA", 'A', 10}, {"LetterE", 'E', 14}, {"LetterF", 'F', 16}, {"N", 'N', 0},
                        {"O", 'O', 0},         {"Space", ' ', 0},  {"LowerCase", 'a', 0}, {"Big", 200, 0}};
  for (const Case& c : cases) EXPECT_EQ(MapPaletteIndex(c.value), c.index) << c.name;
  EXPECT_EQ(MapPaletteColour(1), (Rgb{0x3f, 0x3f, 0xff}));
  EXPECT_EQ(MapPaletteColour(21), (Rgb{0xf2, 0x08, 0x84}));
  EXPECT_EQ(PolygonFillColour(132), (Rgb{0x80, 0xff, 0x80}));
  EXPECT_EQ(PolygonFillColour(140), (Rgb{0xcf, 0xcf, 0xcf}));
}

TEST(DrawVectors, APolylineStartsAtItsFirstVisiblePoint) {
  const MapView view = TestView();
  TranscriptCanvas canvas;
  // Far outside (beyond 4094 pixels), then two visible points.
  const std::vector<MapPoint> points = {At(0xFF, 0, -5000, 10), At(4, 0, 10, 10), At(4, 0, 20, 20)};
  DrawVectors(canvas, view, points, MapDrawOptions{});
  const auto moves = canvas.With("move");
  const auto lines = canvas.With("line");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], "move 10,10");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "line 20,20 " + HexColour(MapPaletteColour(4)) + " w1");
}

TEST(DrawVectors, AnInvisiblePointBreaksTheLine) {
  const MapView view = TestView();
  TranscriptCanvas canvas;
  const std::vector<MapPoint> points = {At(0xFF, 1, 10, 10), At(2, 1, 20, 20), At(2, 1, 9000, 20),
                                        At(3, 1, 30, 30), At(3, 1, 40, 40)};
  DrawVectors(canvas, view, points, MapDrawOptions{});
  EXPECT_EQ(canvas.With("move"), (std::vector<std::string>{"move 10,10", "move 30,30"}));
  const auto lines = canvas.With("line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "line 20,20 " + HexColour(MapPaletteColour(2)) + " w2");  // style 1: two pixels
  EXPECT_EQ(lines[1], "line 40,40 " + HexColour(MapPaletteColour(3)) + " w2");
}

TEST(DrawVectors, FilledPolygonThenItsEdges) {
  const MapView view = TestView();
  TranscriptCanvas canvas;
  const std::vector<MapPoint> points = {At(0xFF, 128, 10, 10), At(1, 129, 50, 10), At(1, 129, 50, 50),
                                        At(1, 132, 10, 10)};
  DrawVectors(canvas, view, points, MapDrawOptions{});
  const int polygon = canvas.First("polygon");
  ASSERT_GE(polygon, 0);
  EXPECT_EQ(canvas.log[static_cast<std::size_t>(polygon)], "polygon 10,10 50,10 50,50 10,10 #80ff80");
  EXPECT_LT(polygon, canvas.First("move"));
  EXPECT_EQ(canvas.With("line").size(), 3u);

  TranscriptCanvas unfilled;
  MapDrawOptions off;
  off.filledPolygons = false;
  DrawVectors(unfilled, view, points, off);
  EXPECT_EQ(unfilled.First("polygon"), -1);
  EXPECT_EQ(unfilled.With("line").size(), 3u);
}

TEST(DrawVectors, HugePolygonsAreClippedAndStillFill) {
  // A land tile whose corners are all far beyond the pixel limit covers the
  // whole window: it is clipped to the shown area and filled.
  const MapView view = TestView();
  TranscriptCanvas canvas;
  const std::vector<MapPoint> points = {At(0xFF, 128, -9000, -9000), At(0xFF, 129, 9000, -9000),
                                        At(0xFF, 129, 9000, 9000), At(0xFF, 131, -9000, 9000)};
  DrawVectors(canvas, view, points, MapDrawOptions{});
  const auto polys = canvas.With("polygon");
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0], "polygon -2,102 -2,-2 102,-2 102,102 #ffff80");
  EXPECT_TRUE(canvas.With("line").empty());
}

TEST(DrawVectors, MissingClosingPointFillsGrey) {
  const MapView view = TestView();
  TranscriptCanvas canvas;
  const std::vector<MapPoint> points = {At(0xFF, 128, 10, 10), At(1, 129, 50, 10), At(1, 129, 50, 50),
                                        At(0xFF, 0, 5, 5)};
  DrawVectors(canvas, view, points, MapDrawOptions{});
  const auto polys = canvas.With("polygon");
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0], "polygon 10,10 50,10 50,50 #cfcfcf");
}

TEST(DrawVectors, ColourSixteenTurnsWhiteOnAColouredBackgroundWithWhiteText) {
  const MapView view = TestView();
  TranscriptCanvas canvas;
  MapDrawOptions options;
  options.colouredBackground = true;
  options.whiteText = true;
  DrawVectors(canvas, view, {At(0xFF, 0, 1, 1), At(16, 0, 2, 2)}, options);
  EXPECT_EQ(canvas.With("line")[0], "line 2,2 #ffffff w1");
}

// A label at pixel (h, v) of `view`.
MapLabel Label(std::uint8_t kind, int h, int v, std::int16_t range, std::string name,
               const MapView& view = TestView()) {
  return {kind, view.left() + h * view.xScale(), view.top() + v * view.yScale(), range, std::move(name)};
}

// A 100 x 100 view just north of the equator, 30 miles across: labels whose
// range is below 15 miles are left out.
MapView FifteenMileLabelView() {
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 100, .right = 100});
  view.SetEdges(kXAtGreenwich, kXAtGreenwich + 156300, kYAtEquator - 156300, kYAtEquator);  // 1563 units a pixel
  return view;
}

TEST(DrawLabels, RangeEdgeAndKinds) {
  const MapView view = FifteenMileLabelView();
  ASSERT_EQ(view.labelRange(), 15);
  TranscriptCanvas canvas;
  const std::vector<MapLabel> labels = {
      Label(1, 50, 50, 0, "Always", view),      // range 0: every zoom
      Label(1, 50, 60, 10, "Gone", view),       // range 10 < 15
      Label(1, 50, 70, 20, "Kept", view),       // range 20 >= 15
      Label(1, 0, 50, 0, "Edge", view),         // on the edge of the shown area
      Label(0x83, 40, 80, 0, "Starts", view),  // colour 3, text from the point
  };
  DrawLabels(canvas, view, labels, 9, MapDrawOptions{});
  const auto texts = canvas.With("text");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "text 'Always' 14,50 " + HexColour(MapPaletteColour(9)));  // ends at the point
  EXPECT_EQ(texts[1], "text 'Kept' 26,70 " + HexColour(MapPaletteColour(9)));
  EXPECT_EQ(texts[2], "text 'Starts' 40,80 " + HexColour(MapPaletteColour(3)));
}

TEST(DrawLabels, SymbolLabelColourCharacterAndIcon) {
  const MapView view = TestView();
  TranscriptCanvas canvas;
  DrawLabels(canvas, view, {Label(1, 50, 50, 0, "$-AHome")}, 9, MapDrawOptions{});
  const auto texts = canvas.With("text");
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "text 'Home' 38,66 " + HexColour(MapPaletteColour(10)));
  EXPECT_FALSE(canvas.With("polygon").empty());  // the house icon

  TranscriptCanvas noSymbols;
  MapDrawOptions options;
  options.mapSymbols = false;
  DrawLabels(noSymbols, view, {Label(1, 50, 50, 0, "$-AHome"), Label(1, 50, 60, 0, "Town")}, 9, options);
  EXPECT_EQ(noSymbols.With("text").size(), 1u);
}

TEST(DrawLabels, AngledLabelsRunAlongTheirBearing) {
  const MapView view = TestView();
  TranscriptCanvas canvas;
  // Bearing 090: screen angle 0, characters march right.
  DrawLabels(canvas, view, {Label(1, 10, 50, 0, "#090Road  ")}, 9, MapDrawOptions{});
  const auto texts = canvas.With("text");
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].substr(0, 14), "text 'R' 10,50");
  EXPECT_EQ(texts[1].substr(0, 14), "text 'o' 16,50");
  EXPECT_EQ(texts[3].substr(0, 14), "text 'd' 28,50");
  // Bearing 000: straight up, one line height less one per character.
  TranscriptCanvas up;
  DrawLabels(up, view, {Label(1, 10, 50, 0, "#000AB")}, 9, MapDrawOptions{});
  const auto upTexts = up.With("text");
  ASSERT_EQ(upTexts.size(), 2u);
  EXPECT_EQ(upTexts[1].substr(0, 14), "text 'B' 11,39");
}

TEST(DrawMapLayers, ErasesThenVectorsThenLabels) {
  MapView view = TestView();
  TranscriptCanvas canvas;
  MapData map;
  map.points = {At(0xFF, 0, 1, 1), At(2, 0, 5, 5)};
  map.labels = {Label(1, 50, 50, 0, "Town")};
  DrawMapLayers(canvas, view, map, MapDrawOptions{});
  const int erase = canvas.First("erase");
  const int line = canvas.First("line");
  const int text = canvas.First("text");
  EXPECT_EQ(erase, 0);
  EXPECT_LT(erase, line);
  EXPECT_LT(line, text);
}

TEST(DisplayMapBoundaries, DrawsEachMapInItsTypeColourWithItsName) {
  const MapView view = TestView();
  MapCatalogue catalogue;
  MapInfo a;
  a.type = kMapTypeTgr;
  a.hasBounds = true;
  a.west = 1000000 + 1000;
  a.east = 1000000 + 9000;
  a.north = 1000000 + 1000;
  a.south = 1000000 + 9000;
  a.fileName = "tiger";
  MapInfo b = a;
  b.hasBounds = false;
  catalogue.maps = {a, b};
  TranscriptCanvas canvas;
  DisplayMapBoundaries(canvas, view, catalogue);
  const auto lines = canvas.With("line");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "line 90,10 " + HexColour(TextPaletteColour(5)) + " w1");
  EXPECT_EQ(canvas.With("text"), (std::vector<std::string>{"text 'tiger' 35,50 " + HexColour(TextPaletteColour(5))}));
}

}  // namespace
}  // namespace korvane
