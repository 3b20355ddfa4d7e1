#include "app/map_windows/map_wiring.hpp"

#include <gtest/gtest.h>

#include "app/map_windows/map_window.hpp"
#include "app/map_windows_fixture.hpp"
#include "app/settings/settings_record.hpp"

namespace korvane {
namespace {

using testing::MapWindowTest;

TEST_F(MapWindowTest, DisplayOptionsDialogsReadAndApplyTheFrontOrEveryWindow) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  MapSystem& maps = CataloguedMaps();
  CMapWindowSqr* first = maps.OpenMapInNewWindow(0);
  CMapWindowSqr* second = maps.OpenMapInNewWindow(0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  environment.registry.SetActive(second);
  SettingsRecord shown;
  LoadMapDisplayOptions(*second, shown);
  EXPECT_EQ(shown.filterShowAll, 1);
  EXPECT_EQ(shown.dosMapLabelColour, 9);
  shown.filterShowAll = 0;
  shown.filterWeatherOnly = 1;
  shown.dosMapLabelColour = 4;
  ApplyMapDisplayOptions(maps, shown, false);
  EXPECT_TRUE(second->stationOptions().weatherOnly);
  EXPECT_FALSE(second->stationOptions().allStations);
  EXPECT_EQ(second->mapOptions().mapLabelColour, 4);
  EXPECT_TRUE(first->stationOptions().allStations);  // only the front one
  ApplyMapDisplayOptions(maps, shown, true);
  EXPECT_FALSE(first->stationOptions().allStations);
}

}  // namespace
}  // namespace korvane
