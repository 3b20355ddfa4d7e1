// The mouse on a map window, end to end through the window: each gesture
// fed as the Qt layer feeds it (modifier flags, content click, moves,
// mouse-up) and its effect on the view, the stations, the area query, the
// clipboard and the title.
#include "app/map_windows/map_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/map_windows_fixture.hpp"
#include "core/station.hpp"
#include "maps/coordinate_texts.hpp"
#include "maps/transcript_canvas.hpp"
#include "platform/clock.hpp"
#include "tx/query_lines.hpp"
#include "ui/lists/list_services.hpp"

namespace korvane {
namespace {

using testing::MapWindowTest;
using testing::TranscriptCanvas;

class RecordingClipboard final : public ListClipboard {
 public:
  void SetText(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

class MapInteractionTest : public MapWindowTest {
 protected:
  // The buttons and keys as the Qt layer sets them for a press.
  void Press(CMapWindow& w, Point p, bool right = false, bool control = false, bool shift = false) {
    environment.modifiers.leftButton = !right;
    environment.modifiers.rightButton = right;
    environment.modifiers.option = right;
    environment.modifiers.control = control;
    environment.modifiers.shift = shift;
    environment.modifiers.command = false;
    w.DoContentClick(p);
  }
  void Drag(CMapWindow& w, Point p) { w.DoMouseMoved(p); }
  // The keys held at the release, as the release event carries them.
  void Release(CMapWindow& w, bool right = false, bool control = false, bool shift = false) {
    environment.modifiers.control = control;
    environment.modifiers.shift = shift;
    environment.modifiers.leftButton = false;
    environment.modifiers.rightButton = false;
    environment.modifiers.command = right;
    w.DoMouseUp();
    environment.modifiers.command = false;
  }
  CMapWindowSqr* Open(double degrees = 40) {
    CMapWindowSqr* w = OpenAlphaMap(degrees, 400, 439);
    if (w != nullptr) {
      TranscriptCanvas canvas;
      w->DoUpdate(canvas, w->portRect());
    }
    return w;
  }
};

TEST_F(MapInteractionTest, RightDragZoomsToTheBox) {
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  const InternalPoint corner = w->PixelToMapPoint({100, 100});
  Press(*w, {100, 100}, true);
  Drag(*w, {200, 180});
  EXPECT_EQ(Maps().interaction.band.shape, RubberBand::Shape::Rectangle);
  EXPECT_EQ(Maps().interaction.band.rect, (Rect{.top = 100, .left = 100, .bottom = 180, .right = 200}));
  Release(*w, true);
  EXPECT_EQ(Maps().interaction.band.shape, RubberBand::Shape::None) << "erased";
  EXPECT_EQ(w->view().left(), corner.x);
  EXPECT_EQ(w->view().top(), corner.y);
  EXPECT_GT(w->view().zoomCount(), 0);
}

TEST_F(MapInteractionTest, SmallZoomBoxDoesNothing) {
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  const MapView before = w->view();
  Press(*w, {100, 100}, true);
  Drag(*w, {105, 180});
  Release(*w, true);
  EXPECT_EQ(w->view().left(), before.left());
  EXPECT_EQ(w->view().xScale(), before.xScale());
}

TEST_F(MapInteractionTest, CtrlShiftReleaseSendsTheAreaQueryWithANegativeRadius) {
  CMapWindowSqr* w = Open(4);  // less than a mile a pixel
  ASSERT_NE(w, nullptr);
  std::vector<std::string> sent;
  Maps().sendToAllPorts = [&](const std::string& line) { sent.push_back(line); };
  // 150 miles east of the press along the parallel.
  const Point start{50, 200};
  Press(*w, start, false, true);
  const InternalPoint centre = Maps().selectedPoint;
  int h = start.h;
  while (DistanceMiles(centre.x, centre.y, w->PixelToMapPoint({h, 200}).x, centre.y).miles < 150) ++h;
  Drag(*w, {h, 200});
  EXPECT_EQ(Maps().interaction.gestures.measuredMiles, 150);
  EXPECT_EQ(w->infoLines()[5], "Dist:    150 mi");
  EXPECT_EQ(Maps().interaction.band.shape, RubberBand::Shape::Oval);
  Release(*w, false, true, true);
  EXPECT_EQ(Maps().interaction.gestures.queryRadius(), -150);
  EXPECT_EQ(sent, std::vector<std::string>{AreaQuery(centre, -150)});
  // Released without Ctrl: no query.
  Press(*w, start, false, true);
  Drag(*w, {h, 200});
  Release(*w);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(MapInteractionTest, LeftDragOnEmptyMapPansAndFromAStationDrawsTheLine) {
  const int i = AddStation("K7ABC", '>', 20, 20);
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  const MapView start = w->view();
  Press(*w, {50, 50});
  Drag(*w, {150, 90});
  Release(*w);
  EXPECT_EQ(w->view().left(), start.left() - 100 * start.xScale());
  EXPECT_EQ(w->view().top(), start.top() - 40 * start.yScale());
  EXPECT_EQ(Maps().interaction.band.shape, RubberBand::Shape::None);

  Point p;
  ASSERT_TRUE(w->MapToPixelPoint(stations[i].longitude, stations[i].latitude, p));
  const MapView before = w->view();
  Press(*w, p);
  EXPECT_EQ(w->selectedStation(), i);
  Drag(*w, {p.h, p.v + 60});
  EXPECT_EQ(Maps().interaction.band, RubberBand::Line(p, {p.h, p.v + 60}));
  EXPECT_NE(w->infoLines()[5].find("180 deg"), std::string::npos) << w->infoLines()[5];
  Release(*w);
  EXPECT_EQ(w->view().left(), before.left()) << "no pan from a station";
}

TEST_F(MapInteractionTest, WheelZoomsAroundThePointer) {
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  const InternalPoint under = w->PixelToMapPoint({300, 100});
  const std::int32_t scale = w->view().xScale();
  EXPECT_TRUE(w->DoMouseWheel({300, 100}, 120));
  EXPECT_EQ(w->view().xScale(), scale / 2);
  EXPECT_NEAR(w->PixelToMapPoint({300, 100}).x, under.x, w->view().xScale());
  EXPECT_TRUE(w->DoMouseWheel({300, 100}, -240));
  EXPECT_EQ(w->view().xScale(), scale * 2);
  EXPECT_FALSE(w->DoMouseWheel({300, 430}, 120)) << "over the information strip";
}

TEST_F(MapInteractionTest, AltDragMovesAnObject) {
  const int i = AddStation("OBJ1", 'E', 20, 20);
  stations[i].badgeCode = badge::kObject;
  ManualClock clock(5000);
  Maps().SetClock(&clock);
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  Point p;
  ASSERT_TRUE(w->MapToPixelPoint(stations[i].longitude, stations[i].latitude, p));
  system.keys.alt = true;
  Press(*w, p);
  system.keys.alt = false;
  clock.Set(6000);
  Drag(*w, {p.h + 40, p.v + 20});
  Release(*w);
  const InternalPoint moved = w->PixelToMapPoint({p.h + 40, p.v + 20});
  EXPECT_EQ(stations[i].longitude, moved.x);
  EXPECT_EQ(stations[i].latitude, moved.y);
  EXPECT_EQ(stations[i].lastHeard, 6000u);
  EXPECT_EQ(stations[i].objectTime, 6000u);
}

TEST_F(MapInteractionTest, CopyPutsTheClickedPositionOnTheClipboard) {
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  RecordingClipboard clipboard;
  Maps().listServices().clipboard = &clipboard;
  Press(*w, {200, 200});
  Release(*w);
  w->Copy();
  ASSERT_EQ(clipboard.texts.size(), 1u);
  EXPECT_EQ(clipboard.texts[0], PositionClipboardText(w->PixelToMapPoint({200, 200})));
  EXPECT_EQ(std::count(clipboard.texts[0].begin(), clipboard.texts[0].end(), '\r'), 2);
}

TEST_F(MapInteractionTest, DoubleClickOnEmptyMapOpensTheNearestAlertCounty) {
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  const InternalPoint at = w->PixelToMapPoint({200, 200});
  std::vector<int> opened;
  Maps().alertCountyBounds = [&] {
    return std::vector<MapBounds>{{.west = at.x - 900000, .east = at.x + 300000, .north = at.y - 900000, .south = at.y + 300000},
                                  {.west = at.x - 100000, .east = at.x + 100000, .north = at.y - 100000, .south = at.y + 100000}};
  };
  Maps().openCountyMap = [&](int county) { opened.push_back(county); };
  Press(*w, {200, 200});
  Release(*w);
  environment.modifiers.doubleClick = true;
  Press(*w, {200, 200});
  environment.modifiers.doubleClick = false;
  Release(*w);
  EXPECT_EQ(opened, std::vector<int>{1});
}

TEST_F(MapInteractionTest, MissedReleaseErasesTheBand) {
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  Press(*w, {100, 100}, true);
  Drag(*w, {200, 200});
  environment.modifiers.rightButton = false;
  Drag(*w, {210, 210});
  EXPECT_EQ(Maps().interaction.band.shape, RubberBand::Shape::None);
}

TEST_F(MapInteractionTest, InformationStripShowsTheGridSquare) {
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  w->ShowPointInfo({0, 0});
  const InternalPoint p = w->PixelToMapPoint({0, 0});
  EXPECT_EQ(w->infoLines()[5], GridSquareText(p.x, p.y));
  EXPECT_EQ(w->infoLines()[1].rfind("Lat ", 0), 0u);
}

// ---- the moving map ----

TEST_F(MapInteractionTest, MovingMapFollowsOnTheClockAndTitlesTheWindow) {
  WriteMap("b.map", "Lake - North", 0, 40, 40, 0);
  const int car = AddStation("KD6CAR-9", '>', 20, 20);
  ManualClock clock(10000);
  Maps().SetClock(&clock);
  CMapWindowSqr* w = CataloguedMaps().OpenMapInNewWindow(0);
  ASSERT_NE(w, nullptr);
  w->Resize(400, 439);
  w->ZoomIn(2);
  w->SelectStation(car);
  w->ToggleMovingMap();
  ASSERT_TRUE(w->movingMap().on);
  EXPECT_EQ(w->title(), "Lake - North - (KD6CAR-9)");
  // First check after more than 5 s; the last move is long ago: it centres.
  clock.Set(10006);
  w->Periodic();
  Point c;
  ASSERT_TRUE(w->MapToPixelPoint(stations[car].longitude, stations[car].latitude, c));
  const std::int32_t px = w->view().xScale();
  const MapView centred = w->view();
  // 5 pixels away: no move even long after.
  stations[car].longitude += 5 * px;
  clock.Set(10006 + 70);
  w->Periodic();
  EXPECT_EQ(w->view().left(), centred.left());
  // 8 pixels: moves, but only once 60 seconds have passed since the last move.
  stations[car].longitude += 3 * px;
  const ClockSeconds lastMove = w->movingMap().lastMove;
  clock.Set(lastMove + 30);
  w->Periodic();
  EXPECT_EQ(w->view().left(), centred.left()) << "within a minute of the last move";
  clock.Set(lastMove + 61);
  w->Periodic();
  EXPECT_NE(w->view().left(), centred.left());
  EXPECT_EQ(w->movingMap().lastMove, lastMove + 61);
  // The same station again: off, and the title keeps the map's own " -".
  w->ToggleMovingMap();
  EXPECT_FALSE(w->movingMap().on);
  EXPECT_EQ(w->title(), "Lake - North");
}

TEST_F(MapInteractionTest, MovingMapReadoutIsDrawnWhileTracking) {
  const int car = AddStation("KD6CAR-9", '>', 20, 20);
  stations[car].speed = 45;
  stations[car].course = -90;  // a signed field from the air
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  w->SelectStation(car);
  w->SetMovingMap(true);
  TranscriptCanvas canvas;
  w->DoUpdate(canvas, w->portRect());
  EXPECT_FALSE(canvas.With("text 'Spd:  45'").empty());
  EXPECT_FALSE(canvas.With("text 'Cse:  W'").empty());
  w->SetMovingMap(false);
  TranscriptCanvas off;
  w->DoUpdate(off, w->portRect());
  EXPECT_TRUE(off.With("text 'Spd:").empty());
}

TEST_F(MapInteractionTest, GridKeysAndAlwaysShownGrids) {
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  w->alwaysGridSquares = true;
  TranscriptCanvas canvas;
  w->DoUpdate(canvas, w->portRect());
  // 40 degrees shown: 20 x 10 degree fields named with two letters.
  EXPECT_FALSE(canvas.With("text 'JJ'").empty());
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST_F(MapInteractionTest, RightDoubleClickLoadsTheSmallerMapUnderThePointerOrBeeps) {
  WriteMap("a.map", "Alpha", 0, 40, 40, 0);
  WriteMap("b.map", "Bravo", 10, 20, 20, 10);
  CMapWindowSqr* w = CataloguedMaps().OpenMapInNewWindow(0);
  ASSERT_NE(w, nullptr);
  w->Resize(400, 439);
  ASSERT_EQ(w->mapInfo().mapName, "Alpha");
  const auto rightDoubleClick = [&](double east, double north) {
    Point p;
    ASSERT_TRUE(w->MapToPixelPoint(XFromLongitude(east), YFromLatitude(north), p));
    environment.modifiers.doubleClick = true;
    Press(*w, p, true);
    environment.modifiers.doubleClick = false;
    Release(*w, true);
  };
  // Outside Bravo only the window's own map (entry 0, never a candidate)
  // holds the point: a beep, the map stays.
  rightDoubleClick(30, 30);
  EXPECT_EQ(system.beeps, 1);
  EXPECT_EQ(w->mapInfo().mapName, "Alpha");
  rightDoubleClick(15, 15);
  EXPECT_EQ(w->mapInfo().mapName, "Bravo");
  EXPECT_EQ(system.beeps, 1);
}

}  // namespace
}  // namespace korvane

#include "app/map_windows/map_interaction_commands.hpp"
#include "app/menu/command_ids.hpp"
#include "app/menu/menu_command_table.hpp"

namespace korvane {
namespace {

TEST_F(MapInteractionTest, DisplayMenuGridAndMovingMapItemsActOnTheFrontMap) {
  MenuCommandTable table;
  RegisterMapInteractionCommands(Maps(), table);
  EXPECT_FALSE(table.IsEnabled(kCmdGridSquare4)) << "no map window";
  EXPECT_FALSE(table.IsEnabled(kCmdAutoScrollMovingMaps));
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  for (int command : {kCmdGridSquare2, kCmdGridSquare4, kCmdGridSquare6, kCmdCivilAirPatrolGrids}) {
    EXPECT_TRUE(table.IsEnabled(command)) << command;
  }
  EXPECT_EQ(table.IsChecked(kCmdAutoScrollMovingMaps), std::optional<bool>(false));
  table.Dispatch(kCmdAutoScrollMovingMaps);
  EXPECT_TRUE(w->movingMap().on);
  EXPECT_EQ(table.IsChecked(kCmdAutoScrollMovingMaps), std::optional<bool>(true));
  EXPECT_EQ(w->title(), "Alpha") << "no station tracked: the title stays";
  table.Dispatch(kCmdAutoScrollMovingMaps);
  EXPECT_FALSE(w->movingMap().on);
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST_F(MapInteractionTest, RestoredMovingMapFindsItsStationByCall) {
  const int car = AddStation("KD6CAR-9", '>', 20, 20);
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  w->RestoreMovingMap(true, "KD6CAR-9");
  EXPECT_TRUE(w->movingMap().on);
  EXPECT_TRUE(w->movingMap().track);
  EXPECT_EQ(w->movingMap().trackedStation, car);
  EXPECT_EQ(w->title(), "Alpha - (KD6CAR-9)");
  // A call not (yet) in the table follows the own position meanwhile.
  w->RestoreMovingMap(true, "NOBODY");
  EXPECT_EQ(w->movingMap().trackedStation, -1);
  EXPECT_EQ(w->title(), "Alpha");
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST_F(MapInteractionTest, RedrawDuringADragKeepsTheRubberBand) {
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  Press(*w, {100, 100}, true);
  Drag(*w, {200, 180});
  TranscriptCanvas canvas;
  w->DoUpdate(canvas, w->portRect());
  // Drawn again in inverting mode after the picture, so the next move's
  // inverting draw erases it instead of leaving a ghost.
  const int invert = canvas.First("pen invert");
  ASSERT_GE(invert, 0);
  EXPECT_EQ(canvas.log[static_cast<std::size_t>(invert) + 1], "frame 100,100-200,180");
  Release(*w, true);
  TranscriptCanvas after;
  w->DoUpdate(after, w->portRect());
  EXPECT_TRUE(after.With("frame 100,100-200,180").empty());
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST_F(MapInteractionTest, FindRunsTheSearchOfTheChosenKind) {
  const int i = AddStation("KV7DN-9", '>', 20, 20);
  CMapWindowSqr* w = Open();
  ASSERT_NE(w, nullptr);
  std::string typed;
  Maps().runFindDialog = [&](FindInMapModel& model) {
    model.FieldChanged(typed);
    return true;
  };
  typed = "kv7d";
  w->Find();
  EXPECT_EQ(w->selectedStation(), i);
  EXPECT_EQ(Maps().interaction.searchText, "KV7DN-9");
  typed = "JJ05";
  w->Find();
  EXPECT_EQ(Maps().selectedPoint, *GridSquareCentre("JJ05"));
  // An unrecognised text: OK and Find Again beep.
  typed = "#?";
  const int beeps = system.beeps;
  w->Find();
  w->FindAgain();
  EXPECT_EQ(system.beeps, beeps + 2);
  // A call sign has no look-up: Find Again beeps too.
  typed = "Z";
  w->Find();
  EXPECT_EQ(system.beeps, beeps + 2) << "OK with a call sign does nothing";
  w->FindAgain();
  EXPECT_EQ(system.beeps, beeps + 3);
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST_F(MapInteractionTest, MovingMapWithoutStationFollowsTheOwnPositionAndChangesMapsWhenItLeavesOne) {
  WriteMap("a.map", "Alpha", 0, 40, 40, 0);
  WriteMap("c.map", "Charlie", 50, 60, 10, 0);
  ManualClock clock(10000);
  Maps().SetClock(&clock);
  InternalPoint own = PointFromDegrees(20, 20);
  Maps().ownPosition = [&] { return own; };
  CMapWindowSqr* w = CataloguedMaps().OpenMapInNewWindow(0);
  ASSERT_NE(w, nullptr);
  w->Resize(400, 439);
  w->ToggleMovingMap();
  EXPECT_EQ(w->title(), "Alpha") << "no station tracked";
  clock.Set(10006);
  w->Periodic();
  EXPECT_EQ((w->view().left() + w->view().right()) / 2, own.x);
  // The own position moves out of Alpha into Charlie: Charlie is loaded.
  own = PointFromDegrees(5, 55);
  clock.Set(10006 + 61 + 6);
  w->Periodic();
  EXPECT_EQ(w->mapInfo().mapName, "Charlie");
  EXPECT_EQ((w->view().left() + w->view().right()) / 2, own.x);
  // Out of every map: only re-centred.
  own = PointFromDegrees(-30, -100);
  clock.Advance(70);
  w->Periodic();
  EXPECT_EQ(w->mapInfo().mapName, "Charlie");
  EXPECT_EQ((w->view().left() + w->view().right()) / 2, own.x);
}

TEST_F(MapInteractionTest, ShiftedRightDoubleClickLoadsTheSmallestMapAtThePoint) {
  WriteMap("a.map", "Alpha", 0, 40, 40, 0);
  WriteMap("b.map", "Bravo", 10, 30, 30, 10);
  WriteMap("c.map", "Charlie", 12, 18, 18, 12);
  CMapWindowSqr* w = CataloguedMaps().OpenMapInNewWindow(0);
  ASSERT_NE(w, nullptr);
  w->Resize(400, 439);
  Point p;
  ASSERT_TRUE(w->MapToPixelPoint(XFromLongitude(15), YFromLatitude(15), p));
  environment.modifiers.doubleClick = true;
  Press(*w, p, true, false, true);
  environment.modifiers.doubleClick = false;
  Release(*w, true);
  EXPECT_EQ(w->mapInfo().mapName, "Charlie");
}

}  // namespace
}  // namespace korvane
