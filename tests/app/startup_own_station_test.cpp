// The own station in the running program's station table: record 0 after
// the start-up routine and after "Clear Stations", refreshed by the own
// station line with port code "-" (the Station settings' OK).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/settings/own_position.hpp"
#include "app/settings/preferences_file.hpp"
#include "app/settings/settings_defaults.hpp"
#include "app/startup/application_shell.hpp"
#include "app/startup/application_startup.hpp"
#include "app/startup/own_station_line.hpp"
#include "app/startup/reception_wiring.hpp"
#include "core/coordinates.hpp"
#include "core/line_intake.hpp"
#include "app/startup/startup_routine.hpp"
#include "core/port_code.hpp"
#include "core/station_table.hpp"
#include "platform/clock.hpp"
#include "support/fake_window_system.hpp"
#include "support/quiet_frame.hpp"

namespace korvane {
namespace {

// 49 03 30 N, 72 01 45 W.
constexpr std::int32_t kOwnLatitude = 32'400'000 - (49 * 360'000 + 3 * 6'000 + 30 * 100);
constexpr std::int32_t kOwnLongitude = 64'800'000 - (72 * 360'000 + 1 * 6'000 + 45 * 100);

class OwnStationTest : public ::testing::Test {
 protected:
  OwnStationTest()
      : folder_(std::filesystem::path(::testing::TempDir()) /
                ("korvane-own-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Maps");
  }
  ~OwnStationTest() override { std::filesystem::remove_all(folder_); }

  // A Korvane.prf with the callsign and the example position.
  void SavePositionedPreferences(const std::string& callSign) {
    SettingsRecord s = DefaultSettings();
    s.callSign = callSign;
    s.ownLatitude = AngleSetting{49, 3, 30, 0, 'N'};
    s.ownLongitude = AngleSetting{72, 1, 45, 0, 'W'};
    RecomputeOwnPosition(s);
    ASSERT_EQ(SavePreferences(s, ProgramFolder(folder_.string())), file_error::kNone);
  }
  void WriteStartupLog(const std::string& text) { std::ofstream(folder_ / "Startup.log") << text; }

  std::vector<std::string> HistoryTexts(const ApplicationState& state) {
    std::vector<std::string> texts;
    state.reception.history.ForEachRecord(
        [&](const PacketHistoryRecord& r) { texts.emplace_back(r.text); });
    return texts;
  }

  std::filesystem::path folder_;
  ManualClock clock_{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 21, 6})};
  testing::RecordingAlertPresenter alerts_;
};

TEST_F(OwnStationTest, StartupMakesTheOwnStationRecordZeroWithTheOwnPosition) {
  SavePositionedPreferences("KB2XYZ");
  WriteStartupLog("W1AW>APRS,WIDE2-1:!4140.00N/07243.00W-Test station\r\n");
  ApplicationState state(folder_.string(), clock_);
  state.windows.alerts.SetPresenter(&alerts_);
  ApplicationStartup startup(state);
  RunStartupRoutine(startup);

  ASSERT_EQ(FindStation(state.reception.stations, "KB2XYZ"), 0);
  const Station& own = state.reception.stations[0];
  EXPECT_TRUE(own.hasPosition());
  EXPECT_EQ(own.latitude, kOwnLatitude);
  EXPECT_EQ(own.longitude, kOwnLongitude);
  EXPECT_EQ(own.symbolTable, '/');
  EXPECT_EQ(own.symbolCode, 'Z');
  EXPECT_EQ(own.portCode, port_code::kProgram);
  EXPECT_EQ(FindStation(state.reception.stations, "W1AW"), 1);  // the start-up file comes later
  const std::vector<std::string> history = HistoryTexts(state);
  ASSERT_FALSE(history.empty());
  EXPECT_EQ(history.front(), "KB2XYZ>KVX227:=4903.50N/07201.75WZPHG0000/Korvane 2.2.7 -227-<730>");
}

TEST_F(OwnStationTest, UnsetPositionEntersTheOwnStationWithoutAPosition) {
  ApplicationState state(folder_.string(), clock_);
  state.windows.alerts.SetPresenter(&alerts_);
  ApplicationStartup startup(state);
  RunStartupRoutine(startup);
  ASSERT_EQ(FindStation(state.reception.stations, "N0CALL"), 0);
  EXPECT_FALSE(state.reception.stations[0].hasPosition());
  EXPECT_EQ(state.reception.stations.usedCount(), 1u);
  EXPECT_EQ(HistoryTexts(state), std::vector<std::string>{"N0CALL>KVX227:"});
}

TEST_F(OwnStationTest, ClearStationsLeavesOnlyTheOwnStationAndItsLine) {
  SavePositionedPreferences("KB2XYZ");
  WriteStartupLog("W1AW>APRS,WIDE2-1:!4140.00N/07243.00W-Test station\r\n");
  testing::FakeWindowSystem system;
  ApplicationState state(folder_.string(), clock_);
  state.windows.system = &system;
  state.windows.alerts.SetPresenter(&alerts_);
  ApplicationShell shell(state);
  testing::QuietFrame frame;
  shell.Start(frame);
  ASSERT_EQ(FindStation(state.reception.stations, "W1AW"), 1);

  EXPECT_TRUE(state.commands.Dispatch(kCmdClearStations));
  EXPECT_EQ(state.reception.stations.usedCount(), 1u);
  ASSERT_EQ(FindStation(state.reception.stations, "KB2XYZ"), 0);
  EXPECT_EQ(state.reception.stations[0].latitude, kOwnLatitude);
  EXPECT_EQ(state.reception.stations[0].longitude, kOwnLongitude);
  EXPECT_EQ(HistoryTexts(state),
            std::vector<std::string>{"KB2XYZ>KVX227:=4903.50N/07201.75WZPHG0000/Korvane 2.2.7 -227-<730>"});
  system.hosts.clear();
}

TEST_F(OwnStationTest, StationSettingsLineRefreshesRecordZero) {
  SavePositionedPreferences("KB2XYZ");
  ApplicationState state(folder_.string(), clock_);
  state.windows.alerts.SetPresenter(&alerts_);
  ApplicationStartup startup(state);
  RunStartupRoutine(startup);

  // The operator moves the station and changes the symbol and comment.
  state.settings.ownLatitude = AngleSetting{33, 52, 12, 0, 'S'};
  state.settings.ownLongitude = AngleSetting{151, 12, 36, 0, 'E'};
  RecomputeOwnPosition(state.settings);
  state.settings.stationSymbol = '-';
  state.settings.phgCode = {};
  state.settings.positComment = "Moved";
  EXPECT_EQ(OwnStationLine(state.settings), "KB2XYZ>KVX227:=3352.20S/15112.60E- Moved -227-<730>\r");
  FeedOwnStationLine(startup.receptionContext(), state.settings, port_code::kAllPorts);

  ASSERT_EQ(FindStation(state.reception.stations, "KB2XYZ"), 0);
  const Station& own = state.reception.stations[0];
  EXPECT_EQ(own.latitude, state.settings.ownLatitudeValue);
  EXPECT_EQ(own.longitude, state.settings.ownLongitudeValue);
  EXPECT_EQ(own.symbolCode, '-');
  EXPECT_EQ(own.portCode, port_code::kAllPorts);
}

TEST(OwnStationValues, FilledFromTheSettingsRecord) {
  SettingsRecord s = DefaultSettings();
  s.callSign = "KB2XYZ-7";
  s.ownLatitude = AngleSetting{49, 3, 30, 0, 'N'};
  s.ownLongitude = AngleSetting{72, 1, 45, 0, 'W'};
  RecomputeOwnPosition(s);
  s.symbolTable = '\0';  // as an old preferences file may hold it: the line would end there
  s.stationSymbol = '-';
  s.phgCode = {'5', '1', '3', '2'};
  s.ownState = "NJ";
  s.ownCounty = "MID";
  s.ownCity = "Trenton";
  s.masterMode = 2;
  const OwnReportValues v = OwnReportValuesFromSettings(s);
  EXPECT_EQ(v.callSign, "KB2XYZ-7");
  EXPECT_EQ(v.position, OwnPosition::Set);
  EXPECT_EQ(v.latitude, kOwnLatitude);
  EXPECT_EQ(v.longitude, kOwnLongitude);
  EXPECT_EQ(v.symbolTable, '/');
  EXPECT_EQ(v.symbolCode, '-');
  EXPECT_EQ(v.systemTypeCode, 0x730);
  EXPECT_EQ(OwnStationLine(s),
            "KB2XYZ-7>FN39XB:=4903.50N/07201.75W-PHG5132/Korvane 2.2.7 -NJMIDTrenton -227-<730>\r");
  EXPECT_EQ(OwnReportValuesFromSettings(DefaultSettings()).position, OwnPosition::Unset);
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// The Station settings change the call: the own record takes it, no second
// own station appears, and stations heard meanwhile keep their records.
TEST_F(OwnStationTest, ChangingTheCallRenamesTheOwnRecord) {
  ApplicationState state(folder_.string(), clock_);
  state.windows.alerts.SetPresenter(&alerts_);
  ApplicationStartup startup(state);
  RunStartupRoutine(startup);
  ASSERT_EQ(FindStation(state.reception.stations, "N0CALL"), 0);
  ProcessMonitoredLine(startup.receptionContext(), "W1AW>APRS:!4140.00N/07243.00W-Test", FromPort::TncPort, '2');

  state.settings.callSign = "KB2XYZ";
  FillReceptionSettings(state);
  OwnStationSettingsChanged(startup.receptionContext(), state.settings);
  EXPECT_EQ(FindStation(state.reception.stations, "KB2XYZ"), 0);
  EXPECT_EQ(FindStation(state.reception.stations, "N0CALL"), -1) << "the old call is gone";
  EXPECT_EQ(FindStation(state.reception.stations, "W1AW"), 1);
  EXPECT_EQ(state.reception.stations.usedCount(), 2u);
}

// Distances: none while the own position is unset (0, not thousands of
// miles from the zero point); all recomputed once it is set.
TEST_F(OwnStationTest, SettingTheOwnPositionRecomputesEveryDistance) {
  ApplicationState state(folder_.string(), clock_);
  state.windows.alerts.SetPresenter(&alerts_);
  ApplicationStartup startup(state);
  RunStartupRoutine(startup);
  ProcessMonitoredLine(startup.receptionContext(), "W1AW>APRS:!4903.50N/07211.75W-Test", FromPort::TncPort, '2');
  const int w1aw = FindStation(state.reception.stations, "W1AW");
  ASSERT_GE(w1aw, 0);

  state.settings.callSign = "KB2XYZ";
  state.settings.ownLatitude = AngleSetting{49, 3, 30, 0, 'N'};
  state.settings.ownLongitude = AngleSetting{72, 1, 45, 0, 'W'};
  RecomputeOwnPosition(state.settings);
  FillReceptionSettings(state);
  OwnStationSettingsChanged(startup.receptionContext(), state.settings);
  const Station& s = state.reception.stations[w1aw];
  EXPECT_EQ(s.distance, DistanceMiles(kOwnLongitude, kOwnLatitude, s.longitude, s.latitude).miles);
  EXPECT_LT(s.distance, 20) << "ten minutes of longitude away";

  RecomputeStationDistances(state.reception.stations, InternalPoint{});
  EXPECT_EQ(state.reception.stations[w1aw].distance, 0) << "an unset own position gives no distance";
}

}  // namespace
}  // namespace korvane
