#include "app/map_windows/map_list_window.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/map_windows/map_window.hpp"
#include "app/map_windows_fixture.hpp"
#include "app/menu/command_ids.hpp"
#include "app/menu/menu_command_table.hpp"
#include "maps/transcript_canvas.hpp"
#include "platform/palette.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

using testing::MapWindowTest;
using testing::TranscriptCanvas;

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
  MapSystem& maps = CataloguedMaps();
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
