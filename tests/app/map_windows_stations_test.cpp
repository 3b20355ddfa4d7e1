#include "app/map_windows/map_window.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "app/map_windows_fixture.hpp"
#include "core/station.hpp"
#include "maps/transcript_canvas.hpp"
#include "platform/clock.hpp"

namespace korvane {
namespace {

using testing::MapWindowTest;
using testing::TranscriptCanvas;

TEST_F(MapWindowTest, ClickSelectsAStationAndReturnOpensItsInformation) {
  const int i = AddStation("K7ABC", '>', 5, 5);
  stations[i].packetsHeard = 3;
  std::vector<int> opened;
  Maps().openStationInfo = [&](int index) { opened.push_back(index); };
  CMapWindowSqr* window = OpenAlphaMap(10, 400, 439);
  ASSERT_NE(window, nullptr);
  TranscriptCanvas canvas;
  window->DoUpdate(canvas, window->portRect());  // marks the station as shown
  Point p;
  ASSERT_TRUE(window->MapToPixelPoint(stations[i].longitude, stations[i].latitude, p));
  window->DoContentClick(p);
  EXPECT_EQ(window->selectedStation(), i);
  EXPECT_EQ(window->infoLines()[0], "K7ABC Packets 3");
  EXPECT_TRUE(opened.empty());
  window->DoKeyDown(13);
  EXPECT_EQ(opened, std::vector<int>{i});
  environment.modifiers.doubleClick = true;
  window->DoContentClick(p);
  environment.modifiers.doubleClick = false;
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(MapWindowTest, ReplayingTheSelectedTrackWaitsWithCapsLock) {
  const int i = AddStation("BALLOON", 'O', 5, 5);
  Station& s = stations[i];
  s.buffers.trackAllocated = true;
  for (int k = 0; k < 3; ++k) {
    TrackPoint p;
    p.longitude = XFromLongitude(4 + k);
    p.latitude = YFromLatitude(5);
    p.altitude = 1000 * (k + 1);
    s.buffers.track.push_back(p);
  }
  s.trackCount = 3;
  ManualClock clock;
  Maps().SetClock(&clock);
  CMapWindowSqr* window = OpenAlphaMap(10, 400, 439);
  ASSERT_NE(window, nullptr);
  TranscriptCanvas canvas;
  window->DoUpdate(canvas, window->portRect());
  window->SelectStation(i);
  system.keys.capsLock = true;
  window->DoKeyDown('R');
  EXPECT_EQ(clock.delayedTicks(), 3 * 6);
  EXPECT_EQ(window->infoLines()[3], "Max Altitude 3000 ft");
  system.keys.capsLock = false;
  window->DoKeyDown('r');
  EXPECT_EQ(clock.delayedTicks(), 3 * 6);
}

}  // namespace
}  // namespace korvane
