/*
 * Exercises the window framework against fakes that record what they are told. The fixture wires a
 * fake window system, an error log, a location store and an alert presenter into one
 * WindowEnvironment; tests open ProbeWindows through OpenWindow, drive the window or the registry,
 * and then read back the counters, frames and texts. Open windows belong to the fake system's
 * hosts, while the registry only refers to them, so a pointer from Open must not be used after its
 * window has closed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/fake_window_system.hpp"
#include "ui/cwindow.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"
#include "ui/window_placement.hpp"

namespace korvane {
namespace {

using testing::FakeWindowSystem;
using testing::RecordingAlertPresenter;

// A window that records the operations the framework calls.
class ProbeWindow : public CWindow {
 public:
  // Requests a fixed 600 by 400, which the expected frames build on: a window placed at 2, 2 ends
  // at bottom 402 and right 602.
  ProbeWindow(WindowEnvironment& env, std::string_view title, FourCharCode kind = kKindList,
              FourCharCode subKind = kSubStationList, WindowCascade cascade = WindowCascade::Off)
      : CWindow(env, title, kind, subKind, 600, 400, {}, cascade) {}
  // Counts the call and still runs the base redraw, so the framework's own state after a pass can
  // be checked too.
  void Redraw() override {
    ++redraws;
    CWindow::Redraw();
  }
  void Periodic() override { ++periodics; }
  void SelectAll() override { calls.push_back("SelectAll"); }
  void Copy() override { calls.push_back("Copy"); }
  void Find() override { calls.push_back("Find"); }
  // The -1 does not decide key handling: the shortcut test still expects Control-G to be Handled.
  int FindAgain() override {
    calls.push_back("FindAgain");
    return -1;
  }
  void ButtonPressed(int previous, int now) override { pressed.push_back({previous, now}); }
  // A new window has canSave() false and Save only raises an alert, so a test must call this
  // before it expects a file to be written.
  void EnableSave() { canSave_ = true; }
  int WriteText(std::string& out) override {
    out = "station text";
    return 0;
  }
  int redraws = 0;
  int periodics = 0;
  std::vector<std::string> calls;
  // Holds button positions counted from 0, not the ids given to AddButton, and -1 where no button
  // was pressed before.
  std::vector<std::pair<int, int>> pressed;
};

class RecordingErrorLog final : public ErrorLogSink {
 public:
  // Joins message and source as "message | source" and drops the severity and the last argument,
  // so no test here checks those two.
  void AddErrorEntry(ErrorSeverity, std::string_view message, std::string_view source,
                     std::string_view) override {
    entries.push_back(std::string(message) + " | " + std::string(source));
  }
  std::vector<std::string> entries;
};

class InMemoryLocations final : public WindowLocationStore {
 public:
  // Both values must match exactly. Zero is no wildcard here, unlike in the registry's FindWindow.
  std::optional<Rect> FindLocation(FourCharCode kind, FourCharCode sub) const override {
    for (const auto& e : entries)
      if (e.kind == kind && e.sub == sub) return e.rect;
    return std::nullopt;
  }
  // Keeps one entry per kind and sub pair: a second store replaces the rectangle instead of adding
  // an entry, while stores counts both calls.
  void StoreLocation(FourCharCode kind, FourCharCode sub, const Rect& r) override {
    ++stores;
    for (auto& e : entries)
      if (e.kind == kind && e.sub == sub) {
        e.rect = r;
        return;
      }
    entries.push_back({kind, sub, r});
  }
  struct Entry {
    FourCharCode kind, sub;
    Rect rect;
  };
  std::vector<Entry> entries;
  int stores = 0;
};

class WindowFrameworkTest : public ::testing::Test {
 protected:
  WindowFrameworkTest() {
    env.system = &system;
    env.errorLog = &errors;
    env.locations = &locations;
    env.alerts.SetPresenter(&alerts);
  }
  // The windows go before the environment they reference.
  ~WindowFrameworkTest() override { system.hosts.clear(); }
  // Ownership passes to OpenWindow. The downcast holds because the object was created as a
  // ProbeWindow, and the result is null when the system window could not be created. A window
  // refused by a full registry still comes back non-null.
  ProbeWindow* Open(std::string_view title, FourCharCode kind = kKindList, FourCharCode sub = kSubStationList,
                    WindowCascade cascade = WindowCascade::Off) {
    return static_cast<ProbeWindow*>(OpenWindow(std::make_unique<ProbeWindow>(env, title, kind, sub, cascade)));
  }
  // With the fake's default timing the window is gone on return, so callers check the registry at
  // once and leave the pointer alone.
  void CloseWindow(CWindow* w) { w->Close(); }

  FakeWindowSystem system;
  RecordingErrorLog errors;
  InMemoryLocations locations;
  RecordingAlertPresenter alerts;
  // Being declared last, this is destroyed first among the members, and system last. Windows left
  // in system.hosts would then outlive the environment, which is why the destructor empties the
  // hosts itself.
  WindowEnvironment env;
};

TEST_F(WindowFrameworkTest, ConstructionSetsFieldDefaultsAndRegisters) {
  // An empty title is replaced by the default, and the host has to receive the replacement as
  // well.
  ProbeWindow* w = Open("");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->title(), "New Window");
  EXPECT_EQ(system.hosts[0]->title(), "New Window");
  EXPECT_EQ(w->validMarker(), 0xAA550223u);
  EXPECT_EQ(w->fontSize(), 12);
  EXPECT_EQ(w->registryIndex(), 0);
  EXPECT_FALSE(w->closePending());
  EXPECT_FALSE(w->canSave());
  EXPECT_EQ(env.registry.active(), w);
  EXPECT_EQ(env.registry.totalOpened(), 1);
  // The first Resize gave the port the content size.
  EXPECT_EQ(w->portRect(), (Rect{.top = 0, .left = 0, .bottom = 400, .right = 600}));
}

TEST_F(WindowFrameworkTest, RegistryHolds64AndTheRefusedOneGoesAtTheNextWindowPass) {
  std::vector<ProbeWindow*> open;
  for (int i = 0; i < 64; ++i) open.push_back(Open("w" + std::to_string(i)));
  ASSERT_EQ(env.registry.count(), 64u);
  EXPECT_TRUE(alerts.texts.empty());

  // The 65th window is still constructed and returned, but it gets no slot: it has index -1, is
  // marked close pending and waits in the refused list.
  ProbeWindow* extra = Open("extra");
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(alerts.texts, std::vector<std::string>{"Too many windows open"});
  EXPECT_EQ(extra->registryIndex(), -1);
  EXPECT_TRUE(extra->closePending());
  EXPECT_EQ(env.registry.count(), 64u);
  EXPECT_EQ(env.registry.refused().size(), 1u);

  // Only the refused window may go in this pass. It has no slot of its own, so the loop below
  // checks that no other entry was removed or renumbered in its place.
  env.registry.WindowPass();
  EXPECT_EQ(system.hosts.size(), 64u);
  EXPECT_TRUE(env.registry.refused().empty());
  // Every registered window is still there with its own index.
  ASSERT_EQ(env.registry.count(), 64u);
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(env.registry.windows()[static_cast<std::size_t>(i)], open[static_cast<std::size_t>(i)]);
    EXPECT_EQ(open[static_cast<std::size_t>(i)]->registryIndex(), i);
  }
  EXPECT_EQ(system.beeps, 0);
  EXPECT_EQ(alerts.texts.size(), 1u);  // no "Window count is wrong"
}

TEST_F(WindowFrameworkTest, RefusedWindowDestructorLeavesTheLastEntryAlone) {
  // The refused window's index would be the count (64) or -1; neither may
  // remove another window's entry when it is destroyed.
  for (int i = 0; i < 64; ++i) Open("w");
  CWindow* last = env.registry.windows().back();
  { ProbeWindow refused(env, "refused"); }  // destroyed without ever being shown
  EXPECT_EQ(env.registry.count(), 64u);
  EXPECT_EQ(env.registry.windows().back(), last);
  // The live count is checked apart from the list, since constructing and destroying a refused
  // window must leave it even.
  EXPECT_EQ(env.registry.liveCount(), 64);
}

TEST_F(WindowFrameworkTest, ClosingFromTheMiddleRenumbersAndNextWindowCycles) {
  ProbeWindow* a = Open("a");
  ProbeWindow* b = Open("b");
  ProbeWindow* c = Open("c");
  // NextWindow works from the active window in registration order, so each step sets the active
  // window first.
  env.registry.SetActive(a);
  EXPECT_EQ(env.registry.NextWindow(), b);
  env.registry.SetActive(b);
  EXPECT_EQ(env.registry.NextWindow(), c);
  env.registry.SetActive(c);
  EXPECT_EQ(env.registry.NextWindow(), a);  // wraps

  // Closing b moves c from index 2 to index 1. A stale 2 would lie past the end of a list with two
  // entries.
  CloseWindow(b);
  ASSERT_EQ(env.registry.count(), 2u);
  EXPECT_EQ(a->registryIndex(), 0);
  EXPECT_EQ(c->registryIndex(), 1);
  env.registry.SetActive(a);
  EXPECT_EQ(env.registry.NextWindow(), c);
  env.registry.SetActive(c);
  EXPECT_EQ(env.registry.NextWindow(), a);
}

TEST_F(WindowFrameworkTest, ClosingTheActiveWindowMakesTheLastRegisteredActive) {
  ProbeWindow* a = Open("a");
  ProbeWindow* b = Open("b");
  ProbeWindow* c = Open("c");
  env.registry.SetActive(b);
  // The list is now a, c, so c takes over although a was registered earlier. Closing c leaves a,
  // and closing a leaves no active window.
  CloseWindow(b);
  EXPECT_EQ(env.registry.active(), c);
  CloseWindow(c);
  EXPECT_EQ(env.registry.active(), a);
  CloseWindow(a);
  EXPECT_EQ(env.registry.active(), nullptr);
  EXPECT_EQ(env.registry.liveCount(), 0);
}

TEST_F(WindowFrameworkTest, FindWindowMatchesTheLastRegisteredAndCanBringItForward) {
  Open("first", kKindList, kSubStationList);
  ProbeWindow* second = Open("second", kKindList, kSubStationList);
  ProbeWindow* map = Open("Map", kKindMap, kNoSubKind);
  EXPECT_EQ(env.registry.FindWindow(kKindList, kSubStationList), second);
  // A sub kind of 0 matches any sub kind, so here the title makes the choice. In the next lookup a
  // kind of 0 matches as well, which gives the newest window.
  EXPECT_EQ(env.registry.FindWindow(kKindList, 0, "first")->title(), "first");
  EXPECT_EQ(env.registry.FindWindow(0, 0), map);
  EXPECT_EQ(env.registry.FindWindow(kKindGraph, 0), nullptr);
  env.registry.FindWindow(kKindMap, 0, {}, BringToFront::Yes);
  // A count of 1 also shows that the earlier plain lookup, which returned the same map window, did
  // not bring it forward.
  EXPECT_EQ(system.HostOf(map)->broughtToFront, 1);
}

TEST_F(WindowFrameworkTest, RedrawPassRedrawsOnlyMarkedWindowsOnce) {
  ProbeWindow* a = Open("a", kKindList, kSubStationList);
  ProbeWindow* b = Open("b", kKindList, kSubWeatherList);
  env.registry.MarkKindForRebuild(kKindList, kSubWeatherList);
  env.registry.RedrawPass();
  // The first pass clears the mark, so this second one must leave b at one redraw.
  env.registry.RedrawPass();
  EXPECT_EQ(a->redraws, 0);
  EXPECT_EQ(b->redraws, 1);
  EXPECT_FALSE(b->needsRedraw());
  env.registry.MarkAll();
  env.registry.RedrawPass();
  EXPECT_EQ(a->redraws, 1);
  EXPECT_EQ(b->redraws, 2);
}

TEST_F(WindowFrameworkTest, WindowPassClosesPendingWindowsAndRunsPeriodicOnOthers) {
  ProbeWindow* a = Open("a");
  ProbeWindow* b = Open("b");
  // The pass destroys b instead of calling its Periodic, so afterwards only a's counter can be
  // read.
  b->SetClosePending();
  env.registry.WindowPass();
  EXPECT_EQ(a->periodics, 1);
  EXPECT_EQ(env.registry.count(), 1u);
}

TEST_F(WindowFrameworkTest, CloseKindClosesMatchingWindowsLastFirst) {
  // Deferred closing keeps the hosts in system.closing, where their order can be inspected before
  // they are destroyed.
  system.closeTiming = testing::CloseTiming::Deferred;
  ProbeWindow* s1 = Open("s1", kKindList, kSubStationList);
  Open("w", kKindList, kSubWeatherList);
  ProbeWindow* s2 = Open("s2", kKindList, kSubStationList);
  Open("m", kKindMap, kNoSubKind);
  // The windows stand as s1, w, s2, m. Working from the end closes s2 before s1 and passes over w,
  // whose sub kind differs.
  env.registry.CloseKind(kKindList, kSubStationList);
  ASSERT_EQ(system.closing.size(), 2u);
  EXPECT_EQ(system.closing[0]->window(), s2);
  EXPECT_EQ(system.closing[1]->window(), s1);
  // Finishes the deferred closes, so the next call, with sub kind 0 for any list, has only w left
  // to match.
  system.DestroyClosed();
  env.registry.CloseKind(kKindList, 0);
  system.DestroyClosed();
  ASSERT_EQ(env.registry.count(), 1u);
  EXPECT_EQ(env.registry.windows()[0]->kind(), kKindMap);
}

TEST_F(WindowFrameworkTest, ControlShortcutsReachTheirOperations) {
  ProbeWindow* w = Open("w");
  // Control characters are the letter's code minus 64: 'A' is 65 and gives 1, 'C' is 67 and gives
  // 3. They work without the control modifier being set.
  EXPECT_EQ(w->DoKeyDown(1), KeyHandling::Handled);   // Control-A as a control character
  EXPECT_EQ(w->DoKeyDown(3), KeyHandling::Handled);   // Control-C
  env.modifiers.control = true;
  EXPECT_EQ(w->DoKeyDown('f'), KeyHandling::Handled);  // Control held with a letter
  // Upper and lower case letters both work while control is held.
  EXPECT_EQ(w->DoKeyDown('G'), KeyHandling::Handled);
  EXPECT_EQ(w->DoKeyDown('P'), KeyHandling::Handled);  // swallowed
  EXPECT_EQ(w->DoKeyDown('Q'), KeyHandling::NotHandled);
  EXPECT_EQ(w->calls, (std::vector<std::string>{"SelectAll", "Copy", "Find", "FindAgain"}));
  env.modifiers.control = false;
  EXPECT_EQ(w->DoKeyDown('a'), KeyHandling::NotHandled);
  // The Up key (code 19) is not Control-S.
  env.modifiers.navigationKey = true;
  // Up and Control-S share code 19, so the navigationKey flag is what tells them apart.
  EXPECT_EQ(w->DoKeyDown(kKeyUp), KeyHandling::NotHandled);
  env.modifiers.navigationKey = false;
  EXPECT_EQ(w->saveName(), "");
  // This window cannot save, so a key wrongly taken as Control-S would have left an alert here.
  EXPECT_EQ(alerts.texts.size(), 0u);
}

TEST_F(WindowFrameworkTest, TabActivatesTheNextWindowAndControlWCloses) {
  ProbeWindow* a = Open("a");
  ProbeWindow* b = Open("b");
  env.registry.SetActive(a);
  // Tab brings forward the window that NextWindow gives for the active one, so a has to be active
  // first.
  a->DoKeyDown(kKeyTab);
  EXPECT_EQ(system.HostOf(b)->broughtToFront, 1);
  // 23 is 'W' minus 64. The call destroys b, so nothing below may touch it.
  b->DoKeyDown(23);  // Control-W
  EXPECT_EQ(env.registry.count(), 1u);
  EXPECT_EQ(env.registry.windows()[0], a);
}

TEST_F(WindowFrameworkTest, SaveWithoutSupportAlertsAndWithSupportWritesTheText) {
  ProbeWindow* w = Open("w");
  w->Save();
  EXPECT_EQ(alerts.texts.back(), "Save not implemented for this window type");

  std::string askedPrompt, askedName, writtenName, writtenBytes;
  // Returns the name the user would pick. The window has no save name yet, so the proposal it
  // receives is the default "unknown.txt".
  env.askSaveName = [&](const std::string& prompt, const std::string& name) {
    askedPrompt = prompt;
    askedName = name;
    return std::string("Stations.txt");
  };
  env.writeSaveFile = [&](const std::string& name, const std::string& bytes) {
    writtenName = name;
    writtenBytes = bytes;
    return file_error::kNone;
  };
  w->EnableSave();
  w->Save();
  EXPECT_EQ(askedPrompt, "Please enter file name");
  EXPECT_EQ(askedName, "unknown.txt");
  EXPECT_EQ(writtenName, "Stations.txt");
  EXPECT_EQ(writtenBytes, "station text");
  // The chosen name, not the proposed one, is kept on the window.
  EXPECT_EQ(w->saveName(), "Stations.txt");
}

TEST_F(WindowFrameworkTest, StatusTextDrawsInTheBottomStripAndCountsRefusals) {
  ProbeWindow* w = Open("w");
  auto* host = system.HostOf(w);
  w->SetStatusText("");  // empty: nothing drawn
  EXPECT_TRUE(host->canvas.texts.empty());
  w->ShowStatus("Invalid callsign", 0, static_cast<int>(TextColour::Red));
  ASSERT_EQ(host->canvas.texts, std::vector<std::string>{"Invalid callsign"});
  EXPECT_EQ(host->canvas.colours[0], TextPaletteColour(3));
  EXPECT_EQ(host->canvas.foreColour(), TextPaletteColour(0));  // back to black
  // The status strip is the bottom 13 rows of the 400 high content, from 387 to 400, across the
  // full width.
  EXPECT_EQ(host->canvas.erased.back(), (Rect{.top = 387, .left = 0, .bottom = 400, .right = 600}));
  // Each start of drawing must be matched by an end, so both the host's depth and the
  // environment's context stack are back to empty.
  EXPECT_EQ(host->drawingDepth, 0);
  EXPECT_TRUE(env.drawingContexts.empty());

  // When the host refuses to draw, the text is not shown and the window adds one to its failure
  // count.
  host->canDraw = false;
  w->SetStatusText("Station moved");
  EXPECT_EQ(w->drawFailures(), 1);
}

TEST_F(WindowFrameworkTest, ButtonHoverShowsHelpAndClickReportsPreviousAndNew) {
  ProbeWindow* w = Open("w");
  w->AddButton(1, {.top = 0, .left = 0, .bottom = 20, .right = 20}, "Zoom in", ButtonStyle::Normal);
  w->AddButton(2, {.top = 0, .left = 20, .bottom = 20, .right = 40}, std::string(80, 'x'), ButtonStyle::Normal);
  // The 80 character help text is cut to 62.
  EXPECT_EQ(w->buttonBar().buttons()[1].helpText.size(), 62u);
  EXPECT_EQ(w->buttonBar().buttons()[1].sizeClass, ButtonSizeClass::Small);
  auto* host = system.HostOf(w);
  w->DoMouseMoved(Point{5, 5});
  w->DoMouseMoved(Point{6, 6});  // same button: shown once
  EXPECT_EQ(host->canvas.texts, std::vector<std::string>{"Zoom in"});
  // The hover value is the position in the bar, so the button with id 1 gives 0.
  EXPECT_EQ(w->hoverButton(), 0);
  EXPECT_TRUE(w->DoButtonClick(Point{25, 5}));
  EXPECT_TRUE(w->DoButtonClick(Point{5, 5}));
  EXPECT_FALSE(w->DoButtonClick(Point{100, 100}));
  // The first click lands on position 1 with nothing pressed before, giving {-1, 1}; the second
  // gives {1, 0}. The miss at 100, 100 adds no pair.
  EXPECT_EQ(w->pressed, (std::vector<std::pair<int, int>>{{-1, 1}, {1, 0}}));
}

TEST_F(WindowFrameworkTest, MouseMovedWithoutPointAndCloseWithoutSystemWindowGoToTheErrorLog) {
  ProbeWindow* w = Open("w");
  w->DoMouseMoved(std::nullopt);
  // Built directly instead of through Open, so it has no system window. Close only logs an error,
  // and the object is destroyed at the end of the test's scope.
  ProbeWindow orphan(env, "orphan");
  orphan.Close();
  EXPECT_EQ(errors.entries,
            (std::vector<std::string>{"Program Error: localPt == nil (CWindow::DoMouseMoved) | CWindow::DoMouseMoved",
                                      "Program Error: hWnd == null (OOP_CloseCWindow) | OOP_CloseCWindow"}));
}

TEST_F(WindowFrameworkTest, WindowMovedStoresTheLocationOnlyWhenNormal) {
  ProbeWindow* w = Open("w");
  auto* host = system.HostOf(w);
  host->MoveFrame({.top = 10, .left = 20, .bottom = 310, .right = 620});
  w->WindowMoved();
  ASSERT_TRUE(locations.FindLocation(kKindList, kSubStationList).has_value());
  EXPECT_EQ(*locations.FindLocation(kKindList, kSubStationList),
            (Rect{.top = 10, .left = 20, .bottom = 310, .right = 620}));
  // The maximised frame must not replace the stored one, so the location still describes the
  // normal window.
  host->showState = WindowShowState::Maximised;
  host->MoveFrame({.top = 0, .left = 0, .bottom = 800, .right = 1280});
  w->WindowMoved();
  EXPECT_EQ(*locations.FindLocation(kKindList, kSubStationList),
            (Rect{.top = 10, .left = 20, .bottom = 310, .right = 620}));
}

TEST_F(WindowFrameworkTest, StoredLocationIsUsedAndCascadesForASecondWindowOfThePair) {
  locations.StoreLocation(kKindList, kSubStationList, {.top = 100, .left = 200, .bottom = 500, .right = 800});
  Open("first", kKindList, kSubStationList, WindowCascade::On);
  EXPECT_EQ(system.requestedFrames.back(), (Rect{.top = 100, .left = 200, .bottom = 500, .right = 800}));
  Open("second", kKindList, kSubStationList, WindowCascade::On);
  // The second window keeps the stored size and moves one step, 23 down and 3 right: top 100
  // becomes 123 and left 200 becomes 203.
  EXPECT_EQ(system.requestedFrames.back(), (Rect{.top = 123, .left = 203, .bottom = 523, .right = 803}));
}

TEST_F(WindowFrameworkTest, CascadeRestartsPastHalfTheScreen) {
  // Each axis restarts on its own. Top 390 + 23 = 413 passes half of 800 and returns to 2, while
  // left just steps to 103. In the second case left 639 + 3 = 642 passes 640 and returns to 2. The
  // size is kept in both.
  EXPECT_EQ(CascadeStep({.top = 390, .left = 100, .bottom = 600, .right = 700}, {1280, 800}),
            (Rect{.top = 2, .left = 103, .bottom = 212, .right = 703}));
  EXPECT_EQ(CascadeStep({.top = 100, .left = 639, .bottom = 300, .right = 900}, {1280, 800}),
            (Rect{.top = 123, .left = 2, .bottom = 323, .right = 263}));
}

// Cascade: every window keeps a usable size, one cascade step apart.
TEST_F(WindowFrameworkTest, CascadeKeepsEachWindowsSizeOneStepApart) {
  system.screen = {1280, 900};
  ProbeWindow* a = Open("a");
  ProbeWindow* b = Open("b");
  ProbeWindow* minimised = Open("minimised");
  ProbeWindow* c = Open("c");
  // Shrinks every frame first, so the 600 by 400 results below show that the cascade uses the
  // requested size and not the current frame.
  for (auto& host : system.hosts) host->MoveFrame({.top = 0, .left = 0, .bottom = 25, .right = 120});
  static_cast<testing::FakeWindowHost*>(minimised->host())->showState = WindowShowState::Minimised;
  const std::vector<Rect> given = CascadeWindows(env);
  ASSERT_EQ(given.size(), 3u);
  EXPECT_EQ(a->host()->FrameRect(), (Rect{.top = 2, .left = 2, .bottom = 402, .right = 602}));
  EXPECT_EQ(b->host()->FrameRect(), (Rect{.top = 25, .left = 5, .bottom = 425, .right = 605}));
  // The minimised window takes no step, so c is third in line: top 2 + 2 * 23 = 48, left 2 + 2 * 3
  // = 8.
  EXPECT_EQ(c->host()->FrameRect(), (Rect{.top = 48, .left = 8, .bottom = 448, .right = 608}));
  EXPECT_EQ(minimised->host()->FrameRect(), (Rect{.top = 0, .left = 0, .bottom = 25, .right = 120}))
      << "a minimised window stays an icon";
  EXPECT_EQ(static_cast<testing::FakeWindowHost*>(c->host())->broughtToFront, 1);
}

TEST_F(WindowFrameworkTest, CascadeGivesTwoThirdsOfTheAreaWhereTheSizeDoesNotFit) {
  struct Row {
    const char* name;
    int n;
    Point requested;
    Point area;
    Rect expected;
  };
  // Each dimension is judged alone: a width of 1400 in 1200 becomes 800, while the height of 400
  // stays. In the last row the vertical steps have restarted and stand at 8, but left still counts
  // all 20: 2 + 20 * 3 = 62.
  const Row rows[] = {
      {"fits", 0, {600, 400}, {1280, 900}, {.top = 2, .left = 2, .bottom = 402, .right = 602}},
      {"too wide", 0, {1400, 400}, {1200, 900}, {.top = 2, .left = 2, .bottom = 402, .right = 802}},
      {"too high", 1, {600, 1000}, {1200, 900}, {.top = 25, .left = 5, .bottom = 625, .right = 605}},
      {"no size", 0, {0, 0}, {900, 600}, {.top = 2, .left = 2, .bottom = 402, .right = 602}},
      {"steps restart past half the area", 20, {300, 200}, {1200, 600},
       {.top = 2 + 8 * 23, .left = 62, .bottom = 386, .right = 362}},
  };
  for (const Row& row : rows) EXPECT_EQ(CascadeRect(row.n, row.requested, row.area), row.expected) << row.name;
}

TEST_F(WindowFrameworkTest, ControlHeldIgnoresTheStoredLocation) {
  locations.StoreLocation(kKindList, kSubStationList, {.top = 100, .left = 200, .bottom = 500, .right = 800});
  // This is the key state the window system reports, not env.modifiers, which the shortcut test
  // sets. Placement falls back to the default corner at 2, 2.
  system.keys.control = true;
  Open("w");
  EXPECT_EQ(system.requestedFrames.back(), (Rect{.top = 2, .left = 2, .bottom = 402, .right = 602}));
}

TEST_F(WindowFrameworkTest, DefaultPlacementClampsToTheScreenAndAdvances) {
  system.screen = {500, 300};
  Open("w");  // 600 x 400 on a 500 x 300 screen
  // The frame ends 3 short of each screen edge: 500 - 3 = 497 and 300 - 3 = 297.
  EXPECT_EQ(system.requestedFrames.back(), (Rect{.top = 2, .left = 2, .bottom = 297, .right = 497}));
  EXPECT_EQ(env.placement.top, 2 + 23);
  EXPECT_EQ(env.placement.left, 2 + 3);
}

TEST_F(WindowFrameworkTest, FailedSystemWindowDestroysTheObject) {
  system.failCreation = true;
  EXPECT_EQ(Open("w"), nullptr);
  EXPECT_EQ(alerts.texts, std::vector<std::string>{"Failed in Creating MDI Child Window!"});
  EXPECT_EQ(env.registry.count(), 0u);
  // The object had been constructed before the failure, so its destructor must leave neither a
  // registry entry nor a live count behind.
  EXPECT_EQ(env.registry.liveCount(), 0);
}

TEST_F(WindowFrameworkTest, MenuCheckIsSetWhileOpenAndClearedByTheDestructor) {
  ProbeWindow* w = Open("w");
  w->SetMenuItem(8206);
  EXPECT_TRUE(system.checks[8206]);
  // The window remembers its menu item, so closing it clears the check without a further call.
  CloseWindow(w);
  EXPECT_FALSE(system.checks[8206]);
}

TEST(AlertBoxTest, SecondAlertWhileOneShowsOnlyBeeps) {
  RecordingAlertPresenter presenter;
  AlertBox box(&presenter);
  // Runs while the first alert is showing, so the inner Show re-enters the same box. Its text is
  // dropped, not queued for later.
  presenter.onShow = [&] { box.Show("Station moved"); };
  box.Show("You have space mode enabled.", "Please make sure this is what you want");
  EXPECT_EQ(presenter.texts,
            std::vector<std::string>{"You have space mode enabled. Please make sure this is what you want"});
  EXPECT_EQ(presenter.titles, std::vector<std::string>{"Korvane Alert"});
  EXPECT_EQ(presenter.beeps, 1);
  EXPECT_FALSE(box.showing());
  // Without this reset the next alert would nest another one and beep again. The box must work
  // normally once the first alert has ended.
  presenter.onShow = nullptr;
  box.Show("Communications setup failed");
  EXPECT_EQ(presenter.texts.size(), 2u);
  EXPECT_EQ(presenter.beeps, 1);
}

TEST(KeyStateTest, ControlStandsInForCapsLockOnlyWhereTheHostCannotReportIt) {
  struct Row {
    const char* name;
    KeyState keys;
    bool expected;
  };
  // A reported caps lock state wins even when it is up and control is down. Control counts only
  // where the last field is empty.
  const Row rows[] = {
      {"caps reported down", {false, false, false, true}, true},
      {"caps reported up, control down", {false, true, false, false}, false},
      {"caps unknown, control down", {false, true, false, std::nullopt}, true},
      {"caps unknown, control up", {false, false, false, std::nullopt}, false},
  };
  for (const Row& row : rows) EXPECT_EQ(CapsLockOrStandIn(row.keys), row.expected) << row.name;
}

}  // namespace
}  // namespace korvane
