#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/settings/preferences_file.hpp"
#include "app/settings/settings_defaults.hpp"
#include "app/settings/window_configuration.hpp"
#include "app/startup/application_shell.hpp"
#include "app/startup/application_startup.hpp"
#include "app/startup/startup_routine.hpp"
#include "app/startup/system_type.hpp"
#include "core/station_table.hpp"
#include "platform/clock.hpp"
#include "support/fake_window_system.hpp"
#include "support/quiet_frame.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

class RecordingStartup final : public StartupWork {
 public:
  void InitialisePlatform() override { steps.push_back("platform"); }
  void AllocateDataTables() override { steps.push_back("tables"); }
  void InitialisePortTable() override { steps.push_back("port table"); }
  void FillSettingsDefaults() override { steps.push_back("defaults"); }
  void CreateLogsFolder() override { steps.push_back("Logs folder"); }
  void ReadPreferencesAndLocations() override { steps.push_back("preferences and WinLoc.prf"); }
  void ResetWeatherStation() override { steps.push_back("weather station"); }
  void AdjustLoadedSettings() override { steps.push_back("adjust settings"); }
  void BuildTransmitPaths() override { steps.push_back("paths"); }
  void FeedOwnPositionReport() override { steps.push_back("own position report"); }
  void NormaliseOwnSymbolTable() override { steps.push_back("symbol table"); }
  void CheckMasterMode() override { steps.push_back("master mode"); }
  void UpgradeOlderSettings() override { steps.push_back("upgrade"); }
  void ClearRunTimeSwitches() override { steps.push_back("run-time switches"); }
  void ApplySerialSettings() override { steps.push_back("serial settings"); }
  void CopyAutomaticFlagging() override { steps.push_back("automatic flagging"); }
  void LoadAlternatePaths() override { steps.push_back("AltPath.txt"); }
  void BuildMapsMenu() override { steps.push_back("Maps menu"); }
  void CheckDataFolders() override { steps.push_back("data folders"); }
  void SetStartupValues() override { steps.push_back("start-up values"); }
  void SetPortRoleFlags() override { steps.push_back("port roles"); }
  void OpenAutomaticLogs() override { steps.push_back("automatic logs"); }
  void LoadHistories() override { steps.push_back("histories"); }
  void LoadGlobalLabels() override { steps.push_back("global labels"); }
  void LoadCountyList() override { steps.push_back("county list"); }
  void FinishStartup() override { steps.push_back("finish"); }
  void ReplayStartupLog() override { steps.push_back("Startup.log"); }
  std::vector<std::string> steps;
};

TEST(StartupRoutineTest, StepsRunInTheirFixedOrder) {
  RecordingStartup work;
  RunStartupRoutine(work);
  EXPECT_EQ(work.steps,
            (std::vector<std::string>{"platform", "tables", "port table", "defaults", "Logs folder",
                                      "preferences and WinLoc.prf", "weather station", "adjust settings", "paths",
                                      "own position report", "symbol table", "master mode", "upgrade",
                                      "run-time switches", "serial settings", "automatic flagging", "AltPath.txt",
                                      "Maps menu", "data folders", "start-up values", "port roles", "automatic logs",
                                      "histories", "global labels", "county list", "finish", "Startup.log"}));
}

TEST(StartupRoutineTest, SymbolTableIsNormalised) {
  struct Row {
    char in;
    char out;
  };
  const Row rows[] = {{'/', '/'}, {'\\', '\\'}, {'a', 'A'}, {'Z', 'Z'}, {'7', '7'}, {'#', '/'}, {' ', '/'},
                      {'\0', '/'}, {static_cast<char>(0xE9), '/'}};
  for (const Row& r : rows) EXPECT_EQ(NormaliseSymbolTable(r.in), r.out) << static_cast<int>(r.in);
}

TEST(StartupRoutineTest, MisplacedDataFilesWarn) {
  EXPECT_TRUE(DataFolderWarnings({}).empty());
  EXPECT_EQ(DataFolderWarnings({"airport.dat", "Data:Korvane.prf", "Data:airport.dat"}),
            (std::vector<std::string>{"AIRPORT.DAT belongs in the DATA folder",
                                      "Korvane.prf does NOT belong in the DATA folder"}));
}

TEST(StartupRoutineTest, VersionLineAndSystemType) {
  EXPECT_EQ(AboutVersionLine(), "Korvane V2.2.7");
  EXPECT_EQ(SystemTypeCode(8), 0x730);
  EXPECT_EQ(SystemTypeCode(8), 1792 | 48);
  EXPECT_EQ(SystemTypeCode(4), 1792 | 32);
}

// A fresh program folder in the test's temporary directory.
class ApplicationStartupTest : public ::testing::Test {
 protected:
  ApplicationStartupTest()
      : folder_(std::filesystem::path(::testing::TempDir()) /
                ("korvane-startup-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    DateTimeRecord start;
    start.year = 2026;
    start.month = 12;
    start.day = 18;
    start.hour = 14;
    start.minute = 37;
    start.second = 21;
    clock_.Set(DateToSeconds(start));
  }
  ~ApplicationStartupTest() override { std::filesystem::remove_all(folder_); }
  void Touch(const std::string& relative) {
    std::filesystem::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative) << "x";
  }

  std::filesystem::path folder_;
  ManualClock clock_;
};

TEST_F(ApplicationStartupTest, FreshFolderStartsWithDefaultsAndTheLogsFolder) {
  ApplicationState state(folder_.string(), clock_);
  testing::RecordingAlertPresenter alerts;
  state.windows.alerts.SetPresenter(&alerts);
  ApplicationStartup startup(state);
  RunStartupRoutine(startup);
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "Logs"));
  EXPECT_FALSE(startup.preferencesRead());
  EXPECT_EQ(state.settings.callSign, "N0CALL");
  EXPECT_EQ(state.reception.settings.ownCallsign, "N0CALL");
  EXPECT_TRUE(state.shell.courseAndSpeed);
  EXPECT_FALSE(state.shell.autoMapRefresh);
  // The only complaint of an empty folder is the missing map folder.
  EXPECT_EQ(alerts.texts, std::vector<std::string>{"The map folder was not found, please verify installation"});
  // No statistics history: the first ticks run the day, hour and minute events.
  EXPECT_EQ(state.tick.memory, TickMemory{});
}

TEST_F(ApplicationStartupTest, StartupLogIsReplayedIntoTheStationTable) {
  std::filesystem::create_directories(folder_ / "Maps");
  std::ofstream(folder_ / "Startup.log") << "W1AW>APRS,WIDE2-1:!4903.50N/07201.75W-Test station\r\n";
  ApplicationState state(folder_.string(), clock_);
  testing::RecordingAlertPresenter alerts;
  state.windows.alerts.SetPresenter(&alerts);
  ApplicationStartup startup(state);
  RunStartupRoutine(startup);
  EXPECT_GE(FindStation(state.reception.stations, "W1AW"), 0);
}

TEST_F(ApplicationStartupTest, MisplacedFileAndSpaceModeAlertAtStart) {
  Touch("Data/Korvane.prf");
  ApplicationState state(folder_.string(), clock_);
  testing::RecordingAlertPresenter alerts;
  state.windows.alerts.SetPresenter(&alerts);
  ApplicationStartup startup(state);
  startup.FillSettingsDefaults();
  state.settings.masterMode = 2;  // "Space Mode" stored
  startup.CheckMasterMode();
  startup.CheckDataFolders();
  EXPECT_EQ(alerts.texts, (std::vector<std::string>{"You have space mode enabled. Please make sure this is what you want",
                                                    "Korvane.prf does NOT belong in the DATA folder"}));
  state.settings.masterMode = 3;  // "Radio Dir Finding Extras" is never kept
  startup.CheckMasterMode();
  EXPECT_EQ(state.settings.masterMode, 0);
}

TEST_F(ApplicationStartupTest, StatisticsSavedThisHourKeepTheTickFromStartingNewSlots) {
  // The statistics history was written moments ago (this day and hour on the
  // host clock); the tick memory then holds today's day and this hour.
  Touch("Logs/PktStatistics.binary");
  ApplicationState state(folder_.string(), clock_);
  SystemClock host;
  clock_.Set(host.CurrentSeconds());
  ApplicationStartup startup(state);
  startup.LoadHistories();
  const DateTimeRecord now = clock_.CurrentTime();
  EXPECT_EQ(state.tick.memory.lastDay, now.day);
  // (The hour may have turned between writing the file and now.)
  EXPECT_TRUE(state.tick.memory.lastHour == now.hour || state.tick.memory.lastHour == 0);
}

TEST_F(ApplicationStartupTest, AboutBoxIsSuppressedByAutoOpenAndQuietFlags) {
  ApplicationState state(folder_.string(), clock_);
  ApplicationShell shell(state);
  EXPECT_TRUE(shell.ShouldShowAboutBox());
  state.settings.autoOpenGps = 1;
  EXPECT_FALSE(shell.ShouldShowAboutBox());
  state.settings.autoOpenGps = 0;
  state.settings.startupQuiet2 = 1;
  EXPECT_FALSE(shell.ShouldShowAboutBox());
}

// The first start, without a Korvane.prf, asks for the station; a start
// that read the preferences does not.
TEST_F(ApplicationStartupTest, OnlyTheFirstStartAsksForTheStation) {
  for (const bool withPreferences : {false, true}) {
    if (withPreferences) {
      SettingsRecord saved = DefaultSettings();
      saved.callSign = "K1ABC";
      ASSERT_EQ(SavePreferences(saved, ProgramFolder(folder_.string())), file_error::kNone);
    }
    testing::FakeWindowSystem system;
    ApplicationState state(folder_.string(), clock_);
    state.windows.system = &system;
    ApplicationShell shell(state);
    testing::QuietFrame frame;
    shell.Start(frame);
    EXPECT_EQ(shell.ShouldAskForStation(), !withPreferences) << (withPreferences ? "second start" : "first start");
    system.hosts.clear();
  }
}

TEST_F(ApplicationStartupTest, WindowConfigurationSavedIsRestored) {
  testing::FakeWindowSystem system;
  ApplicationState state(folder_.string(), clock_);
  state.windows.system = &system;
  ApplicationShell shell(state);
  OpenWindow(state.newMapWindow(state));
  OpenWindow(state.newMapWindow(state));
  system.hosts[0]->MoveFrame({.top = 0, .left = 0, .bottom = 700, .right = 640});
  system.hosts[1]->MoveFrame({.top = 0, .left = 640, .bottom = 700, .right = 1280});
  const std::string cfg = (folder_ / "Korvane.CFG").string();
  ASSERT_EQ(SaveWindowConfiguration(state, cfg), file_error::kNone);

  // A second start.
  testing::FakeWindowSystem system2;
  ApplicationState state2(folder_.string(), clock_);
  state2.windows.system = &system2;
  ApplicationShell shell2(state2);
  EXPECT_FALSE(shell2.LoadStartWindows());  // windows exist: no "New Map Square"
  ASSERT_EQ(system2.hosts.size(), 2u);
  EXPECT_EQ(system2.hosts[0]->FrameRect(), (Rect{.top = 0, .left = 0, .bottom = 700, .right = 640}));
  EXPECT_EQ(system2.hosts[1]->FrameRect(), (Rect{.top = 0, .left = 640, .bottom = 700, .right = 1280}));
  EXPECT_EQ(system2.hosts[0]->window()->kind(), kKindMap);
  system.hosts.clear();
  system2.hosts.clear();
}

TEST_F(ApplicationStartupTest, NoWindowConfigurationAsksForTheFirstMapWindow) {
  testing::FakeWindowSystem system;
  ApplicationState state(folder_.string(), clock_);
  state.windows.system = &system;
  ApplicationShell shell(state);
  EXPECT_TRUE(shell.LoadStartWindows());
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST(ShellAdaptersTest, ListLayoutsAndWindowLocationsShareTheLocationTable) {
  ManualClock clock;
  ApplicationState state(::testing::TempDir(), clock);
  ASSERT_NE(state.lists.layouts, nullptr);
  EXPECT_FALSE(state.lists.layouts->ReadLayout(kKindList, kSubStationList).has_value());
  state.lists.layouts->StoreLayout(kKindList, kSubStationList, "columns");
  const auto layout = state.lists.layouts->ReadLayout(kKindList, kSubStationList);
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(layout->size(), 512u);
  EXPECT_EQ(layout->substr(0, 7), "columns");
  ASSERT_NE(state.windows.locations, nullptr);
  state.windows.locations->StoreLocation(kKindList, kSubStationList,
                                         {.top = 10, .left = 20, .bottom = 410, .right = 620});
  EXPECT_EQ(state.windows.locations->FindLocation(kKindList, kSubStationList),
            (Rect{.top = 10, .left = 20, .bottom = 410, .right = 620}));
  // The layout survives storing the rectangle of the same entry.
  EXPECT_EQ(state.lists.layouts->ReadLayout(kKindList, kSubStationList)->substr(0, 7), "columns");
}

}  // namespace
}  // namespace korvane
