// A simulation and a log import through the real line intake.
#include <gtest/gtest.h>

#include "app/logging_fakes.hpp"
#include "app/replay/intake_replay_targets.hpp"
#include "app/replay/log_import.hpp"
#include "app/replay/simulation.hpp"
#include "core/line_intake.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

// Feeds lines through the real intake, by simulation and by log import, and checks what reaches
// the station table. The fixture builds one reception context from a state, recording effects and
// a manual clock, and the replay targets write into that context. NMEA and direction finding lines
// go to the recording devices instead, which keep their calls in order. The members are built in
// the order they are declared, so the context has to follow its three parts and the targets have
// to follow the context and the devices.
class RecordingDevices final : public ReplayDeviceReaders {
 public:
  void StartGpsFromOwnPosition() override { calls.push_back("gps-from-own"); }
  void ReadNmeaSentence(std::string_view s) override { calls.push_back("nmea:" + std::string(s)); }
  void ReadDirectionFinding(std::string_view l) override { calls.push_back("df:" + std::string(l)); }
  std::vector<std::string> calls;
};

class ReplayIntakeTest : public ::testing::Test {
 protected:
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 12, 0, 0, 6})};
  ReceptionState state;
  fakes::RecordingReceptionEffects effects;
  ReceptionContext context{state, effects, clock};
  RecordingDevices devices;
  IntakeReplayTargets targets{context, &devices};
  testing::CountingBeeper beeper;
};

TEST_F(ReplayIntakeTest, SimulatedLinesReachTheStationTableAsProgramLines) {
  // The log is opened first, so that an empty log at the end shows the lines were held back and
  // not that the log was closed.
  effects.stationLogOpen = true;
  Simulation simulation(targets, beeper);
  simulation.Start(
      "K1ABC>APRS,WIDE1-1:!4903.50N/07201.75W-Test\r\n"
      ">header line of the log\r\n"
      "W1XYZ-9>APRS:>on the road\r\n");
  // Three lines fit into one second, so this single tick feeds both stations, passes over the
  // header line and ends the run with its beeps.
  simulation.OnSecondEvent({});
  EXPECT_GE(state.stations.Lookup("K1ABC"), 0);
  EXPECT_GE(state.stations.Lookup("W1XYZ-9"), 0);
  EXPECT_EQ(beeper.beeps, 3);
  EXPECT_TRUE(effects.statisticsPorts.empty());  // not heard on a port: not counted
  EXPECT_TRUE(effects.stationLog.empty());       // nor logged as new stations from a port
}

TEST_F(ReplayIntakeTest, ImportedPositionListCreatesNumberedStations) {
  ImportLog(
      "04/02/99 12:34:56  39 02N 077 01W Net control\r\n"
      "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n"
      "%123/45\r\n",
      targets);
  EXPECT_GE(state.stations.Lookup("Q0001"), 0);
  // Comparing the whole list also fixes the order and shows that line ends are removed before the
  // readers get a line.
  EXPECT_EQ(devices.calls,
            (std::vector<std::string>{
                "gps-from-own",
                "nmea:$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
                "df:%123/45"}));
}

TEST_F(ReplayIntakeTest, WithoutDeviceReadersNmeaAndDirectionFindingArePassedOver) {
  IntakeReplayTargets bare(context);
  // The summary still counts lines that have no reader, and the station line after them is taken
  // as usual.
  const ImportSummary summary = ImportLog("$GPGGA,1\r\n%1/2\r\nK1ABC>APRS:>x\r\n", bare);
  EXPECT_EQ(summary.nmeaSentences, 1);
  EXPECT_EQ(summary.directionFindingLines, 1);
  EXPECT_GE(state.stations.Lookup("K1ABC"), 0);
}

}  // namespace
}  // namespace korvane
