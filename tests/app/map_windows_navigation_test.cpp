#include "app/map_windows/map_window.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "app/map_windows_fixture.hpp"
#include "core/coordinates.hpp"
#include "maps/transcript_canvas.hpp"
#include "ui/cwindow.hpp"
#include "ui/window_environment.hpp"

namespace korvane {
namespace {

using testing::MapWindowTest;
using testing::TranscriptCanvas;

TEST_F(MapWindowTest, KeysZoomScrollAndReset) {
  CMapWindowSqr* window = OpenAlphaMap(40, 400, 439);
  ASSERT_NE(window, nullptr);
  const MapView home = window->view();
  window->DoKeyDown('+');
  window->DoKeyDown('+');
  EXPECT_EQ(window->view().zoomCount(), 4);
  window->DoKeyDown('h');
  EXPECT_EQ(window->view().left(), home.left());
  EXPECT_EQ(window->view().zoomCount(), 0);
  environment.modifiers.navigationKey = true;
  window->DoKeyDown(kKeyRight);
  environment.modifiers.navigationKey = false;
  EXPECT_EQ(window->view().left(), home.left() + (home.right() - home.left()) / 2);
  window->DoKeyDown('[');
  EXPECT_EQ(window->view().labelRangeStep(), 1);
  window->DoKeyDown('=');
  EXPECT_EQ(window->view().labelRangeStep(), 0);
}

TEST_F(MapWindowTest, ControlHomeUsesTheHomeFile) {
  std::ofstream(root_ / "home.txt") << "LAT 20\nLON 10\nRAD 60\n";
  CMapWindowSqr* window = OpenAlphaMap(40, 400, 439);
  ASSERT_NE(window, nullptr);
  environment.modifiers.control = true;
  environment.modifiers.navigationKey = true;
  window->DoKeyDown(kKeyHome);
  EXPECT_EQ(window->view().left(), XFromLongitude(10) - 360000);
  EXPECT_EQ(window->view().top(), YFromLatitude(20) - 360000);
  environment.modifiers.navigationKey = false;
  environment.modifiers.control = false;
  window->DoKeyDown('H');
  EXPECT_EQ(window->view().left(), XFromLongitude(0));  // plain H: the whole map
  environment.modifiers.control = true;
  window->DoKeyDown('h');
  EXPECT_EQ(window->view().left(), XFromLongitude(10) - 360000);  // Control-H: the home view
}

TEST_F(MapWindowTest, ControlHomeTakesAHomeOnTheEquatorAtGreenwich) {
  std::ofstream(root_ / "Home.txt") << "LAT 0\nLON 0\nRAD 60\n";
  CMapWindowSqr* window = OpenAlphaMap(40, 400, 439);
  ASSERT_NE(window, nullptr);
  environment.modifiers.control = true;
  window->DoKeyDown('H');
  // The whole map would start at 0 E; the home view is one degree (60
  // arc-minutes) on each side of 0 N 0 E.
  EXPECT_EQ(window->view().left(), kXAtGreenwich - 360000);
  EXPECT_EQ(window->view().right(), kXAtGreenwich + 360000);
  EXPECT_EQ(window->view().top(), kYAtEquator - 360000);
  EXPECT_EQ(window->view().bottom(), kYAtEquator + 360000);
}

TEST_F(MapWindowTest, TheButtonStripZoomsAndResets) {
  Maps().mapButtons = true;
  CMapWindowSqr* window = OpenAlphaMap(40, 432, 439);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->view().content().right, 400);
  EXPECT_FALSE(window->hasButtonBar());  // the framework does not draw icons over the captions
  window->DoContentClick({410, 25});  // "Zoom in"
  EXPECT_EQ(window->view().zoomCount(), 2);
  window->DoContentClick({410, 5});  // "Home Map View"
  EXPECT_EQ(window->view().zoomCount(), 0);
  TranscriptCanvas canvas;
  window->DoUpdate(canvas, window->portRect());
  EXPECT_FALSE(canvas.With("text 'Home'").empty());
}

}  // namespace
}  // namespace korvane
