#include "maps/map_view.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "core/coordinates.hpp"

namespace korvane {
namespace {

constexpr std::int32_t kDegree = 360000;

MapView ViewOf(int width, int height, MapBounds bounds, InternalPoint& selected) {
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = height, .right = width});
  ResetView(view, bounds, selected, true);
  return view;
}

TEST(MapView, EqualScalesFillTheWidthAndLeaveSpaceBelow) {
  // 400 x 300 content, a map 4 degrees wide and 1 high: 3600 units a pixel.
  InternalPoint selected;
  const MapBounds bounds{XFromLongitude(10), XFromLongitude(14), YFromLatitude(51), YFromLatitude(50)};
  const MapView view = ViewOf(400, 300, bounds, selected);
  EXPECT_EQ(view.xScale(), 3600);
  EXPECT_EQ(view.yScale(), 3600);
  EXPECT_EQ(view.shownRight(), bounds.east);
  EXPECT_EQ(view.shownBottom(), bounds.north + 300 * 3600);
  EXPECT_EQ(view.homeXScale(), 3600);
  EXPECT_EQ(selected, (InternalPoint{XFromLongitude(12), YFromLatitude(50.5)}));
}

TEST(MapView, ProjectionRoundTripsAndTheVisibleRange) {
  InternalPoint selected;
  MapView view = ViewOf(400, 300, {XFromLongitude(10), XFromLongitude(14), YFromLatitude(51), YFromLatitude(50)},
                        selected);
  struct Case {
    const char* name;
    Point pixel;
  };
  for (const Case& c : {Case{"Origin", {0, 0}}, Case{"Middle", {200, 150}}, Case{"Corner", {399, 299}},
                        Case{"Outside", {-50, 4000}}}) {
    const InternalPoint m = PixelToMap(view, c.pixel);
    Point back;
    EXPECT_TRUE(MapToPixel(view, m.x, m.y, back)) << c.name;
    EXPECT_EQ(back, c.pixel) << c.name;
  }
  Point p;
  EXPECT_TRUE(MapToPixel(view, view.left() + 4094 * view.xScale(), view.top(), p));
  EXPECT_FALSE(MapToPixel(view, view.left() + 4095 * view.xScale(), view.top(), p));
  EXPECT_FALSE(MapToPixel(view, view.left() - 4095 * view.xScale(), view.top(), p));
  EXPECT_TRUE(MapToPixel(view, view.left() + 4095 * view.xScale(), view.top(), p, 5000));
  // A scale that is not positive never divides: edges given the wrong way
  // round give negative scales.
  view.SetEdges(view.right(), view.left(), view.bottom(), view.top());
  ASSERT_LT(view.xScale(), 0);
  EXPECT_FALSE(MapToPixel(view, 5, 5, p));
  EXPECT_EQ(MapToPixelUnchecked(view, 5, 5), (Point{0, 0}));
}

TEST(MapView, ZoomingInTwiceCountsFourAndAResizeKeepsTheView) {
  InternalPoint selected;
  const MapBounds bounds{XFromLongitude(-10), XFromLongitude(30), YFromLatitude(60), YFromLatitude(35)};
  MapView view = ViewOf(800, 500, bounds, selected);
  EXPECT_EQ(ZoomIn(view, 2, selected), ViewChange::Changed);
  EXPECT_EQ(ZoomIn(view, 2, selected), ViewChange::Changed);
  EXPECT_EQ(view.zoomCount(), 4);
  const MapView before = view;
  ResizeContent(view, {.top = 0, .left = 0, .bottom = 400, .right = 700}, bounds, selected);
  EXPECT_EQ(view.left(), before.left());
  EXPECT_EQ(view.right(), before.right());
  EXPECT_EQ(view.top(), before.top());
  EXPECT_EQ(view.bottom(), before.bottom());
  EXPECT_EQ(view.zoomCount(), 4);
  // Unzoomed, a resize fits the map again.
  MapView fresh = ViewOf(800, 500, bounds, selected);
  ResizeContent(fresh, {.top = 0, .left = 0, .bottom = 250, .right = 400}, bounds, selected);
  EXPECT_EQ(fresh.left(), bounds.west);
  EXPECT_EQ(fresh.xScale(), (bounds.east - bounds.west) / 400);
}

TEST(MapView, ZoomInAroundTheSelectedPointHalvesTheShownArea) {
  InternalPoint selected;
  const MapBounds bounds{XFromLongitude(0), XFromLongitude(40), YFromLatitude(40), YFromLatitude(0)};
  MapView view = ViewOf(400, 400, bounds, selected);
  const InternalPoint target{XFromLongitude(10), YFromLatitude(30)};
  ZoomIn(view, 2, target);
  EXPECT_EQ(view.left(), target.x - 10 * kDegree);
  EXPECT_EQ(view.right(), target.x + 10 * kDegree);
  EXPECT_EQ(view.top(), target.y - 10 * kDegree);
}

TEST(MapView, ZoomInAtOneUnitPerPixelBeeps) {
  InternalPoint selected{1000, 1000};
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 100, .right = 100});
  view.SetEdges(0, 100, 0, 100);
  EXPECT_EQ(view.xScale(), 1);
  EXPECT_EQ(ZoomIn(view, 2, selected), ViewChange::Beep);
  EXPECT_EQ(view.zoomCount(), 0);
}

TEST(MapView, ZoomInCloseToOneUnitUsesOneUnitAPixel) {
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 100, .right = 200});
  view.SetEdges(10000, 10600, 10000, 10300);  // 3 units a pixel
  const InternalPoint selected{10300, 10150};
  ZoomIn(view, 2, selected);
  EXPECT_EQ(view.left(), 10300 - 100);
  EXPECT_EQ(view.right(), 10300 + 100);
  EXPECT_EQ(view.xScale(), 1);
}

TEST(MapView, ZoomOutWidensByHalfOrDoublesAroundThePoint) {
  InternalPoint selected;
  const MapBounds bounds{XFromLongitude(0), XFromLongitude(40), YFromLatitude(40), YFromLatitude(0)};
  MapView view = ViewOf(400, 400, bounds, selected);
  ZoomIn(view, 2, selected);
  ZoomIn(view, 2, selected);
  const std::int64_t w = std::int64_t{view.shownRight()} - view.left();
  const std::int64_t h = std::int64_t{view.shownBottom()} - view.top();
  MapView outside = view;
  ZoomOut(outside, 2, InternalPoint{1, 1});  // selected point outside the view
  EXPECT_EQ(std::int64_t{outside.right()} - outside.left(), w + 2 * (w / 4));
  EXPECT_EQ(std::int64_t{outside.bottom()} - outside.top(), h + 2 * (h / 4));
  EXPECT_EQ(outside.zoomCount(), 2);
  MapView inside = view;
  const InternalPoint centre{view.left() + static_cast<std::int32_t>(w / 2),
                             view.top() + static_cast<std::int32_t>(h / 2)};
  ZoomOut(inside, 2, centre);
  EXPECT_EQ(std::int64_t{inside.right()} - inside.left(), 2 * w);
  EXPECT_EQ(inside.left(), centre.x - w);
  EXPECT_EQ(inside.zoomCount(), 2);
}

TEST(MapView, TheViewNeverLeavesTheWorld) {
  InternalPoint selected;
  MapView view = ViewOf(400, 200, kWholeWorld, selected);
  ZoomOut(view, 2, selected);
  EXPECT_EQ(view.left(), 0);
  EXPECT_EQ(view.right(), kXMax);
  EXPECT_EQ(view.top(), 0);
  EXPECT_EQ(view.bottom(), kYMax);
  Scroll(view, -2, -2);
  EXPECT_EQ(view.left(), 0);
  EXPECT_EQ(view.top(), 0);
}

TEST(MapView, ScrollMovesByQuarterViews) {
  InternalPoint selected;
  const MapBounds bounds{XFromLongitude(0), XFromLongitude(40), YFromLatitude(40), YFromLatitude(0)};
  MapView view = ViewOf(400, 400, bounds, selected);
  Scroll(view, 2, 0);  // right arrow: half a view
  EXPECT_EQ(view.left(), bounds.west + 20 * kDegree);
  Scroll(view, 0, -1);
  EXPECT_EQ(view.top(), bounds.north - 10 * kDegree);
}

TEST(MapView, LabelRangeIsHalfTheWidthInMilesAndFollowsTheStep) {
  InternalPoint selected;
  // 20 miles wide along the equator-ish line: 20 / 69.1 degrees.
  const std::int32_t width = static_cast<std::int32_t>(20.0 / 69.10 * kDegree);
  MapView view = ViewOf(400, 400, {kXAtGreenwich, kXAtGreenwich + width, kYAtEquator - width, kYAtEquator}, selected);
  EXPECT_NEAR(view.labelRangeBase(), 10, 1);
  view.SetLabelRangeStep(2);
  EXPECT_EQ(view.labelRange(), view.labelRangeBase() * 2);
  view.SetLabelRangeStep(-2);
  EXPECT_EQ(view.labelRange(), view.labelRangeBase() / 2);
}

TEST(MapView, ZoomBoxUsesTheDraggedRectangle) {
  InternalPoint selected;
  const MapBounds bounds{XFromLongitude(0), XFromLongitude(40), YFromLatitude(40), YFromLatitude(0)};
  MapView view = ViewOf(400, 400, bounds, selected);
  EXPECT_EQ(ZoomBox(view, {.top = 10, .left = 10, .bottom = 12, .right = 300}),
            ViewChange::None);  // two pixels high: ignored
  EXPECT_EQ(ZoomBox(view, {.top = 300, .left = 300, .bottom = 100, .right = 100}), ViewChange::Changed);  // normalised
  EXPECT_EQ(view.left(), bounds.west + 100 * 36000);
  EXPECT_EQ(view.right(), bounds.west + 300 * 36000);
  EXPECT_EQ(view.zoomCount(), 2);
  MapView tiny;
  tiny.SetContent({.top = 0, .left = 0, .bottom = 100, .right = 100});
  tiny.SetEdges(0, 400, 0, 400);
  EXPECT_EQ(ZoomBox(tiny, {.top = 0, .left = 0, .bottom = 10, .right = 10}), ViewChange::Beep);
}

TEST(MapView, HomeFile) {
  const auto home = ParseHomeFile("lat 47.5\r\nLon -122.25\nRAD 30\n");
  ASSERT_TRUE(home.has_value());
  EXPECT_EQ(home->x, XFromLongitude(-122.25));
  EXPECT_EQ(home->y, YFromLatitude(47.5));
  EXPECT_EQ(home->radius, 30 * 6000);
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 300, .right = 300});
  ApplyHomeView(view, *home);
  EXPECT_EQ(view.left(), home->x - 180000);
  EXPECT_EQ(view.bottom(), home->y + 180000);
}

TEST(MapView, HomeFileNeedsAllThreeValuesAndTakesZeroAsAPlace) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<InternalPoint> centre;
  };
  const InternalPoint nullIsland{kXAtGreenwich, kYAtEquator};
  const Case cases[] = {
      {"EquatorAndGreenwich", "LAT 0\nLON 0\nRAD 5\n", nullIsland},
      {"OnTheEquator", "LAT 0\nLON -122\nRAD 5\n", InternalPoint{XFromLongitude(-122), kYAtEquator}},
      {"OnTheGreenwichMeridian", "LAT 51.5\nLON 0.0\nRAD 5\n", InternalPoint{kXAtGreenwich, YFromLatitude(51.5)}},
      {"NoRadius", "LAT 47\nLON -122\n", std::nullopt},
      {"NoLatitude", "LON 10\nRAD 5\n", std::nullopt},
      {"RadiusZero", "LAT 47\nLON -122\nRAD 0\n", std::nullopt},
      {"LatitudeNotANumber", "LAT north\nLON 10\nRAD 5\n", std::nullopt},
      {"Empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<HomeView> home = ParseHomeFile(c.text);
    ASSERT_EQ(home.has_value(), c.centre.has_value()) << c.name;
    if (!home) continue;
    EXPECT_EQ((InternalPoint{home->x, home->y}), *c.centre) << c.name;
    EXPECT_EQ(home->radius, 5 * 6000) << c.name;
  }
  // The home at 0 N 0 E becomes the view around it.
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 300, .right = 300});
  EXPECT_EQ(ApplyHomeView(view, *ParseHomeFile("LAT 0\nLON 0\nRAD 5\n")), ViewChange::Changed);
  EXPECT_EQ(view.left(), kXAtGreenwich - 30000);
  EXPECT_EQ(view.right(), kXAtGreenwich + 30000);
  EXPECT_EQ(view.top(), kYAtEquator - 30000);
  EXPECT_EQ(view.bottom(), kYAtEquator + 30000);
}

TEST(MapView, ContentLeavesTheInformationStripAndButtons) {
  EXPECT_EQ(MapContentRect(500, 400, true), (Rect{.top = 0, .left = 0, .bottom = 361, .right = 468}));
  EXPECT_EQ(MapContentRect(500, 400, false), (Rect{.top = 0, .left = 0, .bottom = 361, .right = 500}));
}

}  // namespace
}  // namespace korvane
