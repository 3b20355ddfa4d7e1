/*
 * Checks the conversions from map coordinates to texts and back: degree records, latitude and
 * longitude, grid squares, CAP grids and UTM. Tables of cases run through value-parameterised
 * fixtures, each row as a test of its own name. Internal coordinates have 100 units to a second of
 * arc, with x growing eastwards and y southwards, so a northern edge has the smaller y. Projected
 * metres are compared with a tolerance.
 */
#include "maps/coordinate_texts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/coordinates.hpp"

namespace korvane {
namespace {

TEST(CoordinateTexts, SplitAndLatLonTexts) {
  // 0 N 0 E counts as west and north.
  const SplitPosition origin = SplitDegrees(kXAtGreenwich, kYAtEquator);
  EXPECT_EQ(origin.longitude.hemisphere, 'W');
  EXPECT_EQ(origin.latitude.hemisphere, 'N');
  // The fourth argument is hundredths of a second, the unit of x and y, so the split must give
  // back the same records without loss.
  const std::int32_t x = XFromDms(118, 15, 7, 55, 'W');
  const std::int32_t y = YFromDms(34, 3, 59, 99, 'S');
  const SplitPosition s = SplitDegrees(x, y);
  EXPECT_EQ(s.longitude, (DegreeRecord{118, 15, 7, 55, 'W'}));
  EXPECT_EQ(s.latitude, (DegreeRecord{34, 3, 59, 99, 'S'}));
  // The texts cut the hundredths off and do not round: 7.55 seconds show as 07 and 59.99 as 59.
  // Degrees are padded to three places, and the blank this puts before 34 stays when the prefix
  // goes.
  const LatLonTexts prefixed = FormatLatLonText(x, y, WithPrefix::Yes);
  EXPECT_EQ(prefixed.longitude, "Lon 118 15' 07\"W ");
  EXPECT_EQ(prefixed.latitude, "Lat  34 03' 59\"S ");
  EXPECT_EQ(FormatLatLonText(x, y, WithPrefix::No).latitude, " 34 03' 59\"S ");
}

struct LocatorCase {
  const char* name;
  double north;
  double east;
  const char* locator;
};

class GridSquareTextTest : public ::testing::TestWithParam<LocatorCase> {};

TEST_P(GridSquareTextTest, Locator) {
  const LocatorCase& c = GetParam();
  EXPECT_EQ(GridSquareText(XFromLongitude(c.east), YFromLatitude(c.north)), c.locator);
}

// Los Angeles by hand: 118 15' W is 61.75 degrees from 180 W, so field D (61.75 / 20 gives 3),
// square 0 and, with 1.75 degrees left at 5 minutes each, subsquare V (21). Longitude 180 E wraps
// round to field A, whereas latitude 90 N is held in the top row.
INSTANTIATE_TEST_SUITE_P(
    Rows, GridSquareTextTest,
    ::testing::Values(LocatorCase{"Origin", 0, 0, "JJ00AA"},
                      LocatorCase{"LosAngeles", 34 + 3 / 60.0, -(118 + 15 / 60.0), "DM04VB"},
                      // The pole stays in the last field row: never "JS00AA".
                      LocatorCase{"NorthPole", 90, 0, "JR09AX"},
                      LocatorCase{"SouthPole", -90, 0, "JA00AA"},
                      LocatorCase{"DateLineEast", 10, 180, "AK00AA"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoordinateTexts, GridSquareEdgesOfEachLength) {
  const auto field = GridSquareEdges("JJ");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->west, XFromLongitude(0));
  EXPECT_EQ(field->east, XFromLongitude(20));
  EXPECT_EQ(field->south, YFromLatitude(0));
  EXPECT_EQ(field->north, YFromLatitude(10));
  // Brackets and lower case are accepted. F is 5, so 5 * 20 - 180 = -80, and the digit 2 adds 2 *
  // 2 degrees, giving -76 for the west edge.
  const auto square = GridSquareEdges("[fn20]");
  ASSERT_TRUE(square);
  EXPECT_EQ(square->west, XFromLongitude(-76));
  EXPECT_EQ(square->east, XFromLongitude(-74));
  EXPECT_EQ(square->north, YFromLatitude(41));
  const auto sub = GridSquareEdges("DM04VB");
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->east - sub->west, 30000);  // 5 minutes
  // 2.5 minutes of latitude; y grows southwards, so south minus north is positive.
  EXPECT_EQ(sub->south - sub->north, 15000);
  EXPECT_FALSE(GridSquareEdges("4X"));
  EXPECT_FALSE(GridSquareEdges(""));
  const auto centre = GridSquareCentre("JJ00AA");
  ASSERT_TRUE(centre);
  EXPECT_EQ(GridSquareText(centre->x, centre->y), "JJ00AA");
}

TEST(CoordinateTexts, CapGridNames) {
  // Both overlapping charts, "STL" first.
  EXPECT_EQ(CapGridName(84.5, 38.5), "STL195/LUK171");
  // CapGridName takes longitude first and counts west as positive, unlike UtmProject, which takes
  // north and then east.
  EXPECT_EQ(CapGridName(124.9, 48.9), "SEA001");
  EXPECT_EQ(CapGridName(10, 50), "");
  EXPECT_EQ(SectionalCharts().size(), 37u);
}

struct EllipsoidCase {
  const char* name;
  double north;
  double east;
  Ellipsoid expected;
};

class UtmEllipsoidTest : public ::testing::TestWithParam<EllipsoidCase> {};

TEST_P(UtmEllipsoidTest, ByRegion) {
  const EllipsoidCase& c = GetParam();
  EXPECT_EQ(UtmProject(c.north, c.east).ellipsoid, c.expected);
}

// The Pakistan and Iran rows share latitude 25, so the western limit of the Everest region must
// fall between 62 and 64 E there.
INSTANTIATE_TEST_SUITE_P(
    Rows, UtmEllipsoidTest,
    ::testing::Values(EllipsoidCase{"Colorado", 40, -105, Ellipsoid::Clarke1866},
                      EllipsoidCase{"Spain", 40, -3, Ellipsoid::International1924},
                      EllipsoidCase{"Japan", 35, 135, Ellipsoid::Bessel1841},
                      EllipsoidCase{"India", 20, 78, Ellipsoid::Everest1830},
                      EllipsoidCase{"SouthAfrica", -30, 25, Ellipsoid::Clarke1880},
                      EllipsoidCase{"PakistanInsideSpan", 25, 64, Ellipsoid::Everest1830},
                      EllipsoidCase{"IranOutsideSpan", 25, 62, Ellipsoid::International1924}),
    [](const auto& info) { return std::string(info.param.name); });

struct UtmCase {
  const char* name;
  double north;
  double east;
  int zone;
  char band;
  double easting;   // from an independent series (the USGS formulas)
  double northing;
};

class UtmProjectionTest : public ::testing::TestWithParam<UtmCase> {};

TEST_P(UtmProjectionTest, WithinAMetre) {
  const UtmCase& c = GetParam();
  const UtmPosition p = UtmProject(c.north, c.east);
  EXPECT_EQ(p.zone, c.zone);
  EXPECT_EQ(p.band, c.band);
  EXPECT_NEAR(p.easting, c.easting, 1.0);
  EXPECT_NEAR(p.northing, c.northing, 1.0);
}

// Colorado and Spain both lie at 40 N on a central meridian, so both eastings are 500000, yet the
// northings differ by about 286 metres because the ellipsoids differ. South of the equator the
// northing counts down from 10000000.
INSTANTIATE_TEST_SUITE_P(
    Rows, UtmProjectionTest,
    ::testing::Values(UtmCase{"SouthWestOfOrigin", -0.5, -0.5, 30, 'M', 778276.73, 9944681.36},
                      UtmCase{"Colorado", 40, -105, 13, 'T', 500000.0, 4427547.18},
                      UtmCase{"Spain", 40, -3, 30, 'T', 500000.0, 4427833.12},
                      UtmCase{"Japan", 35, 135, 53, 'S', 500000.0, 3872658.36},
                      UtmCase{"India", 20, 78, 44, 'Q', 186117.09, 2214113.63},
                      UtmCase{"SouthAfrica", -30, 25, 35, 'J', 307078.86, 6679789.87},
                      UtmCase{"LosAngeles", 34.05, -118.25, 11, 'S', 384626.84, 3768210.03}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoordinateTexts, UtmTexts) {
  const UtmTexts south = UtmText(XFromLongitude(-0.5), YFromLatitude(-0.5));
  EXPECT_EQ(south.zone, "30 M 0778276");
  ASSERT_EQ(south.northing.size(), 7u);
  EXPECT_LT(std::stol(south.northing), 10000000);
  EXPECT_GT(std::stol(south.northing), 9900000);
  // Beyond 76 45' the zone text says so and there is no northing.
  const UtmTexts far = UtmText(XFromLongitude(10), YFromDms(76, 45, 1, 0, 'N'));
  EXPECT_EQ(far.zone, "   Lat Out Of Range");
  EXPECT_EQ(far.northing, "");
  EXPECT_NE(UtmText(XFromLongitude(10), YFromDms(76, 45, 0, 0, 'N')).zone, "   Lat Out Of Range");
  // Norway's zone 32 and Svalbard's 33.
  EXPECT_EQ(UtmProject(60, 5).zone, 32);
  // By plain six-degree zones 5 E would fall in 31 and 10 E in 32, so these two checks fail if the
  // exceptions are lost.
  EXPECT_EQ(UtmProject(74, 10).zone, 33);
}

TEST(CoordinateTexts, UtmValueJustShortOfAHundredKilometreLineIsShownOnIt) {
  // A value up to 10 metres short of a multiple of 100000 moves up to it; at 10.1 metres short the
  // fraction is just cut off.
  EXPECT_EQ(UtmWholeMetres(3799995.0), 3800000);
  EXPECT_EQ(UtmWholeMetres(3799990.0), 3800000);
  EXPECT_EQ(UtmWholeMetres(3799989.9), 3799989);
  EXPECT_EQ(UtmWholeMetres(499999.7), 500000);
  EXPECT_EQ(UtmWholeMetres(512345.9), 512345);
}

}  // namespace
}  // namespace korvane
