#include <gtest/gtest.h>

#include <algorithm>

#include "app/map_windows/map_system.hpp"
#include "app/map_windows_fixture.hpp"
#include "maps/transcript_canvas.hpp"

namespace korvane {
namespace {

using testing::MapWindowTest;
using testing::TranscriptCanvas;

TEST_F(MapWindowTest, AlertedCountiesAreFilledOverTheMapsPolygons) {
  CMapWindowSqr* window = OpenAlphaMap(10, 400, 339);
  ASSERT_NE(window, nullptr);
  const std::int32_t west = XFromLongitude(2), east = XFromLongitude(4);
  const std::int32_t north = YFromLatitude(6), south = YFromLatitude(4);
  const std::vector<MapPoint> county = {
      {0xFF, 128, west, north}, {1, 129, east, north}, {1, 129, east, south}, {1, 136, west, south}};
  int asked = 0;
  Maps().alertAreas = [&] {
    ++asked;
    return std::vector<AlertAreaLayer>{{&county, 3}};
  };
  TranscriptCanvas canvas;
  window->DoUpdate(canvas, window->portRect());
  EXPECT_EQ(asked, 1);
  const std::vector<std::string> fills = canvas.With("polygon");
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].substr(fills[0].size() - 7), "#ff8080") << "a warning's colour";
  // The fill comes after the map's own vectors, so a filled land map cannot hide it.
  const std::vector<std::string>& log = canvas.log;
  const auto fill = std::find_if(log.begin(), log.end(), [](const std::string& s) { return s.starts_with("polygon"); });
  const auto firstLine = std::find_if(log.begin(), log.end(), [](const std::string& s) { return s.starts_with("line"); });
  EXPECT_GT(fill - log.begin(), firstLine - log.begin());

  Maps().alertAreas = nullptr;
  TranscriptCanvas plain;
  window->DoUpdate(plain, window->portRect());
  EXPECT_TRUE(plain.With("polygon").empty());
}

}  // namespace
}  // namespace korvane
