#include "app/map_windows/map_window.hpp"

#include <gtest/gtest.h>

#include "app/map_windows_fixture.hpp"
#include "core/coordinates.hpp"
#include "maps/transcript_canvas.hpp"

namespace korvane {
namespace {

using testing::MapWindowTest;
using testing::TranscriptCanvas;

TEST_F(MapWindowTest, AnEmptyCatalogueOpensTheWholeWorld) {
  MapSystem& maps = Maps();
  EXPECT_EQ(maps.BuildCatalogue(), 0);
  ASSERT_EQ(alerts.texts.size(), 1u);
  EXPECT_EQ(alerts.texts[0], "The map folder was not found, please verify installation");
  CMapWindowSqr* window = maps.OpenMapInNewWindow(std::nullopt);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->hasMap());
  EXPECT_EQ(window->view().left(), 0);
  EXPECT_EQ(window->view().right(), kXMax);
  EXPECT_EQ(window->title(), "Map window");
  EXPECT_EQ(alerts.texts.size(), 1u);  // nothing read from a missing entry
  TranscriptCanvas canvas;
  window->DoUpdate(canvas, window->portRect());  // draws without a map
  EXPECT_EQ(canvas.First("erase"), 0);
}

TEST_F(MapWindowTest, LoadingAMapSetsViewTitleAndInformationStrip) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  MapSystem& maps = CataloguedMaps();
  CMapWindowSqr* window = maps.OpenMapInNewWindow(0);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->hasMap());
  EXPECT_EQ(window->view().left(), XFromLongitude(0));
  EXPECT_EQ(window->infoLines()[0], "Creator: Test  Date: 1/1/1904  Map Points: 2  Map Labels: 1  Map Type APRS");
  EXPECT_EQ(window->infoLines()[1], "Lat  10 00' 00\"N ");
  EXPECT_EQ(window->infoLines()[5], "a.map");
  // A failed load keeps the map and alerts.
  MapInfo missing;
  missing.hostPath = (root_ / "none.map").string();
  EXPECT_FALSE(window->ReadMapFileIntoWindow(&missing, RedrawAfterLoad::Yes));
  EXPECT_EQ(alerts.texts.back(), "Could not read map file, (out of memory?)");
  EXPECT_FALSE(window->ReadMapFileIntoWindow(nullptr, RedrawAfterLoad::Yes));
  EXPECT_EQ(alerts.texts.back(), "Program Error: mapData == nil (ReadMapFileIntoWindow)");
}

TEST_F(MapWindowTest, TheUpdateDrawsInItsOrder) {
  AddStation("N0CALL", '-', 5, 5);
  CMapWindowSqr* window = OpenAlphaMap(10, 400, 300);
  ASSERT_NE(window, nullptr);
  TranscriptCanvas canvas;
  window->DoUpdate(canvas, window->portRect());
  const int erase = canvas.First("erase");
  const int clip = canvas.First("clip 0,0");
  const int mapLine = canvas.First("line");
  const int mapLabel = canvas.First("text 'Middle'");
  const int unclip = canvas.First("clip none");
  const int call = canvas.First("text 'N0CALL'");
  const int strip = canvas.First("text 'Creator:");
  ASSERT_GE(erase, 0);
  ASSERT_GE(call, 0);
  ASSERT_GE(strip, 0);
  EXPECT_LT(erase, clip);
  EXPECT_LT(clip, mapLine);
  EXPECT_LT(mapLine, mapLabel);
  EXPECT_LT(mapLabel, unclip);
  EXPECT_LT(unclip, call);
  EXPECT_LT(call, strip);
}

}  // namespace
}  // namespace korvane
