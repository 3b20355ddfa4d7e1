#include "app/map_windows/map_county_window.hpp"

#include <gtest/gtest.h>

#include "app/map_windows/map_system.hpp"
#include "app/map_windows_fixture.hpp"
#include "maps/transcript_canvas.hpp"

namespace korvane {
namespace {

using testing::MapWindowTest;
using testing::TranscriptCanvas;

TEST_F(MapWindowTest, CountyMapWindowKeepsItsCountyAndShowsTheAlert) {
  WriteMap("county.map", "King County", 0, 10, 10, 0);
  WriteMap("other.map", "Other", 20, 30, 10, 0);
  MapSystem& maps = CataloguedMaps();
  CountyAlertRecord record;
  record.outline = maps.catalogue().maps[0];
  record.alertType = 3;
  record.typeText = "WINTER STORM";
  record.expires = "181200z";
  record.sender = "SEW";
  CCountyMapWindow* county = OpenCountyMapWindow(maps, record);
  ASSERT_NE(county, nullptr);
  EXPECT_EQ(county->subKind(), kMapSubKindCounty);
  EXPECT_EQ(county->title(), "King County");
  county->Resize(600, 439);
  EXPECT_EQ(county->view().content().right, 400);
  const int beeps = system.beeps;
  environment.registry.SetActive(county);
  maps.OpenMapFromMenu(1, ShiftHeld::No);  // the county window refuses it
  EXPECT_EQ(system.beeps, beeps + 1);
  EXPECT_EQ(county->title(), "King County");
  TranscriptCanvas canvas;
  county->DoUpdate(canvas, county->portRect());
  EXPECT_FALSE(canvas.With("text 'Alarm= Warning' 410,50").empty());
  EXPECT_FALSE(canvas.With("text 'Posted by= SEW' 410,95").empty());
  EXPECT_EQ(AlertTypeName(9), "Error");
}

}  // namespace
}  // namespace korvane
