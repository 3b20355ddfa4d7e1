// What a map window shows while stations change: every station once, at
// its newest position, with its newest course line; the information strip
// cleared before it is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/map_windows/map_window.hpp"
#include "app/map_windows_fixture.hpp"
#include "core/coordinates.hpp"
#include "core/station.hpp"
#include "maps/transcript_canvas.hpp"

namespace korvane {
namespace {

using testing::FakeWindowHost;
using testing::MapWindowTest;
using testing::TranscriptCanvas;

FakeWindowHost& HostOf(CWindow& window) { return *static_cast<FakeWindowHost*>(window.host()); }

// Where a full update writes `call` in its text colour (the label's last
// pass; the halo passes are drawn in white first).
std::vector<std::string> CallsDrawn(CMapWindow& window, const std::string& call) {
  TranscriptCanvas canvas;
  window.DoUpdate(canvas, window.portRect());
  std::vector<std::string> calls;
  for (const std::string& line : canvas.With("text '" + call + "'")) {
    if (line.find("#ffffff") == std::string::npos) calls.push_back(line);
  }
  return calls;
}

struct ChangeCase {
  const char* name;
  std::function<void(Station&)> change;
  bool needsWholeRedraw;
};

class StationChangeTest : public MapWindowTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(StationChangeTest, AChangedPictureIsRedrawnWholeAndAnUnchangedOneLeftAlone) {
  const int i = AddStation("KV7DN-9", '>', 5, 5);
  stations[i].course = 90;
  stations[i].speed = 30;
  CMapWindowSqr* window = OpenAlphaMap(10, 400, 439);
  ASSERT_NE(window, nullptr);
  CallsDrawn(*window, "KV7DN-9");  // the map as the user sees it
  const int invalidations = HostOf(*window).invalidations;

  GetParam().change(stations[i]);
  Maps().DrawStationOnAllMaps(i, WithIcon::Yes);
  EXPECT_EQ(window->needsRedraw(), GetParam().needsWholeRedraw);
  environment.registry.RedrawPass();
  EXPECT_EQ(HostOf(*window).invalidations > invalidations, GetParam().needsWholeRedraw)
      << "the redraw pass repaints the window";
  EXPECT_FALSE(window->needsRedraw());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StationChangeTest,
    ::testing::Values(
        ChangeCase{"HeardAgainUnchanged", [](Station&) {}, false},
        ChangeCase{"Moved", [](Station& s) { s.longitude = XFromLongitude(5.5); }, true},
        ChangeCase{"Turned", [](Station& s) { s.course = 180; }, true},
        ChangeCase{"SpedUp", [](Station& s) { s.speed = 60; }, true},
        ChangeCase{"Stopped", [](Station& s) { s.speed = 0; }, true},
        ChangeCase{"NewSymbol", [](Station& s) { s.symbolCode = 'k'; }, true},
        ChangeCase{"LeftTheView", [](Station& s) { s.longitude = XFromLongitude(40); }, true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(MapWindowTest, AMovingStationIsShownOnceAtItsNewestPosition) {
  const int i = AddStation("KV7DN-9", '>', 5, 5);
  CMapWindowSqr* window = OpenAlphaMap(10, 400, 439);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(CallsDrawn(*window, "KV7DN-9").size(), 1u);
  FakeWindowHost& host = HostOf(*window);
  for (int step = 1; step <= 20; ++step) {
    stations[i].longitude = XFromLongitude(5 + 0.1 * step);
    host.canvas.texts.clear();
    const int invalidations = host.invalidations;
    Maps().DrawStationOnAllMaps(i, WithIcon::Yes);
    EXPECT_TRUE(host.canvas.texts.empty()) << "nothing drawn over the old picture, step " << step;
    environment.registry.RedrawPass();
    EXPECT_GT(host.invalidations, invalidations) << "the whole picture is drawn again, step " << step;
    // What the host then paints: the call once, beside the newest position.
    const std::vector<std::string> calls = CallsDrawn(*window, "KV7DN-9");
    ASSERT_EQ(calls.size(), 1u) << "step " << step;
    Point p;
    ASSERT_TRUE(window->MapToPixelPoint(stations[i].longitude, stations[i].latitude, p));
    EXPECT_NE(calls[0].find(" " + std::to_string(p.h + 12) + "," + std::to_string(p.v + 4) + " "),
              std::string::npos)
        << calls[0];
  }
}

TEST_F(MapWindowTest, ANewStationIsDrawnAtOnceWithoutARedraw) {
  AddStation("KV7DR", '#', 2, 2);
  CMapWindowSqr* window = OpenAlphaMap(10, 400, 439);
  ASSERT_NE(window, nullptr);
  CallsDrawn(*window, "KV7DR");
  FakeWindowHost& host = HostOf(*window);
  host.canvas.texts.clear();
  const int invalidations = host.invalidations;
  const int j = AddStation("KV7DK", 'a', 6, 6);
  Maps().DrawStationOnAllMaps(j, WithIcon::Yes);
  EXPECT_FALSE(window->needsRedraw());
  EXPECT_EQ(host.invalidations, invalidations);
  const auto kv7dk = [&] { return std::count(host.canvas.texts.begin(), host.canvas.texts.end(), "KV7DK"); };
  EXPECT_EQ(kv7dk(), 5) << "drawn on top of the picture at once (four halo passes and the call)";
  // Heard again unchanged: nothing drawn twice.
  Maps().DrawStationOnAllMaps(j, WithIcon::Yes);
  EXPECT_EQ(kv7dk(), 5);
}

TEST_F(MapWindowTest, CourseLinesFollowTheStationTableAtWorldZoom) {
  // The whole world: no map of the area.
  const int i = AddStation("KV7DS-7", 'b', -122.7, 45.5);
  stations[i].course = 84;
  stations[i].speed = 10;
  CMapWindowSqr* window = Maps().OpenMapInNewWindow(std::nullopt);
  ASSERT_NE(window, nullptr);
  window->Resize(600, 439);
  TranscriptCanvas before;
  window->DoUpdate(before, window->portRect());
  const std::vector<std::string> redBefore = before.With("line");
  stations[i].course = 270;
  Maps().DrawStationOnAllMaps(i, WithIcon::Yes);
  EXPECT_TRUE(window->needsRedraw()) << "a turned course line cannot be drawn over the old one";
  TranscriptCanvas after;
  window->DoUpdate(after, window->portRect());
  EXPECT_NE(after.With("line"), redBefore);
}

TEST_F(MapWindowTest, TheInformationStripIsClearedBeforeItIsWrittenAndHoldsTheSymbolBox) {
  const int a = AddStation("KV7DR", '#', 3, 3);
  const int b = AddStation("KV7DN-9", '>', 7, 7);
  CMapWindowSqr* window = OpenAlphaMap(10, 400, 439);
  ASSERT_NE(window, nullptr);
  CallsDrawn(*window, "KV7DR");
  FakeWindowHost& host = HostOf(*window);
  const Rect content = window->view().content();
  window->SelectStation(a);
  host.canvas.erased.clear();
  host.canvas.texts.clear();
  window->SelectStation(b);
  ASSERT_FALSE(host.canvas.erased.empty());
  for (const Rect& r : host.canvas.erased) {
    EXPECT_GE(r.top, content.bottom) << "nothing of the map is cut away for the symbol";
  }
  const Rect& strip = host.canvas.erased.front();
  EXPECT_EQ(strip.top, content.bottom + 1);
  EXPECT_EQ(strip.left, 0);
  EXPECT_GE(strip.bottom, window->GetStatusRect(1).bottom);

  // A full update: the strip is cleared, then the symbol and the texts of
  // the selected station, all below the map.
  TranscriptCanvas canvas;
  window->DoUpdate(canvas, window->portRect());
  const int erase = canvas.First("erase 0," + std::to_string(content.bottom + 1) + "-");
  ASSERT_GE(erase, 0);
  const int text = canvas.First("text 'KV7DN-9 Packets");
  EXPECT_GT(text, erase);
  const Rect box = window->SymbolBoxRect();
  EXPECT_GT(box.top, content.bottom);
  // Between the strip's erase and its first text: the symbol's marks, all
  // inside the box (transcript rectangles read "left,top-right,bottom").
  int marks = 0;
  for (int k = erase + 1; k < text; ++k) {
    const std::string& line = canvas.log[static_cast<std::size_t>(k)];
    int left = 0, top = 0, right = 0, bottom = 0;
    const std::size_t space = line.find(' ');
    if (line.rfind("move", 0) == 0 || space == std::string::npos) continue;
    if (std::sscanf(line.c_str() + space + 1, "%d,%d-%d,%d", &left, &top, &right, &bottom) != 4) continue;
    ++marks;
    EXPECT_GE(left, box.left) << line;
    EXPECT_GE(top, box.top) << line;
    EXPECT_LE(right, box.right) << line;
    EXPECT_LE(bottom, box.bottom) << line;
  }
  EXPECT_GT(marks, 0) << "the selected station's symbol is drawn in the strip's box";
  EXPECT_EQ(canvas.First("text 'KV7DR Packets"), -1) << "the first call is gone from the strip";
}

}  // namespace
}  // namespace korvane
