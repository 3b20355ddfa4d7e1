#include "app/map_windows/map_system.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

#include "app/map_windows/map_window.hpp"
#include "app/map_windows_fixture.hpp"
#include "app/menu/command_ids.hpp"
#include "app/menu/menu_command_table.hpp"
#include "core/coordinates.hpp"
#include "ui/window_kinds.hpp"
#include "ui/program_error.hpp"
#include "ui/window_locations.hpp"

namespace korvane {
namespace {

using testing::MapWindowTest;

TEST_F(MapWindowTest, OpeningSeveralMapListRowsOpensEachMapInItsOwnWindow) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  WriteMap("b.map", "Bravo", 20, 30, 10, 0);
  WriteMap("c.map", "Charlie", 40, 50, 10, 0);
  MapSystem& maps = CataloguedMaps();
  maps.OpenMapListRows({0, 2});
  const auto windows = maps.MapWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0]->title(), "Alpha");
  EXPECT_EQ(windows[1]->title(), "Charlie");
  EXPECT_EQ(maps.catalogue().currentMap, 2);
}

TEST_F(MapWindowTest, MenuCommandsOpenMapsAndSetFilters) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  WriteMap("sub/b.map", "Bravo", 20, 30, 10, 0);
  MapSystem& maps = CataloguedMaps();
  MenuCommandTable table;
  maps.RegisterCommands(table);
  EXPECT_EQ(table.DynamicItems(DynamicMenu::MapNames),
            (std::vector<DynamicMenuItem>{{"Alpha", 21004}, {"Bravo", 21006, "sub"}}));
  ASSERT_TRUE(table.Dispatch(21004));  // no map window in front: a new one
  ASSERT_EQ(maps.MapWindows().size(), 1u);
  ASSERT_TRUE(table.Dispatch(21006));  // the front map window loads it
  ASSERT_EQ(maps.MapWindows().size(), 1u);
  EXPECT_EQ(maps.MapWindows()[0]->title(), "Bravo");
  ASSERT_NE(maps.OpenMapInNewWindow(std::nullopt), nullptr);  // "New Map Square"
  EXPECT_EQ(maps.MapWindows().size(), 2u);

  EXPECT_EQ(table.IsChecked(kCmdAllStations), std::optional<bool>(true));
  table.Dispatch(kCmdWeatherStationsOnly);
  EXPECT_EQ(table.IsChecked(kCmdWeatherStationsOnly), std::optional<bool>(true));
  EXPECT_EQ(table.IsChecked(kCmdAllStations), std::optional<bool>(false));
  table.Dispatch(kCmdWeatherStationsOnly);  // again: back to all stations
  EXPECT_EQ(table.IsChecked(kCmdAllStations), std::optional<bool>(true));
  table.Dispatch(kCmdMapLabels);
  EXPECT_EQ(table.IsChecked(kCmdMapLabels), std::optional<bool>(false));
  EXPECT_FALSE(table.IsRegistered(kCmdAutoRefreshMaps));  // the shell's
}

TEST_F(MapWindowTest, FindBestAndOpenMapsForPoints) {
  WriteMap("a.map", "World", -180, 180, 90, -90);
  WriteMap("b.map", "Europe", -10, 30, 60, 35);
  MapSystem& maps = CataloguedMaps();
  const InternalPoint paris = PointFromDegrees(48.85, 2.35);
  EXPECT_EQ(maps.FindBestMapForPoint(paris.x, paris.y), 1);
  CMapWindowSqr* window = maps.OpenBestMapForPoint(paris.x, paris.y);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title(), "Europe");
  EXPECT_EQ(maps.FindOpenMapForPoint(paris.x, paris.y, false, false), window);
  const InternalPoint tokyo = PointFromDegrees(35.7, 139.7);
  const int beeps = system.beeps;
  EXPECT_EQ(maps.FindOpenMapForPoint(tokyo.x, tokyo.y, false, true), nullptr);
  EXPECT_EQ(system.beeps, beeps + 1);
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

class OneStoredLocation final : public WindowLocationStore {
 public:
  std::optional<Rect> FindLocation(FourCharCode kind, FourCharCode) const override {
    if (kind == kKindMap && stored) return stored;
    return std::nullopt;
  }
  void StoreLocation(FourCharCode kind, FourCharCode, const Rect& r) override {
    if (kind == kKindMap) stored = r;
  }
  std::optional<Rect> stored;
};

// "New Map Square" twice over a map window that fills the frame: each new
// window one cascade step on, inside the frame, with a title of its own.
TEST_F(MapWindowTest, ANewMapSquareIsCascadedAndTitledApart) {
  WriteMap("w.map", "World", -180, 180, 90, -90);
  MapSystem& maps = CataloguedMaps();
  OneStoredLocation locations;
  environment.locations = &locations;
  system.screen = {1200, 800};
  locations.stored = Rect{.top = 0, .left = 0, .bottom = 800, .right = 1200};
  ASSERT_NE(maps.OpenMapInNewWindow(0), nullptr);
  ASSERT_NE(maps.OpenMapInNewWindow(0), nullptr);
  ASSERT_NE(maps.OpenMapInNewWindow(0), nullptr);
  const auto windows = maps.MapWindows();
  ASSERT_EQ(windows.size(), 3u);
  EXPECT_EQ(windows[0]->title(), "World");
  EXPECT_EQ(windows[1]->title(), "World (2)");
  EXPECT_EQ(windows[2]->title(), "World (3)");
  const auto& frames = system.requestedFrames;
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1].top, frames[0].top + 23);
  EXPECT_EQ(frames[1].left, frames[0].left + 3);
  EXPECT_EQ(frames[2].top, frames[1].top + 23);
  for (const Rect& r : frames) {
    EXPECT_LE(r.right, 1200);
    EXPECT_LE(r.bottom, 800);
  }
  environment.locations = nullptr;
}

// The Display menu with a list window in front shows (and changes) the map
// window last in front.
TEST_F(MapWindowTest, DisplayChecksFollowTheLastMapWindowWhileAListIsInFront) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  MapSystem& maps = CataloguedMaps();
  MenuCommandTable table;
  maps.RegisterCommands(table);
  CMapWindowSqr* map = maps.OpenMapInNewWindow(0);
  ASSERT_NE(map, nullptr);
  table.Dispatch(kCmdMapLabels);  // labels off on this map
  ASSERT_FALSE(map->mapOptions().mapLabels);
  EXPECT_EQ(table.IsChecked(kCmdStationCallSigns), std::optional<bool>(true));

  CWindow* list = OpenWindow(std::make_unique<CWindow>(environment, "Station List", kKindList, kSubStationList, 600, 400));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(environment.registry.active(), list);
  EXPECT_EQ(table.IsChecked(kCmdStationCallSigns), std::optional<bool>(true)) << "the map's state, not unticked";
  EXPECT_EQ(table.IsChecked(kCmdMapLabels), std::optional<bool>(false));
  EXPECT_EQ(table.IsChecked(kCmdAllStations), std::optional<bool>(true));
  table.Dispatch(kCmdMapLabels);
  EXPECT_TRUE(map->mapOptions().mapLabels) << "the switch acts on the map it shows";
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

class RecordingErrorLog final : public ErrorLogSink {
 public:
  void AddErrorEntry(ErrorSeverity, std::string_view message, std::string_view source,
                     std::string_view detail) override {
    entries.push_back(std::string(message) + " | " + std::string(source) + " | " + std::string(detail));
  }
  std::vector<std::string> entries;
};

TEST_F(MapWindowTest, AFileInMapsThatIsNoMapIsNamedInTheErrorLog) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  std::ofstream(root_ / "Maps" / "junk.map") << "junk\n";
  RecordingErrorLog log;
  environment.errorLog = &log;
  MapSystem& maps = CataloguedMaps();
  ASSERT_EQ(maps.catalogue().maps.size(), 1u);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"Not a map file: junk.map | BuildMapArray | its first lines are "
                                                   "not a text map header (latitude, longitude, scale, centre)"}));
  environment.errorLog = nullptr;
}

}  // namespace
}  // namespace korvane
