#include "maps/map_gestures.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/coordinates.hpp"

namespace korvane {
namespace {

// ---- the click dispatch ----

struct DispatchCase {
  const char* name;
  MouseButton button;
  bool control;
  bool shift;
  bool doubleClick;
  ClickAction expected;
};

class ClickDispatchTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(ClickDispatchTest, Action) {
  const DispatchCase& c = GetParam();
  EXPECT_EQ(DispatchClick({.button = c.button, .control = c.control, .shift = c.shift, .doubleClick = c.doubleClick, .at = {}}),
            c.expected);
}

constexpr MouseButton L = MouseButton::Left;
constexpr MouseButton R = MouseButton::Right;

INSTANTIATE_TEST_SUITE_P(
    Rows, ClickDispatchTest,
    ::testing::Values(DispatchCase{"LeftClick", L, false, false, false, ClickAction::Select},
                      DispatchCase{"ShiftLeft", L, false, true, false, ClickAction::Select},
                      DispatchCase{"RightButton", R, false, false, false, ClickAction::BeginZoomBox},
                      DispatchCase{"CtrlLeft", L, true, false, false, ClickAction::BeginDistanceMeasurement},
                      DispatchCase{"CtrlShiftLeft", L, true, true, false, ClickAction::Select},
                      DispatchCase{"CtrlRight", R, true, false, false, ClickAction::Select},
                      DispatchCase{"ShiftRight", R, false, true, false, ClickAction::Select},
                      DispatchCase{"LeftDouble", L, false, false, true, ClickAction::OpenStationOrAlertArea},
                      DispatchCase{"ShiftDouble", L, false, true, true, ClickAction::Select},
                      DispatchCase{"CtrlDouble", L, true, false, true, ClickAction::Select},
                      DispatchCase{"RightDouble", R, false, false, true, ClickAction::ZoomIntoSmallerMap},
                      DispatchCase{"ShiftRightDouble", R, false, true, true, ClickAction::ZoomIntoMapAtPoint},
                      DispatchCase{"CtrlRightDouble", R, true, false, true, ClickAction::ZoomIntoMapAtPoint}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- whole gestures: press, moves, release ----

// One event of a gesture.
struct Event {
  enum Type { Press, Move, Release, Wheel } type = Press;
  MouseButton button = MouseButton::Left;
  bool control = false;
  bool shift = false;
  bool doubleClick = false;
  Point at;
  bool down = true;          // a move: a button still down
  bool alt = false;          // a press or release
  int wheel = 0;
  bool rightStillDown = false;
};

Event PressAt(MouseButton b, Point at, bool control = false, bool shift = false, bool alt = false) {
  Event e;
  e.type = Event::Press;
  e.button = b;
  e.at = at;
  e.control = control;
  e.shift = shift;
  e.alt = alt;
  return e;
}
Event MoveTo(Point at, bool down = true) {
  Event e;
  e.type = Event::Move;
  e.at = at;
  e.down = down;
  return e;
}
Event ReleaseOf(MouseButton b, bool control = false, bool shift = false, bool alt = false) {
  Event e;
  e.type = Event::Release;
  e.button = b;
  e.control = control;
  e.shift = shift;
  e.alt = alt;
  return e;
}
Event WheelBy(int delta) {
  Event e;
  e.type = Event::Wheel;
  e.wheel = delta;
  return e;
}

struct GestureCase {
  const char* name;
  bool onStation;
  bool object;
  std::int32_t measured;  // the distance measurement's miles, set after the press
  std::vector<Event> events;
  std::vector<GestureStep> steps;  // one for every move, release and wheel event
  std::int32_t queryRadius = 0;
};

class GestureTest : public ::testing::TestWithParam<GestureCase> {};

TEST_P(GestureTest, Steps) {
  const GestureCase& c = GetParam();
  MapGestures g;
  std::vector<GestureStep> steps;
  for (const Event& e : c.events) {
    switch (e.type) {
      case Event::Press:
        g.Press({.button = e.button, .control = e.control, .shift = e.shift, .doubleClick = e.doubleClick, .at = e.at},
                c.onStation, c.object, e.alt);
        g.measuredMiles = c.measured;
        break;
      case Event::Move: steps.push_back(g.Move(e.at, e.down)); break;
      case Event::Release:
        steps.push_back(g.Release({.released = e.button,
                                   .rightStillDown = e.rightStillDown,
                                   .alt = e.alt,
                                   .control = e.control,
                                   .shift = e.shift}));
        break;
      case Event::Wheel: steps.push_back(g.Wheel(e.wheel)); break;
    }
  }
  EXPECT_EQ(steps, c.steps);
  if (c.queryRadius != 0) {
    EXPECT_EQ(g.queryRadius(), c.queryRadius);
  }
  EXPECT_FALSE(g.active());
}

using S = GestureStep;

INSTANTIATE_TEST_SUITE_P(
    Rows, GestureTest,
    ::testing::Values(
        GestureCase{"HoverWithoutGesture", false, false, 0, {MoveTo({5, 5}, false)}, {S::ShowPointInfo}},
        GestureCase{"RightDragZoomBox",
                    false, false, 0,
                    {PressAt(R, {10, 10}), MoveTo({40, 50}), ReleaseOf(R)},
                    {S::DrawZoomBox, S::ApplyZoomBox}},
        GestureCase{"ZoomBoxTooNarrow",
                    false, false, 0,
                    {PressAt(R, {10, 10}), MoveTo({20, 50}), ReleaseOf(R)},
                    {S::DrawZoomBox, S::EndWithoutAction}},
        GestureCase{"ZoomBoxReleasedAsLeftWithAlt",
                    false, false, 0,
                    {PressAt(R, {10, 10}), MoveTo({40, 50}), ReleaseOf(L, false, false, true)},
                    {S::DrawZoomBox, S::ApplyZoomBox}},
        GestureCase{"ZoomBoxReleasedAsLeftWithoutAlt",
                    false, false, 0,
                    {PressAt(R, {10, 10}), MoveTo({40, 50}), ReleaseOf(L)},
                    {S::DrawZoomBox, S::EndWithoutAction}},
        GestureCase{"CtrlDragSendsQuery",
                    false, false, 150,
                    {PressAt(L, {10, 10}, true), MoveTo({90, 10}), ReleaseOf(L, true)},
                    {S::DrawMeasureCircle, S::SendAreaQuery},
                    150},
        GestureCase{"CtrlShiftReleaseNegatesRadius",
                    false, false, 150,
                    {PressAt(L, {10, 10}, true), MoveTo({90, 10}), ReleaseOf(L, true, true)},
                    {S::DrawMeasureCircle, S::SendAreaQuery},
                    -150},
        GestureCase{"MeasureReleasedWithoutCtrl",
                    false, false, 150,
                    {PressAt(L, {10, 10}, true), MoveTo({90, 10}), ReleaseOf(L)},
                    {S::DrawMeasureCircle, S::EndWithoutAction}},
        GestureCase{"MeasureOfZeroMiles",
                    false, false, 0,
                    {PressAt(L, {10, 10}, true), MoveTo({11, 10}), ReleaseOf(L, true)},
                    {S::DrawMeasureCircle, S::EndWithoutAction}},
        GestureCase{"MeasureBeyond7999Miles",
                    false, false, 8000,
                    {PressAt(L, {10, 10}, true), MoveTo({300, 10}), ReleaseOf(L, true)},
                    {S::DrawMeasureCircle, S::EndWithoutAction}},
        GestureCase{"DragFromStationDrawsLine",
                    true, false, 0,
                    {PressAt(L, {10, 10}), MoveTo({30, 30}), ReleaseOf(L)},
                    {S::ShowDistanceLine, S::LineDragged}},
        GestureCase{"DragOnEmptyMapPans",
                    false, false, 0,
                    {PressAt(L, {10, 10}), MoveTo({12, 11}), MoveTo({40, 30}), MoveTo({41, 30}), ReleaseOf(L)},
                    {S::None, S::PanView, S::PanView, S::EndWithoutAction}},
        GestureCase{"ClickOnEmptyMapWithoutMove",
                    false, false, 0,
                    {PressAt(L, {10, 10}), ReleaseOf(L)},
                    {S::LineDragged}},
        GestureCase{"AltDragMovesObject",
                    true, true, 0,
                    {PressAt(L, {10, 10}, false, false, true), MoveTo({30, 30}), ReleaseOf(L)},
                    {S::MoveObject, S::RedrawMovedObject}},
        GestureCase{"DragOfObjectWithoutAlt",
                    true, true, 0,
                    {PressAt(L, {10, 10}), MoveTo({30, 30}), ReleaseOf(L)},
                    {S::ShowDistanceLine, S::LineDragged}},
        GestureCase{"AltOnStationThatIsNoObject",
                    true, false, 0,
                    {PressAt(L, {10, 10}, false, false, true), MoveTo({30, 30}), ReleaseOf(L)},
                    {S::ShowDistanceLine, S::LineDragged}},
        GestureCase{"MissedRelease",
                    false, false, 0,
                    {PressAt(R, {10, 10}), MoveTo({40, 50}), MoveTo({41, 51}, false), ReleaseOf(R)},
                    {S::DrawZoomBox, S::Abandon, S::None}},
        GestureCase{"WheelNotches",
                    false, false, 0,
                    {WheelBy(120), WheelBy(-120), WheelBy(60), WheelBy(60), WheelBy(-240)},
                    {S::ZoomInAtPointer, S::ZoomOutAtPointer, S::None, S::ZoomInAtPointer, S::ZoomOutAtPointer}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapGestures, ZoomBoxIsNormalised) {
  MapGestures g;
  g.Press({.button = MouseButton::Right, .control = false, .shift = false, .doubleClick = false, .at = {50, 60}}, false, false,
          false);
  g.Move({20, 10}, true);
  EXPECT_EQ(g.box(), (Rect{.top = 10, .left = 20, .bottom = 60, .right = 50}));
}

// ---- read-outs ----

struct ReadoutCase {
  const char* name;
  double miles;
  std::int32_t whole;
  int bearing;
  Units units;
  const char* text;
};

class ReadoutTest : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutTest, Text) {
  const ReadoutCase& c = GetParam();
  EXPECT_EQ(DistanceReadout(c.miles, c.whole, c.bearing, c.units), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadoutTest,
    ::testing::Values(ReadoutCase{"HalfMileFeet", 0.5, 0, 180, Units::Imperial, "2640 ft, 180 deg"},
                      ReadoutCase{"HalfMileMetres", 0.5, 0, 0, Units::Metric, "800 m, 0 deg"},
                      ReadoutCase{"Miles", 12.345, 12, 45, Units::Imperial, "12.34 mi, 45 deg"},
                      ReadoutCase{"Kilometres", 12.345, 12, 45, Units::Metric, "19.75 km, 45 deg"},
                      ReadoutCase{"ExactlyOneMileIsFeet", 1.0, 1, 90, Units::Imperial, "5280 ft, 90 deg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapReadouts, BearingDueSouthAndDueNorth) {
  const InternalPoint from{XFromLongitude(-100), YFromLatitude(40)};
  const InternalPoint south{from.x, YFromLatitude(39)};
  const InternalPoint north{from.x, YFromLatitude(41)};
  // 69.10 x 100 in floating point truncates to 6909 hundredths.
  EXPECT_EQ(DistanceReadout(from, south, Units::Imperial), "69.09 mi, 180 deg");
  EXPECT_EQ(DistanceReadout(from, north, Units::Imperial), "69.09 mi, 0 deg");
}

TEST(MapReadouts, MeasuredDistance) {
  EXPECT_EQ(MeasuredDistanceText(150, Units::Imperial), "Dist:    150 mi");
  EXPECT_EQ(MeasuredDistanceText(150, Units::Metric), "Dist:    240 km");
}

TEST(MapReadouts, MeasureCircleIsNarrowerUpAndDownAtSixtyDegrees) {
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 400, .right = 400});
  view.SetEdges(XFromLongitude(0), XFromLongitude(20), YFromLatitude(70), YFromLatitude(50));
  view.ComputeScales();
  const InternalPoint centre{XFromLongitude(10), YFromLatitude(60)};
  const Rect r = MeasureCircleRect(view, centre, 100);
  const int across = r.width() / 2;
  const int upDown = r.height() / 2;
  // 100 miles are 691 000 units across; cos 60 halves them up and down.
  EXPECT_EQ(across, 691000 / view.xScale());
  EXPECT_NEAR(upDown, across / 2, 1);
}

TEST(MapReadouts, CopyGivesThreeLines) {
  const InternalPoint p{XFromDms(118, 15, 30, 0, 'W'), YFromDms(34, 3, 15, 0, 'N')};
  EXPECT_EQ(PositionClipboardText(p),
            "3403.25N,11815.50W\r/34:03:15N,118:15:30W - vector\r-118.2583333333\t34.0541666667");
}

// ---- counties and view moves ----

TEST(MapCountyPick, NearestCentreAmongTheContainingCountiesIn64Bits) {
  // Two wide counties around the point; the second's centre is nearer. The
  // differences over 8 are about 300 000 units, whose squares overflow 32 bits.
  const InternalPoint p{XFromLongitude(-100), YFromLatitude(40)};
  const std::vector<MapBounds> counties = {
      {.west = XFromLongitude(-110), .east = XFromLongitude(-96), .north = YFromLatitude(46), .south = YFromLatitude(38)},
      {.west = XFromLongitude(-104), .east = XFromLongitude(-97), .north = YFromLatitude(43), .south = YFromLatitude(38)},
      {.west = XFromLongitude(-90), .east = XFromLongitude(-80), .north = YFromLatitude(45), .south = YFromLatitude(35)},
  };
  EXPECT_EQ(PickCounty(counties, p), 1);
  EXPECT_EQ(PickCounty(counties, {XFromLongitude(-50), YFromLatitude(40)}), -1);
  // A point on an edge is not strictly inside.
  EXPECT_EQ(PickCounty({counties[2]}, {XFromLongitude(-90), YFromLatitude(40)}), -1);
}

MapView ViewOf(double west, double east, double north, double south) {
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 400, .right = 400});
  view.SetEdges(XFromLongitude(west), XFromLongitude(east), YFromLatitude(north), YFromLatitude(south));
  view.ComputeScales();
  return view;
}

TEST(MapViewMoves, WheelKeepsThePositionUnderThePointer) {
  MapView view = ViewOf(0, 40, 40, 0);
  const Point pointer{100, 300};
  const InternalPoint before = PixelToMap(view, pointer);
  const std::int32_t scale = view.xScale();
  EXPECT_EQ(ZoomAroundPixel(view, pointer, 1), ViewChange::Changed);
  EXPECT_EQ(view.xScale(), scale / 2);
  const InternalPoint after = PixelToMap(view, pointer);
  EXPECT_NEAR(after.x, before.x, view.xScale());
  EXPECT_NEAR(after.y, before.y, view.yScale());
  EXPECT_EQ(ZoomAroundPixel(view, pointer, -1), ViewChange::Changed);
  EXPECT_EQ(view.xScale(), scale);
}

TEST(MapViewMoves, WheelCannotZoomPastOneUnitAPixel) {
  MapView view = ViewOf(0, 0.1, 0.1, 0);
  for (int i = 0; i < 20 && view.xScale() > 1; ++i) ZoomAroundPixel(view, {200, 200}, 1);
  ASSERT_EQ(view.xScale(), 1);
  EXPECT_EQ(ZoomAroundPixel(view, {200, 200}, 1), ViewChange::Beep);
}

TEST(MapViewMoves, WheelOutStopsAtTheWorld) {
  MapView view = ViewOf(-170, 170, 80, -80);
  for (int i = 0; i < 10; ++i) ZoomAroundPixel(view, {200, 200}, -1);
  EXPECT_LE(std::int64_t{view.xScale()} * 400, std::int64_t{kXMax} * 2);
  EXPECT_GE(view.left(), 0);
  EXPECT_LE(view.right(), kXMax);
}

TEST(MapViewMoves, PanFollowsTheDragAndStopsAtTheWorldEdge) {
  const MapView start = ViewOf(0, 40, 40, 0);
  MapView view = start;
  PanFrom(view, start, 100, -50);  // the map dragged right and up: the view goes west and south
  EXPECT_EQ(view.left(), start.left() - 100 * start.xScale());
  EXPECT_EQ(view.top(), start.top() + 50 * start.yScale());
  EXPECT_EQ(view.xScale(), start.xScale());
  const MapView west = ViewOf(-179, -139, 40, 0);
  view = west;
  PanFrom(view, west, 4000, 0);
  EXPECT_EQ(view.left(), 0);
  EXPECT_EQ(view.right() - view.left(), west.right() - west.left());
}

}  // namespace
}  // namespace korvane
