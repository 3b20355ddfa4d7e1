#include "app/map_windows/map_system.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/map_windows/map_window.hpp"
#include "app/map_windows_fixture.hpp"
#include "app/menu/command_ids.hpp"
#include "app/menu/menu_command_table.hpp"
#include "core/coordinates.hpp"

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
