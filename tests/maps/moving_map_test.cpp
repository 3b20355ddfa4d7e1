#include "maps/moving_map.hpp"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

MapView View400() {
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 400, .right = 400});
  view.SetEdges(XFromLongitude(0), XFromLongitude(4), YFromLatitude(4), YFromLatitude(0));
  view.ComputeScales();
  return view;
}

TEST(MovingMapFollow, SlackOfSevenPixels) {
  const MapView view = View400();
  const std::int32_t cx = (view.left() + view.right()) / 2;
  const std::int32_t cy = (view.top() + view.bottom()) / 2;
  const std::int32_t px = view.xScale();
  EXPECT_FALSE(MovingMapTargetDrifted(view, {cx + 5 * px, cy}));
  EXPECT_FALSE(MovingMapTargetDrifted(view, {cx - 7 * px, cy + 7 * px}));
  EXPECT_TRUE(MovingMapTargetDrifted(view, {cx + 8 * px, cy}));
  EXPECT_TRUE(MovingMapTargetDrifted(view, {cx, cy - 8 * px}));
  EXPECT_TRUE(MovingMapTargetDrifted(view, {XFromLongitude(20), cy}));  // out of view
}

TEST(MovingMapFollow, PeriodicTimingOnAFakeClock) {
  MovingMapState s;
  EXPECT_EQ(MovingMapPeriodic(s, 1000), FollowCheck::NotYet) << "off";
  s.on = true;
  s.lastCheck = 1000;
  s.lastMove = 1000;
  EXPECT_EQ(MovingMapPeriodic(s, 1005), FollowCheck::NotYet);
  EXPECT_EQ(MovingMapPeriodic(s, 1006), FollowCheck::CheckOnly);
  EXPECT_EQ(MovingMapPeriodic(s, 1060), FollowCheck::CheckOnly);
  EXPECT_EQ(MovingMapPeriodic(s, 1061), FollowCheck::MayMove);
  // The clock's seconds are unsigned: a clock set back does not stall it.
  s.lastCheck = 0xFFFFFFF0u;
  s.lastMove = 0xFFFFFFF0u;
  EXPECT_EQ(MovingMapPeriodic(s, 60), FollowCheck::MayMove);
}

TEST(MovingMapFollow, CentreKeepsTheSize) {
  MapView view = View400();
  const std::int32_t width = view.right() - view.left();
  CentreViewOn(view, XFromLongitude(3), YFromLatitude(1));
  EXPECT_EQ(view.right() - view.left(), width);
  EXPECT_EQ((view.left() + view.right()) / 2, XFromLongitude(3));
}

TEST(MovingMapToggle, OnOffAndRetrack) {
  MovingMapState s;
  EXPECT_TRUE(ToggledMovingMap(s, -1, false)) << "off: on";
  s.on = true;
  s.trackedStation = 3;
  EXPECT_TRUE(ToggledMovingMap(s, 4, true)) << "another station: stays on";
  EXPECT_FALSE(ToggledMovingMap(s, 3, true)) << "the same station: off";
  EXPECT_FALSE(ToggledMovingMap(s, -1, false)) << "none selected: off";
}

TEST(MovingMapTitle, SuffixComesOffExactlyAsAdded) {
  const std::string base = "Lake - North Shore";  // a map name with " -" of its own
  const std::string suffix = MovingMapSuffix(true, "KD6ABC-9");
  EXPECT_EQ(suffix, " - (KD6ABC-9)");
  EXPECT_EQ(TitleWithoutSuffix(base + suffix, suffix), base);
  EXPECT_EQ(TitleWithoutSuffix(base, suffix), base) << "no suffix: unchanged";
  EXPECT_EQ(TitleWithoutSuffix(base, ""), base);
  EXPECT_EQ(MovingMapSuffix(false, "KD6ABC-9"), "");
  EXPECT_EQ(MovingMapSuffix(true, ""), "");
}

struct CompassCase {
  int course;
  const char* point;
};

TEST(MovingMapReadout, CompassPoints) {
  const CompassCase cases[] = {{0, "N"}, {22, "N"}, {23, "NE"}, {100, "E"}, {180, "S"}, {350, "N"},
                               {359, "N"}, {360, "N"}, {725, "N"}, {-10, "N"}, {-90, "W"}, {-135, "SW"}, {-32768, "N"}};
  for (const CompassCase& c : cases) EXPECT_STREQ(CompassPoint(c.course), c.point) << c.course;
}

TEST(MovingMapReadout, Lines) {
  const auto lines = MovingMapReadoutLines(
      {.speed = 45, .course = 100, .altitude = 1200, .trackCount = 17, .distanceMiles = 25, .metric = false});
  EXPECT_EQ(lines[0], "Spd:  45");
  EXPECT_EQ(lines[1], "Cse:  E");
  EXPECT_EQ(lines[2], "Alt: 1200");
  EXPECT_EQ(lines[3], "Trk:  17");
  EXPECT_EQ(lines[4], "Dst:   25");
  EXPECT_EQ(MovingMapReadoutLines({.speed = 0, .course = 0, .altitude = 0, .trackCount = 0, .distanceMiles = 25,
                                   .metric = true})[4],
            "Dst:   40");
  EXPECT_EQ(MovingMapReadoutBox(500, 400), (Rect{.top = 270, .left = 430, .bottom = 380, .right = 500}));
}

}  // namespace
}  // namespace korvane
