#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/menu/main_menu_layout.hpp"
#include "app/menu/shell_commands.hpp"
#include "app/startup/application_shell.hpp"
#include "core/station_table.hpp"
#include "platform/clock.hpp"
#include "support/fake_window_system.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

class RecordingFrame final : public FrameOperations {
 public:
  void TileWindows() override { calls.push_back("tile"); }
  void CascadeWindows() override { calls.push_back("cascade"); }
  void ArrangeIcons() override { calls.push_back("arrange"); }
  void ShowAboutBox() override { calls.push_back("about"); }
  void Quit() override { calls.push_back("quit"); }
  std::string AskSaveFileName(std::string_view title, std::string_view name) override {
    calls.push_back("save " + std::string(title) + " " + std::string(name));
    return savePath;
  }
  std::string AskOpenFileName(std::string_view title) override {
    calls.push_back("open " + std::string(title));
    return {};
  }
  std::vector<std::string> calls;
  std::string savePath;
};

class ProbeWindow final : public CWindow {
 public:
  explicit ProbeWindow(WindowEnvironment& env) : CWindow(env, "Probe", kKindText, kSubHelp, 300, 300) {}
  void Copy() override { calls.push_back("Copy"); }
  void SelectAll() override { calls.push_back("SelectAll"); }
  void Find() override { calls.push_back("Find"); }
  int FindAgain() override {
    calls.push_back("FindAgain");
    return -1;
  }
  void Save() override { calls.push_back("Save"); }
  std::vector<std::string> calls;
};

class ShellCommandsTest : public ::testing::Test {
 protected:
  ShellCommandsTest()
      : folder_(std::filesystem::path(::testing::TempDir()) /
                ("korvane-menu-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
        state_(Prepare(folder_), clock_),
        shell_(state_) {
    state_.windows.system = &system_;
    state_.windows.alerts.SetPresenter(&alerts_);
    shell_.Start(frame_);
    frame_.savePath = (folder_ / "Saved.CFG").string();
  }
  ~ShellCommandsTest() override {
    system_.hosts.clear();
    std::filesystem::remove_all(folder_);
  }
  static std::string Prepare(const std::filesystem::path& p) {
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p / "Maps");
    return p.string();
  }
  ProbeWindow* OpenProbe() { return static_cast<ProbeWindow*>(OpenWindow(std::make_unique<ProbeWindow>(state_.windows))); }

  std::filesystem::path folder_;
  ManualClock clock_{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 21, 6})};
  testing::FakeWindowSystem system_;
  testing::RecordingAlertPresenter alerts_;
  RecordingFrame frame_;
  ApplicationState state_;
  ApplicationShell shell_;
};

TEST_F(ShellCommandsTest, EveryEnabledCommandReachesItsOwner) {
  struct Row {
    const char* name;
    int command;
    std::function<bool()> reached;
  };
  ProbeWindow* probe = OpenProbe();
  auto probeCalled = [probe](const char* op) {
    return [probe, op] { return !probe->calls.empty() && probe->calls.back() == op; };
  };
  auto frameCalled = [this](std::string what) {
    return [this, what] { return !frame_.calls.empty() && frame_.calls.back() == what; };
  };
  const Row rows[] = {
      {"About", kCmdAbout, frameCalled("about")},
      {"Save", kCmdSave, probeCalled("Save")},
      {"Copy", kCmdCopy, probeCalled("Copy")},
      {"Select All", kCmdSelectAll, probeCalled("SelectAll")},
      {"Find", kCmdFind, probeCalled("Find")},
      {"Find Again", kCmdFindAgain, probeCalled("FindAgain")},
      {"Save Window Config", kCmdSaveWindowConfig,
       [this] { return std::filesystem::exists(folder_ / "Saved.CFG"); }},
      {"Auto Refresh Maps", kCmdAutoRefreshMaps, [this] { return state_.shell.autoMapRefresh; }},
      {"Course and Speed", kCmdCourseAndSpeed, [this] { return !state_.shell.courseAndSpeed; }},
      {"Cascade", kCmdCascade, frameCalled("cascade")},
      {"Tile", kCmdTile, frameCalled("tile")},
      {"Arrange Icons", kCmdArrangeIcons, frameCalled("arrange")},
      {"Reset Window Locations", kCmdResetWindowLocations,
       [this] { return frame_.calls.back() == "cascade" && !state_.windowLocations.Find(kKindText, kSubHelp); }},
      {"New Map Square", kCmdNewMapSquare,
       [this] { return state_.windows.registry.FindWindow(kKindMap, 0) != nullptr; }},
      {"Station List", kCmdStationList,
       [this] { return state_.windows.registry.FindWindow(kKindList, kSubStationList) != nullptr; }},
      {"Weather List", kCmdWeatherList,
       [this] { return state_.windows.registry.FindWindow(kKindList, kSubWeatherList) != nullptr; }},
      {"History List", kCmdHistoryList,
       [this] { return state_.windows.registry.FindWindow(kKindList, kSubHistoryList) != nullptr; }},
      {"Internal State", kCmdInternalState,
       [this] { return state_.windows.registry.FindWindow(kKindList, kSubInternalState) != nullptr; }},
      {"Weather ONLY", kCmdMasterWeatherOnly, [this] { return state_.settings.masterMode == 1; }},
      {"Normal Ham Operation", kCmdMasterNormal, [this] { return state_.settings.masterMode == 0; }},
      {"Enable Sound", kCmdEnableSound, [this] { return state_.settings.soundEnabled == 0; }},
      {"Station Logging", kCmdStationLogging, [this] { return state_.logs.IsOpen(LogKind::Station); }},
      {"Stop All Logging", kCmdStopAllLogging, [this] { return !state_.logs.IsOpen(LogKind::Station); }},
      {"Simulate...", kCmdSimulate, frameCalled("open Simulate")},
      {"Open", kCmdOpen, frameCalled("open Open")},
      {"Next Window", kCmdNextWindow, [this] {
         for (auto& h : system_.hosts)
           if (h->broughtToFront > 0) return true;
         return false;
       }},
      {"Clear Stations", kCmdClearStations, [this] {
         // Only the own station is left, as record 0.
         return state_.reception.stations.usedCount() == 1 && FindStation(state_.reception.stations, "W1AW") < 0 &&
                FindStation(state_.reception.stations, "N0CALL") == 0;
       }},
      {"Exit", kCmdExit, [this] { return state_.shell.quitRequested && frame_.calls.back() == "quit"; }},
  };
  state_.windowLocations.StoreRectangle(kKindText, kSubHelp, {1, 2, 3, 4});
  ASSERT_GE(state_.reception.stations.Claim("W1AW"), 0);
  for (const Row& row : rows) {
    state_.windows.registry.SetActive(probe);
    ASSERT_TRUE(state_.commands.IsEnabled(row.command)) << row.name;
    EXPECT_TRUE(state_.commands.Dispatch(row.command)) << row.name;
    EXPECT_TRUE(row.reached()) << row.name;
  }
  // Close last: the probe goes.
  state_.windows.registry.SetActive(probe);
  EXPECT_TRUE(state_.commands.Dispatch(kCmdClose));
  EXPECT_EQ(state_.windows.registry.FindWindow(kKindText, kSubHelp), nullptr);
}

TEST_F(ShellCommandsTest, CommandsWithoutAnOwnerAreDisabledAndDoNothing) {
  const int unowned[] = {kCmdNewMessage,    kCmdMessageList,   kCmdOpenVhfTnc,  kCmdOpenHfTnc,
                         kCmdSendPositionNow, kCmdClearMessages, kCmdAirportList,
                         kCmdTerminalWindow, kCmdSelectTncType, kCmdAltVhfOther};
  for (int command : unowned) {
    EXPECT_FALSE(state_.commands.IsEnabled(command)) << command;
    EXPECT_FALSE(state_.commands.Dispatch(command)) << command;
  }
}

TEST_F(ShellCommandsTest, ActiveWindowCommandsNeedAWindowAndPrintNeedsADriver) {
  EXPECT_FALSE(state_.commands.IsEnabled(kCmdCopy));
  EXPECT_FALSE(state_.commands.IsEnabled(kCmdSave));
  OpenProbe();
  EXPECT_TRUE(state_.commands.IsEnabled(kCmdCopy));
  EXPECT_FALSE(state_.commands.IsEnabled(kCmdPrint));
  state_.commands.Dispatch(kCmdStationList);  // a list window prints itself
  EXPECT_TRUE(state_.commands.IsEnabled(kCmdPrint));
  OpenProbe();
  EXPECT_FALSE(state_.commands.IsEnabled(kCmdPrint));
  int printed = 0;
  state_.windows.printDriver = [&](CWindow&) { ++printed; };
  EXPECT_TRUE(state_.commands.Dispatch(kCmdPrint));
  EXPECT_EQ(printed, 1);
}

TEST_F(ShellCommandsTest, ListItemsAreCheckedWhileTheirWindowIsOpen) {
  EXPECT_EQ(state_.commands.IsChecked(kCmdStationList), std::optional<bool>(false));
  state_.commands.Dispatch(kCmdStationList);
  EXPECT_EQ(state_.commands.IsChecked(kCmdStationList), std::optional<bool>(true));
  EXPECT_EQ(state_.commands.IsChecked(kCmdCourseAndSpeed), std::optional<bool>(true));
}

TEST_F(ShellCommandsTest, FunctionKeysActOnTheFrame) {
  ProbeWindow* a = OpenProbe();
  OpenProbe();
  state_.windows.registry.SetActive(a);
  EXPECT_TRUE(HandleFunctionKey(state_, 3, false));  // F3: Find
  EXPECT_EQ(a->calls, std::vector<std::string>{"Find"});
  EXPECT_TRUE(HandleFunctionKey(state_, 5, false));  // F5: redraw
  EXPECT_EQ(system_.HostOf(a)->invalidations > 0, true);
  EXPECT_TRUE(HandleFunctionKey(state_, 6, false));  // F6: next window
  EXPECT_EQ(system_.hosts[1]->broughtToFront, 1);
  EXPECT_FALSE(HandleFunctionKey(state_, 7, false));  // F7: no message composer yet
  EXPECT_FALSE(HandleFunctionKey(state_, 4, false));  // F4 alone does nothing
  state_.windows.registry.SetActive(a);
  EXPECT_TRUE(HandleFunctionKey(state_, 4, true));  // Control-F4 closes
  EXPECT_EQ(state_.windows.registry.count(), 1u);
}

}  // namespace
}  // namespace korvane
