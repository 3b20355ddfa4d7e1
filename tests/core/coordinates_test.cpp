#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/coordinates.hpp"

namespace korvane {
namespace {

TEST(InternalCoordinates, FromAndToDegrees) {
  struct Case {
    const char* name;
    double lat, lon;
    std::int32_t x, y;
  };
  const Case cases[] = {
      {"origin of the scale", 90.0, -180.0, 0, 0},
      {"Greenwich on the equator", 0.0, 0.0, 64800000, 32400000},
      {"north-east", 49.0583333, 72.0291667, 64800000 + 25930500, 32400000 - 17661000},
      {"south-west", -33.5, -70.25, 64800000 - 25290000, 32400000 + 12060000},
      {"far corner", -90.0, 180.0, 129600000, 64800000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const InternalPoint p = PointFromDegrees(c.lat, c.lon);
    EXPECT_NEAR(p.x, c.x, 1);
    EXPECT_NEAR(p.y, c.y, 1);
    EXPECT_NEAR(LatitudeFromY(p.y), c.lat, 1e-5);
    EXPECT_NEAR(LongitudeFromX(p.x), c.lon, 1e-5);
  }
  // Truncation toward zero: 0.0000049 degrees is 1.76 units.
  EXPECT_EQ(XFromLongitude(0.0000049) - kXAtGreenwich, 1);
  EXPECT_EQ(XFromLongitude(-0.0000049) - kXAtGreenwich, -1);
  EXPECT_FALSE(InternalPoint{}.known());
}

TEST(InternalCoordinates, FromDegreesMinutesSeconds) {
  // 49 03' 30.00" N, 72 01' 45.00" W
  EXPECT_EQ(YFromDms(49, 3, 30, 0, 'N'), 32400000 - (49 * 360000 + 3 * 6000 + 30 * 100));
  EXPECT_EQ(XFromDms(72, 1, 45, 0, 'W'), 64800000 - (72 * 360000 + 1 * 6000 + 45 * 100));
  EXPECT_EQ(YFromDms(33, 52, 10, 55, 's'), 32400000 + (33 * 360000 + 52 * 6000 + 10 * 100 + 55));
  EXPECT_EQ(XFromDms(151, 12, 0, 0, 'E'), 64800000 + 151 * 360000 + 12 * 6000);
}

TEST(DistanceMiles, HandComputed) {
  struct Case {
    const char* name;
    double lat1, lon1, lat2, lon2;
    int miles;
    double exact;
  };
  // One degree of latitude is 69.10 miles; east-west distances take the
  // cosine of the midpoint latitude's whole degrees.
  const Case cases[] = {
      {"one degree north", 40, -100, 41, -100, 69, 69.10},
      {"one degree east at 40 N (cos 40)", 40, -100, 40, -99, 52, 69.10 * 0.7660444431},
      {"south-east quadrant, cos 33", -33, 151, -34, 152, 90,
       std::sqrt(69.10 * 69.10 + std::pow(69.10 * 0.8386705679, 2))},
      {"across the equator, cos 0", 0.5, 10, -0.5, 11, 97, std::sqrt(2 * 69.10 * 69.10)},
      {"same point", 12, 13, 12, 13, 0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const InternalPoint a = PointFromDegrees(c.lat1, c.lon1);
    const InternalPoint b = PointFromDegrees(c.lat2, c.lon2);
    const Distance d = DistanceMiles(a.x, a.y, b.x, b.y);
    EXPECT_EQ(d.miles, c.miles);
    EXPECT_NEAR(d.exact, c.exact, 1e-3);
    EXPECT_NEAR(DistanceMiles(b.x, b.y, a.x, a.y).exact, c.exact, 1e-3);
  }
}

// The standard great-circle initial course, to check the program's Napier form.
double ReferenceBearing(double lat1, double lon1, double lat2, double lon2) {
  const double r = std::numbers::pi / 180;
  const double y = std::sin((lon2 - lon1) * r) * std::cos(lat2 * r);
  const double x = std::cos(lat1 * r) * std::sin(lat2 * r) -
                   std::sin(lat1 * r) * std::cos(lat2 * r) * std::cos((lon2 - lon1) * r);
  double b = std::atan2(y, x) / r;
  return b < 0 ? b + 360 : b;
}

TEST(BearingDegrees, ExactNorthAndSouth) {
  const InternalPoint a = PointFromDegrees(40, -100);
  const InternalPoint north = PointFromDegrees(41, -100);
  const InternalPoint south = PointFromDegrees(39, -100);
  EXPECT_EQ(BearingDegrees(a.x, a.y, north.x, north.y), 0);
  EXPECT_EQ(BearingDegrees(a.x, a.y, south.x, south.y), 180);
  EXPECT_EQ(BearingDegrees(a.x, a.y, a.x, a.y), 0);  // level counts as north
  const InternalPoint southernA = PointFromDegrees(-33, 151);
  const InternalPoint southernB = PointFromDegrees(-34, 151);
  EXPECT_EQ(BearingDegrees(southernA.x, southernA.y, southernB.x, southernB.y), 180);
}

TEST(BearingDegrees, AgreesWithTheGreatCircleCourse) {
  struct Case {
    const char* name;
    double lat1, lon1, lat2, lon2;
  };
  const Case cases[] = {
      {"north-east, northern hemisphere", 40, -100, 41, -99},
      {"south-west, northern hemisphere", 45, 10, 44, 8},
      {"east along 30 N", 30, 0, 30, 20},
      {"south-east, southern hemisphere", -33, 151, -37, 175},
      {"north-west, across the equator", -5, -30, 10, -50},
      {"east across Greenwich", 51, -1, 51, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const InternalPoint a = PointFromDegrees(c.lat1, c.lon1);
    const InternalPoint b = PointFromDegrees(c.lat2, c.lon2);
    const double expected = ReferenceBearing(c.lat1, c.lon1, c.lat2, c.lon2);
    EXPECT_NEAR(BearingDegrees(a.x, a.y, b.x, b.y), std::trunc(expected), 1.0) << expected;
  }
}

}  // namespace
}  // namespace korvane
