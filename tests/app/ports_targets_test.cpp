// The ports' targets in the program: lines from the ports reach the line
// intake as heard live, and the APRS, NMEA and direction-finding logs as
// they arrive.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/logging_fakes.hpp"
#include "app/ports/port_targets_adapter.hpp"
#include "devices/port_fakes.hpp"
#include "devices/port_table.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

class PortTargetsTest : public ::testing::Test {
 protected:
  PortTargetsTest() {
    rig.clock.Set(DateToSeconds(DateTimeRecord{2026, 12, 18, 12, 0, 0, 6}));
    for (LogKind kind : {LogKind::Aprs, LogKind::Nmea, LogKind::Rdf}) logs.Open(kind);
  }
  std::string Log(LogKind kind) { return files.files[logs.FileNameOf(kind)]; }

  fakes::ReceptionRig rig;
  testing::FakeLogFiles files;
  testing::CountingBeeper beeper;
  LogSet logs{files, rig.clock, beeper};
  SettingsRecord settings;
  RecordingPortReaders readers;
  ApplicationPortTargets targets{logs, rig.context, settings, readers};
  testing::FakeSerialOpener opener;
  testing::RecordingPortMessages messages;
  PortTable table{opener, targets, messages};
};

TEST_F(PortTargetsTest, TncLinesReachTheStationTableAndTheAprsLogAsHeardLive) {
  table.Feed(PortRole::VhfTnc, "K1ABC>APRS,WIDE1-1:!4903.50N/07201.75W-Test\r\n");
  table.Feed(PortRole::HfTnc, "W1XYZ>APRS:>on HF\r");
  const int station = rig.state.stations.Lookup("K1ABC");
  ASSERT_GE(station, 0);
  EXPECT_TRUE(rig.state.stations[station].hasPosition());
  EXPECT_GE(rig.state.stations.Lookup("W1XYZ"), 0);
  EXPECT_EQ(rig.effects.statisticsPorts, (std::vector<char>{'2', '1'}))
      << "counted as heard on ports 2 and 1";
  EXPECT_EQ(Log(LogKind::Aprs),
            "K1ABC>APRS,WIDE1-1:!4903.50N/07201.75W-Test\r\nW1XYZ>APRS:>on HF\r\n");
  EXPECT_EQ(Log(LogKind::Nmea), "");
}

TEST_F(PortTargetsTest, GpsAndDirectionFinderLinesGoToTheirLogsAndReaders) {
  const std::string rmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";
  table.Feed(PortRole::Gps, rmc + "\r\n");
  table.Feed(PortRole::DirectionFinder, "%123/45\r123\r");
  settings.gpsOnVhf = 1;
  table.Feed(PortRole::VhfTnc, rmc + "\r");
  EXPECT_EQ(Log(LogKind::Nmea), rmc + "\r\n" + rmc + "\r\n");
  EXPECT_EQ(Log(LogKind::Rdf), rmc + "\r\n%123/45\r\n123\r\n" + rmc + "\r\n");
  EXPECT_EQ(readers.nmea().count, 2u);
  EXPECT_EQ(readers.directionFinding().latest, (std::deque<std::string>{"%123/45", "123"}));
  EXPECT_EQ(Log(LogKind::Aprs), "") << "none of them is a packet";
  EXPECT_EQ(rig.state.stations.Lookup("GPRMC"), -1);
}

TEST_F(PortTargetsTest, WeatherDataGoesToTheReaderOfTheChosenStation) {
  settings.weatherStationType = 2;
  table.Feed(PortRole::WeatherStation, "!!000000BE02EB000027F6\r");
  EXPECT_EQ(readers.weather().count, 1u);
  EXPECT_EQ(readers.lastWeatherStationType(), 2);
  settings.weatherStationType = 1;  // manual entry
  table.Feed(PortRole::WeatherStation, "!!000000BE02EB000027F6\r");
  EXPECT_EQ(readers.weather().count, 1u);
}

TEST_F(PortTargetsTest, RawLinesAndBlocksReachTheWindowsAttachedToThem) {
  std::vector<std::pair<std::string, int>> raw;
  std::vector<std::string> terminal;
  targets.rawLineDisplay = [&](std::string_view line, int kind) {
    raw.emplace_back(std::string(line), kind);
  };
  targets.terminalBlock = [&](PortRole role, std::string_view bytes) {
    terminal.push_back(std::to_string(static_cast<int>(role)) + ":" + std::string(bytes));
  };
  targets.terminalActive = [](PortRole role) { return role == PortRole::HfTnc; };
  table.Feed(PortRole::HfTnc, "cmd:\r");
  EXPECT_EQ(raw, (std::vector<std::pair<std::string, int>>{{"cmd:", 3}}));
  EXPECT_EQ(terminal, (std::vector<std::string>{"1:cmd:\r"}));
  EXPECT_TRUE(table.TerminalActive(PortRole::HfTnc));
  EXPECT_FALSE(table.TerminalActive(PortRole::VhfTnc));
  EXPECT_EQ(rig.state.tncPorts[0].promptCount, 1) << "the TNC's prompt is counted for port 1";
}

TEST_F(PortTargetsTest, ClosedLogsTakeNothingAndTheIntakeStillHearsTheLine) {
  logs.StopAll();
  table.Feed(PortRole::VhfTnc, "K1ABC>APRS:>status\r");
  EXPECT_GE(rig.state.stations.Lookup("K1ABC"), 0);
  for (const auto& [name, bytes] : files.files) EXPECT_EQ(bytes, "") << name;
}

}  // namespace
}  // namespace korvane
