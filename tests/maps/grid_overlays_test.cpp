/*
 * Checks the grids drawn over a map by drawing them on a TranscriptCanvas, which records the calls
 * as text lines that the tests then search. ViewOf builds a square view from degrees, so the size
 * of a grid cell in pixels follows from the chosen edges, and that size decides which names and
 * squares appear.
 */
#include "maps/grid_overlays.hpp"

#include <gtest/gtest.h>

#include <string>

#include "maps/transcript_canvas.hpp"

namespace korvane {
namespace {

using testing::TranscriptCanvas;

MapView ViewOf(double west, double east, double north, double south, int pixels = 600) {
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = pixels, .right = pixels});
  view.SetEdges(XFromLongitude(west), XFromLongitude(east), YFromLatitude(north), YFromLatitude(south));
  // The scales come last, once both the pixel rectangle and the map edges are set.
  view.ComputeScales();
  return view;
}

bool HasText(const TranscriptCanvas& c, const std::string& text) {
  // The closing quote is part of the search, so \"STL\" is not satisfied by \"STL - St. Louis\".
  for (const std::string& l : c.With("text '" + text + "'")) {
    if (!l.empty()) return true;
  }
  return false;
}

struct LevelCase {
  const char* name;
  double width;
  // Also the length of the square names: 2, 4 or 6 characters.
  int level;
  const char* someName;  // a name that must appear
};

class GridSquareLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(GridSquareLevelTest, LevelAndNames) {
  const LevelCase& c = GetParam();
  // Around Paris: 2 E 48 N.
  const MapView view = ViewOf(2 - c.width / 2, 2 + c.width / 2, 48 + c.width / 4, 48 - c.width / 4);
  EXPECT_EQ(GridSquareLevelFor(view), c.level);
  TranscriptCanvas canvas;
  // Level 0 leaves the choice to the view, so the name lengths below must match
  // GridSquareLevelFor.
  DrawGridSquares(canvas, view, 0, 0);
  EXPECT_TRUE(HasText(canvas, c.someName)) << c.someName;
  for (const std::string& l : canvas.With("text '")) {
    // The prefix \"text '\" takes 6 characters, so the name starts at index 6 and end - 6 is its
    // length.
    const std::size_t end = l.find('\'', 6);
    EXPECT_EQ(end - 6, static_cast<std::size_t>(c.level)) << l;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, GridSquareLevelTest,
                         ::testing::Values(LevelCase{"ThirtyDegrees", 30, 2, "JN"},
                                           LevelCase{"TenDegrees", 10, 4, "JN18"},
                                           LevelCase{"HalfADegree", 0.5, 6, "JN18AA"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridSquares, ColoursPerLevelAndNoNamesWhenCrowded) {
  TranscriptCanvas canvas;
  DrawGridSquares(canvas, ViewOf(-30, 30, 70, 30), 2, 0);
  ASSERT_FALSE(canvas.With("line").empty());
  EXPECT_NE(canvas.With("line")[0].find(testing::HexColour(TextPaletteColour(5))), std::string::npos) << "green";
  // 6-character squares over a whole continent are far closer than 51 pixels.
  TranscriptCanvas crowded;
  // Four degrees on 600 pixels make 150 pixels a degree, so a square of five minutes is 12.5
  // pixels wide. Its lines are still drawn, only the names are dropped.
  DrawGridSquares(crowded, ViewOf(0, 4, 50, 48), 6, 0);
  EXPECT_TRUE(crowded.With("text").empty());
  EXPECT_NE(crowded.With("line")[0].find(testing::HexColour(TextPaletteColour(4))), std::string::npos) << "cyan";
}

TEST(WorldGrid, OnlySquaresWithBothCornersProjected) {
  TranscriptCanvas canvas;
  const MapView view = ViewOf(-10, 40, 70, 20);
  DrawWorldGrid(canvas, view);
  Point nw;
  Point se;
  // The expected frame is computed with the same projection; a corner out of range would leave no
  // pixel to compare, so the test stops there.
  ASSERT_TRUE(MapToPixel(view, XFromLongitude(0), YFromLatitude(60), nw));
  ASSERT_TRUE(MapToPixel(view, XFromLongitude(15), YFromLatitude(45), se));
  const std::string square = "frame " + std::to_string(nw.h) + "," + std::to_string(nw.v) + "-" +
                             std::to_string(se.h) + "," + std::to_string(se.v);
  EXPECT_FALSE(canvas.With(square).empty()) << square;
  // Zoomed in so far that a 15-degree square spans more than the pixel
  // limit: none has both corners in range.
  TranscriptCanvas zoomed;
  // Half a degree fills 600 pixels here, so 15 degrees would span 18,000.
  DrawWorldGrid(zoomed, ViewOf(7, 7.5, 50.25, 50));
  EXPECT_TRUE(zoomed.With("frame").empty());
}

TEST(CivilAirPatrolGrid, CellNamesAndCharts) {
  TranscriptCanvas canvas;
  // One degree around 38.5 N 84.5 W: 15' cells are 150 pixels wide.
  DrawCivilAirPatrolGrid(canvas, ViewOf(-85, -84, 39, 38), WithNames::Yes, 0);
  // The cell at 38 45'-39 N, 85-84 45' W lies in both charts.
  EXPECT_TRUE(HasText(canvas, "STL137/LUK113"));
  EXPECT_TRUE(HasText(canvas, "A"));  // quarters marked at this size
  TranscriptCanvas wide;
  DrawCivilAirPatrolGrid(wide, ViewOf(-100, -70, 50, 30, 800), WithNames::Yes, 0);
  EXPECT_TRUE(HasText(wide, "STL - St. Louis")) << "long names on charts 126 pixels wide";
  TranscriptCanvas wider;
  DrawCivilAirPatrolGrid(wider, ViewOf(-125, -65, 50, 20, 800), WithNames::Yes, 0);
  // The same 800 pixels now cover 60 degrees instead of 30, which halves the width of a chart.
  EXPECT_TRUE(HasText(wider, "STL")) << "short names on narrower charts";
  EXPECT_TRUE(wide.With("text 'STL0").empty()) << "no cell names when cells are small";
}

TEST(ShowGridSquare, OutlinesAndReturnsTheCentre) {
  TranscriptCanvas canvas;
  // FN20 runs from 76 to 74 W and 40 to 41 N, so its centre is at 75 W and its outline takes four
  // lines.
  const auto centre = ShowGridSquare(canvas, ViewOf(-78, -72, 43, 39), "FN20", true);
  ASSERT_TRUE(centre);
  EXPECT_EQ(centre->x, XFromLongitude(-75));
  EXPECT_EQ(canvas.With("line").size(), 4u);
  EXPECT_TRUE(HasText(canvas, "FN20"));
  TranscriptCanvas none;
  // A name that starts with digits is no square: there is no centre, and nothing may be drawn.
  EXPECT_FALSE(ShowGridSquare(none, ViewOf(-78, -72, 43, 39), "12", true));
  EXPECT_TRUE(none.log.empty());
}

}  // namespace
}  // namespace korvane
