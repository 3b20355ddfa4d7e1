// The hour event of the running program's tick times stations out with the
// station table's one time-out: the own station stays, a timed-out station's
// buffers and track flag go, and a station heard again grows a new track.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/application_state.hpp"
#include "app/tick/application_tick_work.hpp"
#include "app/tick/tick_runner.hpp"
#include "core/line_intake.hpp"
#include "core/station_table.hpp"
#include "platform/clock.hpp"
#include "platform/clock_seconds.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// A program folder of the test's own, removed after everything that may
// still write into it (the application state) is gone: it is the fixture's
// first member, so it is destroyed last.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("korvane-tick-timeout-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// 18 December 2026, 10:30:00.
ClockSeconds StartSeconds() {
  DateTimeRecord d;
  d.year = 2026;
  d.month = 12;
  d.day = 18;
  d.hour = 10;
  d.minute = 30;
  return DateToSeconds(d);
}

class TickStationTimeOut : public ::testing::Test {
 protected:
  TickStationTimeOut() {
    state_.settings.callSign = "N0CALL";
    state_.settings.stationTimeOutHours = 2;
    state_.reception.settings.ownCallsign = "N0CALL";
    state_.reception.settings.stationTimeOutHours = 2;
    state_.reception.settings.autoTrackMovingStations = Switch::On;
  }
  void Hear(const std::string& line) {
    ProcessMonitoredLine(context_, line, FromPort::TncPort, 'V');
  }
  // Ticks until the hour event ran.
  void RunHourEvent() {
    for (int i = 0; i < 8; ++i)
      if (runner_.Tick() == TickEvent::Hour) return;
    ADD_FAILURE() << "the hour event never ran";
  }

  ScratchFolder folder_;
  ManualClock clock_{StartSeconds()};
  ApplicationState state_{folder_.path().string(), clock_};
  fakes::RecordingReceptionEffects effects_;
  ReceptionContext context_{state_.reception, effects_, clock_, nullptr, nullptr};
  ApplicationTickWork work_{state_};
  TickRunner runner_{state_.tick, clock_, work_};
};

TEST_F(TickStationTimeOut, AStationBackAfterItsTimeOutGrowsATrackAgain) {
  RunHourEvent();  // the tick's memory starts at this hour
  Hear("N0CALL>APRS:!4200.00N/07100.00W-own station");
  Hear("W1AW>APRS:!4143.00N/07243.00W>moving");
  Hear("W1AW>APRS:!4144.00N/07244.00W>moving");
  StationTable& table = state_.reception.stations;
  ASSERT_EQ(table[0].callsign.view(), "N0CALL");
  ASSERT_EQ(table[1].callsign.view(), "W1AW");
  ASSERT_TRUE(table[1].buffers.hasTrack());
  ASSERT_EQ(table[1].trackCount, 2);

  clock_.Advance(3 * 3600);  // 13:30, past the time-out
  RunHourEvent();
  EXPECT_EQ(table[0].status, StationStatus::InUse);  // the own station is never timed out
  EXPECT_EQ(table[1].status, StationStatus::Deleted);
  EXPECT_FALSE(table[1].buffers.hasTrack());
  EXPECT_EQ(table[1].trackFlag, 0);

  Hear("W1AW>APRS:!4145.00N/07245.00W>back");
  Hear("W1AW>APRS:!4146.00N/07246.00W>back");
  EXPECT_EQ(table[1].status, StationStatus::InUse);
  EXPECT_TRUE(table[1].buffers.hasTrack());
  EXPECT_EQ(table[1].trackCount, 2);
}

}  // namespace
}  // namespace korvane
