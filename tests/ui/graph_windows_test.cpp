// The graph window base, the header height of the window framework and the
// "APRS Icons" window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "maps/symbol_names.hpp"
#include "support/fake_window_system.hpp"
#include "ui/graph/graph_window.hpp"
#include "ui/graph/icon_window.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

using testing::FakeWindowSystem;
using testing::FakeWindowHost;
using testing::RecordingCanvas;

class ProbeGraph final : public CGraphWindow {
 public:
  ProbeGraph(WindowEnvironment& env, ScrollBarRequest bars = {})
      : CGraphWindow(env, "Probe", FourCC("PRBE"), kGraphWindowWidth, kGraphWindowHeight, WindowCascade::Off, bars) {}
  void DrawHeaderStrip(Canvas&, const Rect& strip) override { strips.push_back(strip); }
  bool GraphClick(Point p, Canvas&) override {
    clicks.push_back(p);
    return true;
  }
  void GraphMouseUp(Canvas&) override { ++mouseUps; }
  std::vector<Rect> strips;
  std::vector<Point> clicks;
  int mouseUps = 0;
};

class GraphWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { env.system = &system; }
  WindowEnvironment env;
  FakeWindowSystem system;
};

TEST_F(GraphWindowTest, HeaderHeightIsAWindowFieldAndNeverNegative) {
  ProbeGraph window(env);
  EXPECT_EQ(window.headerHeight(), 0);
  window.SetHeaderHeight(55);
  EXPECT_EQ(window.headerHeight(), 55);
  window.SetHeaderHeight(-3);
  EXPECT_EQ(window.headerHeight(), 0);
}

TEST_F(GraphWindowTest, UpdateErasesThenDrawsTheHeaderStripCutAtTheHeader) {
  struct Case {
    const char* name;
    int header;
    bool verticalBar;
    Rect strip;
  };
  const Case cases[] = {
      {"no header: the whole content", 0, false, Rect{.top = 0, .left = 0, .bottom = 400, .right = 620}},
      {"header of 40", 40, false, Rect{.top = 0, .left = 0, .bottom = 40, .right = 620}},
      {"beside a vertical scroll bar", 40, true, Rect{.top = 0, .left = 0, .bottom = 40, .right = 605}},
  };
  for (const Case& c : cases) {
    ProbeGraph window(env, ScrollBarRequest{c.verticalBar, false});
    window.SetHeaderHeight(c.header);
    window.Resize(620, 400);
    RecordingCanvas canvas;
    window.DoUpdate(canvas, window.portRect());
    ASSERT_EQ(canvas.erased.size(), 1u) << c.name;
    EXPECT_EQ(canvas.erased[0], window.portRect()) << c.name;
    EXPECT_EQ(canvas.textSize, kGraphFontSize) << c.name;
    // DoUpdate draws the strip, then the base DrawForPrint draws it once more.
    ASSERT_EQ(window.strips.size(), 2u) << c.name;
    EXPECT_EQ(window.strips[0], c.strip) << c.name;
  }
}

TEST_F(GraphWindowTest, ClicksReachGraphClickOnlyAtOrBelowTheHeader) {
  ProbeGraph unattached(env);
  unattached.SetHeaderHeight(20);
  unattached.DoContentClick({5, 30});
  EXPECT_EQ(system.beeps, 1) << "a window without its system window beeps";
  EXPECT_TRUE(unattached.clicks.empty());

  auto owned = std::make_unique<ProbeGraph>(env);
  owned->SetHeaderHeight(20);
  auto* window = static_cast<ProbeGraph*>(OpenWindow(std::move(owned)));
  ASSERT_NE(window, nullptr);
  window->DoContentClick({5, 19});
  EXPECT_TRUE(window->clicks.empty());
  window->DoContentClick({5, 20});
  window->DoContentClick({7, 300});
  EXPECT_EQ(window->clicks, (std::vector<Point>{{5, 20}, {7, 300}}));
  window->DoButtonClick({1, 1});
  EXPECT_TRUE(window->mouseIsDown());
  window->DoMouseUp();
  EXPECT_EQ(window->mouseUps, 1);
  EXPECT_FALSE(window->mouseIsDown());
}

// ---- APRS Icons ----

TEST(IconGrid, CellsPerRowNeverZero) {
  struct Case {
    int width;
    int cells;
  };
  const Case cases[] = {{-40, 1}, {0, 1}, {21, 1}, {22, 1}, {38, 1}, {39, 2}, {620, 36}};
  for (const Case& c : cases) EXPECT_EQ(IconCellsPerRow(c.width), c.cells) << c.width;
}

TEST(IconGrid, SelectionTextNamesTableCharacterAndSymbol) {
  EXPECT_EQ(IconSelectionText(62, SymbolName(62)), "Icon # 62 /'>' - Car");
  EXPECT_EQ(IconSelectionText(161, SymbolName(161)), "Icon # 161 \\'!' - Emergency");
  EXPECT_EQ(IconSelectionText(95, SymbolName(95)), "Icon # 95 /'_' - Weather station");
}

TEST(IconGrid, EverySymbolCodeHasAName) {
  for (int code = 33; code <= 126; ++code) {
    EXPECT_FALSE(SymbolName(code).empty()) << code;
    EXPECT_FALSE(SymbolName(code + 128).empty()) << code + 128;
  }
  EXPECT_EQ(SymbolName(32), kNoSymbolName);
  EXPECT_EQ(SymbolName(127), kNoSymbolName);
  EXPECT_EQ(SymbolName(140), kNoSymbolName);
  EXPECT_EQ(SymbolName(-1), kNoSymbolName);
  EXPECT_EQ(SymbolName(300), kNoSymbolName);
}

class IconWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { env.system = &system; }
  CIconWindow* Open() { return dynamic_cast<CIconWindow*>(OpenIconWindow(env, 9, 8317)); }
  WindowEnvironment env;
  FakeWindowSystem system;
};

TEST_F(IconWindowTest, DrawsEveryCodeFrom32To254InRowsBelowTheHeader) {
  CIconWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->headerHeight(), kIconHeaderHeight);
  EXPECT_TRUE(system.checks[8317]);
  window->Resize(620, 400);
  RecordingCanvas canvas;
  window->DoUpdate(canvas, window->portRect());
  ASSERT_EQ(canvas.icons.size(), 223u);
  EXPECT_EQ(canvas.icons.front(), 1032);
  EXPECT_EQ(canvas.icons.back(), 1254);
  EXPECT_EQ(window->record(32).cell, (Rect{.top = 55, .left = 0, .bottom = 71, .right = 16}));
  // 36 cells a row: code 68 starts the second row.
  EXPECT_EQ(window->record(68).cell, (Rect{.top = 72, .left = 0, .bottom = 88, .right = 16}));
  EXPECT_EQ(window->record(200).iconNumber, 1200);
}

TEST_F(IconWindowTest, NarrowWindowDrawsOneColumn) {
  CIconWindow* window = Open();
  ASSERT_NE(window, nullptr);
  window->Resize(10, 400);
  RecordingCanvas canvas;
  window->DoUpdate(canvas, window->portRect());
  EXPECT_EQ(canvas.icons.size(), 223u);
  EXPECT_EQ(window->record(33).cell.top, 55 + 17);
  EXPECT_EQ(window->record(254).cell.left, 0);
}

TEST_F(IconWindowTest, ArrowKeysStayWithin32And254) {
  CIconWindow* window = Open();
  ASSERT_NE(window, nullptr);
  struct Step {
    const char* name;
    int from;
    int key;
    int expected;
  };
  const Step steps[] = {
      {"Right on 254 keeps 254", 254, kKeyRight, 254},
      {"Left on 32 keeps 32", 32, kKeyLeft, 32},
      {"Right moves on", 100, kKeyRight, 101},
      {"Left moves back", 100, kKeyLeft, 99},
  };
  for (const Step& s : steps) {
    window->Select(s.from);
    EXPECT_EQ(window->DoKeyDown(s.key), KeyHandling::Handled) << s.name;
    EXPECT_EQ(window->selection(), s.expected) << s.name;
  }
  EXPECT_EQ(window->DoKeyDown('x'), KeyHandling::NotHandled);
}

TEST_F(IconWindowTest, ClickOnACellSelectsAndShowsIt) {
  CIconWindow* window = Open();
  ASSERT_NE(window, nullptr);
  window->Resize(620, 400);
  RecordingCanvas canvas;
  window->DoUpdate(canvas, window->portRect());
  const Rect car = window->record('>').cell;
  window->DoContentClick({car.left + 3, car.top + 3});
  EXPECT_EQ(window->selection(), '>');
  EXPECT_EQ(window->record('>').description, "Car");
  FakeWindowHost* host = system.HostOf(window);
  ASSERT_NE(host, nullptr);
  ASSERT_FALSE(host->canvas.texts.empty());
  EXPECT_EQ(host->canvas.texts.back(), "Icon # 62 /'>' - Car");
  window->DoContentClick({615, 395});  // below the last cell
  EXPECT_EQ(window->selection(), '>');
}

TEST_F(IconWindowTest, AtMostOneIconWindow) {
  CWindow* first = OpenIconWindow(env, 9, 8317);
  CWindow* second = OpenIconWindow(env, 9, 8317);
  EXPECT_EQ(first, second);
  EXPECT_EQ(env.registry.count(), 1u);
}

}  // namespace
}  // namespace korvane
