#include "app/map_windows/map_window.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/menu/command_ids.hpp"
#include "core/coordinates.hpp"
#include "maps/map_test_writer.hpp"
#include "maps/transcript_canvas.hpp"
#include "app/map_windows/map_system.hpp"
#include "support/fake_window_system.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::TranscriptCanvas;

class MapWindowTest : public ::testing::Test {
 protected:
  MapWindowTest() {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("korvane-mapwin-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(root_);
    environment.system = &system;
    environment.alerts.SetPresenter(&alerts);
  }
  ~MapWindowTest() override {
    // The windows go first, while the window system they report to is whole.
    while (!system.hosts.empty()) system.Remove(system.hosts.back().get());
    std::error_code e;
    fs::remove_all(root_, e);
  }

  void WriteMap(const std::string& relative, const std::string& name, double west, double east, double north,
                double south, const std::string& type = "APRS") {
    const fs::path file = root_ / "Maps" / relative;
    fs::create_directories(file.parent_path());
    testing::TestMapHeader h;
    h.name = name;
    h.type = type;
    h.west = XFromLongitude(west);
    h.east = XFromLongitude(east);
    h.north = YFromLatitude(north);
    h.south = YFromLatitude(south);
    std::ofstream(file, std::ios::binary)
        << testing::WriteFixedMap(h, {{0xFF, 0, h.west, h.north}, {1, 0, h.east, h.south}},
                                  {{1, (h.west + h.east) / 2, (h.north + h.south) / 2, 0, "Middle"}});
  }

  MapSystem& Maps() {
    if (!maps_) {
      folder_ = std::make_unique<ProgramFolder>(root_.string());
      maps_ = std::make_unique<MapSystem>(environment, *folder_, catalogue_);
    }
    return *maps_;
  }

  fs::path root_;
  WindowEnvironment environment;
  testing::FakeWindowSystem system;
  testing::RecordingAlertPresenter alerts;
  std::unique_ptr<ProgramFolder> folder_;
  MapCatalogue catalogue_;
  std::unique_ptr<MapSystem> maps_;
};

TEST_F(MapWindowTest, AnEmptyCatalogueOpensTheWholeWorld) {
  MapSystem& maps = Maps();
  EXPECT_EQ(maps.BuildCatalogue(), 0);
  ASSERT_EQ(alerts.texts.size(), 1u);
  EXPECT_EQ(alerts.texts[0], "The map folder was not found, please verify installation");
  CMapWindowSqr* window = maps.OpenMapInNewWindow(std::nullopt);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->hasMap());
  EXPECT_EQ(window->view().left, 0);
  EXPECT_EQ(window->view().right, kXMax);
  EXPECT_EQ(window->title(), "Map window");
  EXPECT_EQ(alerts.texts.size(), 1u);  // nothing read from a missing entry
  TranscriptCanvas canvas;
  window->DoUpdate(canvas, window->portRect());  // draws without a map
  EXPECT_EQ(canvas.First("erase"), 0);
}

TEST_F(MapWindowTest, OpeningSeveralMapListRowsOpensEachMapInItsOwnWindow) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  WriteMap("b.map", "Bravo", 20, 30, 10, 0);
  WriteMap("c.map", "Charlie", 40, 50, 10, 0);
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
  maps.OpenMapListRows({0, 2});
  const auto windows = maps.MapWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0]->title(), "Alpha");
  EXPECT_EQ(windows[1]->title(), "Charlie");
  EXPECT_EQ(maps.catalogue().currentMap, 2);
}

TEST_F(MapWindowTest, LoadingAMapSetsViewTitleAndInformationStrip) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
  CMapWindowSqr* window = maps.OpenMapInNewWindow(0);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->hasMap());
  EXPECT_EQ(window->view().left, XFromLongitude(0));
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
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
  StationTable stations(8);
  const int i = stations.Claim("N0CALL");
  stations[i].status = StationStatus::InUse;
  stations[i].viewValue = -1;
  stations[i].symbolTable = '/';
  stations[i].symbolCode = '-';
  stations[i].longitude = XFromLongitude(5);
  stations[i].latitude = YFromLatitude(5);
  maps.SetStations(&stations);
  CMapWindowSqr* window = maps.OpenMapInNewWindow(0);
  ASSERT_NE(window, nullptr);
  window->Resize(400, 300);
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

TEST_F(MapWindowTest, KeysZoomScrollAndReset) {
  WriteMap("a.map", "Alpha", 0, 40, 40, 0);
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
  CMapWindowSqr* window = maps.OpenMapInNewWindow(0);
  ASSERT_NE(window, nullptr);
  window->Resize(400, 439);
  const MapView home = window->view();
  window->DoKeyDown('+');
  window->DoKeyDown('+');
  EXPECT_EQ(window->view().zoomCount, 4);
  window->DoKeyDown('h');
  EXPECT_EQ(window->view().left, home.left);
  EXPECT_EQ(window->view().zoomCount, 0);
  environment.modifiers.navigationKey = true;
  window->DoKeyDown(kKeyRight);
  environment.modifiers.navigationKey = false;
  EXPECT_EQ(window->view().left, home.left + (home.right - home.left) / 2);
  window->DoKeyDown('[');
  EXPECT_EQ(window->view().labelRangeStep, 1);
  window->DoKeyDown('=');
  EXPECT_EQ(window->view().labelRangeStep, 0);
}

TEST_F(MapWindowTest, ControlHomeUsesTheHomeFile) {
  WriteMap("a.map", "Alpha", 0, 40, 40, 0);
  std::ofstream(root_ / "home.txt") << "LAT 20\nLON 10\nRAD 60\n";
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
  CMapWindowSqr* window = maps.OpenMapInNewWindow(0);
  ASSERT_NE(window, nullptr);
  window->Resize(400, 439);
  environment.modifiers.control = true;
  environment.modifiers.navigationKey = true;
  window->DoKeyDown(kKeyHome);
  EXPECT_EQ(window->view().left, XFromLongitude(10) - 360000);
  EXPECT_EQ(window->view().top, YFromLatitude(20) - 360000);
  environment.modifiers.navigationKey = false;
  environment.modifiers.control = false;
  window->DoKeyDown('H');
  EXPECT_EQ(window->view().left, XFromLongitude(0));  // plain H: the whole map
  environment.modifiers.control = true;
  window->DoKeyDown('h');
  EXPECT_EQ(window->view().left, XFromLongitude(10) - 360000);  // Control-H: the home view
}

TEST_F(MapWindowTest, MenuCommandsOpenMapsAndSetFilters) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  WriteMap("sub/b.map", "Bravo", 20, 30, 10, 0);
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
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
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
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

#include "app/map_windows/map_list_window.hpp"

namespace korvane {
namespace {

// The map list's lines on a canvas whose font gives 16-pixel lines: the
// header is 20 pixels, line i starts at 21 + 16 i, the title row is 5..20.
class MapListTest : public MapWindowTest {
 protected:
  static constexpr int kLineHeight = 16;
  static Point OnLine(int line) { return {20, 21 + line * kLineHeight + 4}; }
  static Point OnTitle(int h) { return {h, 12}; }

  // a.map "Charlie" (ZOOM, 2 points), b.map "Alpha", c.map "Bravo".
  void SetUp() override {
    WriteMap("a.map", "Charlie", 0, 10, 10, 0, "ZOOM");
    WriteMap("b.map", "Alpha", 20, 30, 10, 0);
    WriteMap("c.map", "Bravo", 40, 50, 10, 0);
    Maps().SetListServices(&services);
    services.clipboard = &clipboard;
    Maps().BuildCatalogue();
    Maps().RegisterCommands(table);
    ASSERT_TRUE(table.Dispatch(kCmdMapListWindow));
    window = dynamic_cast<CMapListWindow*>(environment.registry.FindWindow(kKindList, kSubMapList));
    ASSERT_NE(window, nullptr);
    Draw();
  }
  TranscriptCanvas Draw() {
    TranscriptCanvas canvas;
    window->DoUpdate(canvas, window->portRect());
    return canvas;
  }
  void Click(Point p, bool control = false, bool doubleClick = false) {
    environment.modifiers.control = control;
    environment.modifiers.doubleClick = doubleClick;
    window->DoContentClick(p);
    environment.modifiers = ModifierFlags{};
  }
  // The map names of the lines, top to bottom.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    const ListLines& lines = window->list().lines();
    for (std::int32_t i = 0; i < lines.lineCount(); ++i) {
      names.push_back(catalogue_.maps.at(static_cast<std::size_t>(lines.line(i).record)).mapName);
    }
    return names;
  }
  std::vector<std::string> OpenTitles() {
    std::vector<std::string> titles;
    for (CMapWindow* w : Maps().MapWindows()) titles.push_back(w->title());
    return titles;
  }

  struct RecordingClipboard : ListClipboard {
    void SetText(std::string_view t) override { text = std::string(t); }
    std::string text;
  };
  ListServices services{environment};
  RecordingClipboard clipboard;
  MenuCommandTable table;
  CMapListWindow* window = nullptr;
};

TEST_F(MapListTest, IsOneListWindowCheckedInBothMenusWhileOpen) {
  EXPECT_EQ(window->kind(), kKindList);
  EXPECT_EQ(window->subKind(), FourCC("MAPL"));
  EXPECT_EQ(window->title(), "Map List");
  ASSERT_EQ(system.requestedFrames.size(), 1u);
  EXPECT_EQ(system.requestedFrames[0].width(), 400);
  EXPECT_EQ(system.requestedFrames[0].height(), 300);
  EXPECT_EQ(table.IsChecked(kCmdMapList), std::optional<bool>(true));
  EXPECT_EQ(table.IsChecked(kCmdMapListWindow), std::optional<bool>(true));
  ASSERT_TRUE(table.Dispatch(kCmdMapList));  // again: the same window comes to the front
  int lists = 0;
  environment.registry.ForEach([&](CWindow& w) { lists += w.subKind() == kSubMapList ? 1 : 0; });
  EXPECT_EQ(lists, 1);
  system.Remove(system.HostOf(window));
  EXPECT_EQ(table.IsChecked(kCmdMapList), std::optional<bool>(false));
  EXPECT_EQ(table.IsChecked(kCmdMapListWindow), std::optional<bool>(false));
}

TEST_F(MapListTest, RowsInCatalogueOrderInTheirTypeColourWithTheTotalBelow) {
  EXPECT_EQ(Names(), (std::vector<std::string>{"Charlie", "Alpha", "Bravo"}));
  const TranscriptCanvas canvas = Draw();
  const std::string yellow = testing::HexColour(TextPaletteColour(1));
  const std::string cyan = testing::HexColour(TextPaletteColour(4));
  ASSERT_EQ(canvas.With("text 'Charlie'").size(), 1u);
  EXPECT_NE(canvas.With("text 'Charlie'")[0].find(yellow), std::string::npos) << "ZOOM rows are yellow";
  ASSERT_EQ(canvas.With("text 'Alpha'").size(), 1u);
  EXPECT_NE(canvas.With("text 'Alpha'")[0].find(cyan), std::string::npos) << "APRS rows are cyan";
  EXPECT_EQ(canvas.With("text ' ZOOM'").size(), 1u);
  EXPECT_EQ(canvas.With("text '       2'").size(), 3u) << "point counts as %8d";
  for (const char* title : {"File", "Map Name", "Creator", "# Pts", "# Labels", "Type", "Vers", "-"}) {
    EXPECT_EQ(canvas.With(std::string("text '") + title + "'").size(), 1u) << title;
  }
  const auto total = canvas.With("text 'Total Maps = 3'");
  ASSERT_EQ(total.size(), 1u);
  EXPECT_NE(total[0].find(" 8,297 "), std::string::npos) << total[0];
}

TEST_F(MapListTest, ReturnOrADoubleClickOpensEverySelectedRowInItsOwnWindow) {
  Click(OnLine(0));
  Click(OnLine(2), /*control=*/true);
  EXPECT_EQ(window->list().SelectedMaps(), (std::set<int>{0, 2}));
  window->DoKeyDown(13);
  EXPECT_EQ(OpenTitles(), (std::vector<std::string>{"Charlie", "Bravo"}));
  Click(OnLine(1), false, /*doubleClick=*/true);  // a plain double click: that row alone
  EXPECT_EQ(OpenTitles(), (std::vector<std::string>{"Charlie", "Bravo", "Alpha"}));
  EXPECT_EQ(catalogue_.currentMap, 1);
}

TEST_F(MapListTest, SortingByAColumnReordersTheLinesAndOpensTheMapShown) {
  Click(OnTitle(8 + 140 + 60));  // "Map Name"
  EXPECT_EQ(window->list().columns().sortColumn(), 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
  Click(OnLine(0), false, /*doubleClick=*/true);
  EXPECT_EQ(OpenTitles(), (std::vector<std::string>{"Alpha"})) << "the line's map, not the catalogue's first";
  Click(OnTitle(60));  // "File"
  EXPECT_EQ(Names(), (std::vector<std::string>{"Charlie", "Alpha", "Bravo"}));
  Click(OnTitle(8 + 140 + 140 + 50 + 40));  // "# Pts": all equal, the order stays
  EXPECT_EQ(Names(), (std::vector<std::string>{"Charlie", "Alpha", "Bravo"}));
}

TEST_F(MapListTest, ColumnEdgesDrag) {
  const int edge = window->list().columns().edge(2);  // between "Map Name" and "Creator"
  Click(OnTitle(edge));
  environment.modifiers.lastMouse = Point{edge + 30, 12};
  window->DoMouseUp();
  EXPECT_EQ(window->list().columns().edge(2), edge + 30);
  EXPECT_EQ(window->list().columns().edge(3), edge + 30 + 50);
}

TEST_F(MapListTest, CopyFindAndSaveAsText) {
  window->SelectAll();
  window->Copy();
  EXPECT_EQ(clipboard.text,
            "a.map\tCharlie\tTest\t2\t1\t\r\n"
            "b.map\tAlpha\tTest\t2\t1\t\r\n"
            "c.map\tBravo\tTest\t2\t1\t\r\n");
  services.askFindText = [](std::string_view) { return std::optional<std::string>("bRAVO"); };
  window->Find();
  EXPECT_EQ(window->list().SelectedMaps(), (std::set<int>{2}));
  services.askFindText = [](std::string_view) { return std::optional<std::string>("nowhere"); };
  const int beeps = system.beeps;
  window->Find();
  EXPECT_EQ(system.beeps, beeps + 1);
  std::string text;
  EXPECT_EQ(window->WriteText(text), 0);
  EXPECT_EQ(text,
            "a.map\tCharlie\tTest\t2\t1\t\r\n"
            "b.map\tAlpha\tTest\t2\t1\t\r\n"
            "c.map\tBravo\tTest\t2\t1\t\r\n");
  EXPECT_TRUE(window->canSave());
}

TEST_F(MapWindowTest, MapListWithoutListServicesStillWorks) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
  OpenMapListWindow(maps);
  auto* list = dynamic_cast<CMapListWindow*>(environment.registry.FindWindow(kKindList, kSubMapList));
  ASSERT_NE(list, nullptr);
  list->SelectAll();
  list->Copy();  // no clipboard: nothing happens
  list->Find();  // no Find dialog: nothing happens
  list->DoKeyDown(13);
  ASSERT_EQ(maps.MapWindows().size(), 1u);
  EXPECT_EQ(maps.MapWindows()[0]->title(), "Alpha");
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST_F(MapWindowTest, TheButtonStripZoomsAndResets) {
  WriteMap("a.map", "Alpha", 0, 40, 40, 0);
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
  maps.mapButtons = true;
  CMapWindowSqr* window = maps.OpenMapInNewWindow(0);
  ASSERT_NE(window, nullptr);
  window->Resize(432, 439);
  EXPECT_EQ(window->view().content.right, 400);
  EXPECT_FALSE(window->hasButtonBar());  // the framework does not draw icons over the captions
  window->DoContentClick({410, 25});  // "Zoom in"
  EXPECT_EQ(window->view().zoomCount, 2);
  window->DoContentClick({410, 5});  // "Home Map View"
  EXPECT_EQ(window->view().zoomCount, 0);
  TranscriptCanvas canvas;
  window->DoUpdate(canvas, window->portRect());
  EXPECT_FALSE(canvas.With("text 'Home'").empty());
}

}  // namespace
}  // namespace korvane

#include "app/settings/settings_record.hpp"
#include "app/map_windows/map_wiring.hpp"

namespace korvane {
namespace {

TEST_F(MapWindowTest, DisplayOptionsDialogsReadAndApplyTheFrontOrEveryWindow) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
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

#include "app/map_windows/map_county_window.hpp"

namespace korvane {
namespace {

TEST_F(MapWindowTest, CountyMapWindowKeepsItsCountyAndShowsTheAlert) {
  WriteMap("county.map", "King County", 0, 10, 10, 0);
  WriteMap("other.map", "Other", 20, 30, 10, 0);
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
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
  EXPECT_EQ(county->view().content.right, 400);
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

namespace korvane {
namespace {

TEST_F(MapWindowTest, ClickSelectsAStationAndReturnOpensItsInformation) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
  StationTable stations(8);
  const int i = stations.Claim("K7ABC");
  stations[i].status = StationStatus::InUse;
  stations[i].viewValue = -1;
  stations[i].symbolTable = '/';
  stations[i].symbolCode = '>';
  stations[i].packetsHeard = 3;
  stations[i].longitude = XFromLongitude(5);
  stations[i].latitude = YFromLatitude(5);
  maps.SetStations(&stations);
  std::vector<int> opened;
  maps.openStationInfo = [&](int index) { opened.push_back(index); };
  CMapWindowSqr* window = maps.OpenMapInNewWindow(0);
  ASSERT_NE(window, nullptr);
  window->Resize(400, 439);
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

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST_F(MapWindowTest, ReplayingTheSelectedTrackWaitsWithCapsLock) {
  WriteMap("a.map", "Alpha", 0, 10, 10, 0);
  MapSystem& maps = Maps();
  maps.BuildCatalogue();
  StationTable stations(8);
  const int i = stations.Claim("BALLOON");
  Station& s = stations[i];
  s.status = StationStatus::InUse;
  s.symbolTable = '/';
  s.symbolCode = 'O';
  s.longitude = XFromLongitude(5);
  s.latitude = YFromLatitude(5);
  s.buffers.trackAllocated = true;
  for (int k = 0; k < 3; ++k) {
    TrackPoint p;
    p.longitude = XFromLongitude(4 + k);
    p.latitude = YFromLatitude(5);
    p.altitude = 1000 * (k + 1);
    s.buffers.track.push_back(p);
  }
  s.trackCount = 3;
  maps.SetStations(&stations);
  ManualClock clock;
  maps.SetClock(&clock);
  CMapWindowSqr* window = maps.OpenMapInNewWindow(0);
  ASSERT_NE(window, nullptr);
  window->Resize(400, 439);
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
