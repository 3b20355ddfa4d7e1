/*
 * Checks how the tick splits the passing of time into single events and what work those events set
 * off. AdvanceTickMemory compares a stored time with the present one, reports the coarsest part
 * that differs and marks that part as seen, so a change of several parts is worked off over
 * several calls. The first tests drive it directly, partly with a memory made by ResumeTickMemory.
 * The later ones put a TickRunner on a manual clock and a recording work object: set the time,
 * tick, read the calls made. Recorded calls pile up from tick to tick until a test clears them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tick/tick_cascade.hpp"
#include "app/tick/tick_runner.hpp"
#include "platform/clock.hpp"

namespace korvane {
namespace {

DateTimeRecord At(int year, int month, int day, int hour, int minute, int second) {
  DateTimeRecord d;
  d.year = static_cast<std::int16_t>(year);
  d.month = static_cast<std::int16_t>(month);
  d.day = static_cast<std::int16_t>(day);
  d.hour = static_cast<std::int16_t>(hour);
  d.minute = static_cast<std::int16_t>(minute);
  d.second = static_cast<std::int16_t>(second);
  return d;
}

// Logs actions under short names in call order, while the queries answer from the fields at the
// end, which a test sets beforehand. With the defaults no weather station, weather port, HSP or
// Pico is on.
class RecordingTickWork final : public TickWork {
 public:
  void StartStatisticsDaySlot() override { calls.push_back("day slot"); }
  void StoreRainBase() override { calls.push_back("rain base"); }
  void WriteHourStatistics() override { calls.push_back("hour statistics"); }
  void SaveStatisticsHistory() override { calls.push_back("save statistics"); }
  void SaveWeatherHistory() override { calls.push_back("save weather"); }
  void ShiftWeatherHourlyHistory() override { calls.push_back("shift hourly"); }
  void ClearStationHourCounters(int hour) override { calls.push_back("clear hour " + std::to_string(hour)); }
  void StartStatisticsHourSlot() override { calls.push_back("hour slot"); }
  void TimeOutStations() override { calls.push_back("time-out"); }
  WeatherStationType weatherStationType() const override { return stationType; }
  bool weatherPortOpen() const override { return weatherOpen; }
  void SendWeatherMaxRequest() override { calls.push_back("DRTDA"); }
  void RunTransmitSchedule(const DateTimeRecord&) override { calls.push_back("transmit"); }
  void ExpireWeatherAlerts() override { calls.push_back("alert expiry"); }
  void StartStatisticsFiveMinuteSlot() override { calls.push_back("five-minute slot"); }
  void RecordFiveMinuteWeather() override { calls.push_back("five-minute weather"); }
  void SwitchHspPortsToTncs() override { calls.push_back("hsp to tnc"); }
  void ClearFiveMinuteStatistics(int minute) override { calls.push_back("clear five " + std::to_string(minute)); }
  void AdvanceDeadReckoning() override { calls.push_back("dead reckoning"); }
  void ShiftWeatherMinuteHistory() override { calls.push_back("shift minute"); }
  void SendDavisPoll() override { calls.push_back("davis poll"); }
  void RefuseTncConnections() override { calls.push_back("refuse"); }
  void RedrawMarkedWindows() override { calls.push_back("redraw pass"); }
  bool anyTncHspEnabled() const override { return hsp; }
  void SwitchHspPortsToGps() override { calls.push_back("hsp to gps"); }
  bool anyTncPicoEnabled() const override { return pico; }
  void SendPicoGpsRequest() override { calls.push_back("pico request"); }
  void ReadReplayLines() override { calls.push_back("replay"); }
  // Counted apart from the calls, so the expected lists need not name a pass that comes with the
  // ticks.
  void RunWindowPass() override { ++windowPasses; }

  bool Called(const std::string& name) const {
    for (const auto& c : calls)
      if (c == name) return true;
    return false;
  }
  std::vector<std::string> calls;
  int windowPasses = 0;
  WeatherStationType stationType = WeatherStationType::None;
  bool weatherOpen = false;
  bool hsp = false;
  bool pico = false;
};

TEST(TickCascadeTest, OneEventPerTickInTheOrderDayHourMinuteSecond) {
  struct Row {
    const char* name;
    DateTimeRecord now;
    TickEvent expected;
  };
  TickMemory m;
  // Running just before midnight: every field already seen.
  m.lastDay = 17;
  m.lastHour = 23;
  m.lastMinute = 59;
  m.lastSecond = 58;
  m.lastTens = 5;
  // All rows share one memory, so their order matters: at midnight day, hour, minute and second
  // all differ, and the next three ticks work off the rest while the clock moves on to 00:00:03.
  const Row rows[] = {
      {"23:59:59 second", At(2026, 12, 17, 23, 59, 59), TickEvent::Second},
      {"00:00:00 day", At(2026, 12, 18, 0, 0, 0), TickEvent::Day},
      {"00:00:01 hour", At(2026, 12, 18, 0, 0, 1), TickEvent::Hour},
      {"00:00:02 minute", At(2026, 12, 18, 0, 0, 2), TickEvent::Minute},
      {"00:00:03 second", At(2026, 12, 18, 0, 0, 3), TickEvent::Second},
      // Tens changed (5 -> 0) without an event: only stored.
      {"00:00:03 again: tens stored", At(2026, 12, 18, 0, 0, 3), TickEvent::Tens},
      {"00:00:03 a third time: nothing", At(2026, 12, 18, 0, 0, 3), TickEvent::None},
      {"00:00:10 second", At(2026, 12, 18, 0, 0, 10), TickEvent::Second},
      {"00:00:10 again: tens stored", At(2026, 12, 18, 0, 0, 10), TickEvent::Tens},
  };
  for (const Row& row : rows) EXPECT_EQ(AdvanceTickMemory(m, row.now), row.expected) << row.name;
}

// The fifth value follows the clock's tens of seconds whatever the event, and the sixth catches up
// at a Tens event. So the new-day row at 00:00:00 stores day 18 and tens 0 but keeps 5 as the last
// tens.
TEST(TickCascadeTest, StoredAndNowDecideTheEventAndOnlyItsFieldIsStored) {
  struct Row {
    const char* name;
    TickMemory stored;  // day, hour, minute, second, tens, last tens
    DateTimeRecord now;
    TickEvent expected;
    TickMemory after;
  };
  const Row rows[] = {
      {"new day leaves hour, minute, second", {17, 23, 59, 59, 5, 5}, At(2026, 12, 18, 0, 0, 0), TickEvent::Day,
       {18, 23, 59, 59, 0, 5}},
      {"new hour", {18, 23, 59, 59, 0, 5}, At(2026, 12, 18, 0, 0, 1), TickEvent::Hour, {18, 0, 59, 59, 0, 5}},
      {"new minute", {18, 0, 59, 59, 0, 5}, At(2026, 12, 18, 0, 0, 2), TickEvent::Minute, {18, 0, 0, 59, 0, 5}},
      {"new second", {18, 0, 0, 59, 0, 5}, At(2026, 12, 18, 0, 0, 3), TickEvent::Second, {18, 0, 0, 3, 0, 5}},
      {"tens only", {18, 0, 0, 3, 0, 5}, At(2026, 12, 18, 0, 0, 3), TickEvent::Tens, {18, 0, 0, 3, 0, 0}},
      {"nothing", {18, 0, 0, 3, 0, 0}, At(2026, 12, 18, 0, 0, 3), TickEvent::None, {18, 0, 0, 3, 0, 0}},
      {"start-up at 14:37:21", {}, At(2026, 12, 18, 14, 37, 21), TickEvent::Day, {18, 0, 0, 0, 2, 0}},
      {"a jump to the same day of the next month: only the day of month is compared", {18, 9, 5, 5, 0, 0}, At(2027, 1, 18, 9, 5, 6), TickEvent::Second, {18, 9, 5, 6, 0, 0}},
  };
  for (const Row& row : rows) {
    TickMemory m = row.stored;
    EXPECT_EQ(AdvanceTickMemory(m, row.now), row.expected) << row.name;
    EXPECT_EQ(m, row.after) << row.name;
  }
}

TEST(TickCascadeTest, StartUpRunsDayHourAndMinuteOnTheFirstThreeTicks) {
  struct Row {
    const char* name;
    DateTimeRecord start;
    std::vector<TickEvent> expected;
  };
  const Row rows[] = {
      {"at 14:37:21", At(2026, 12, 18, 14, 37, 21),
       {TickEvent::Day, TickEvent::Hour, TickEvent::Minute, TickEvent::Second}},
      // At hour 0 the stored hour (0) already agrees: no hour event.
      {"at 00:37:21", At(2026, 12, 18, 0, 37, 21), {TickEvent::Day, TickEvent::Minute, TickEvent::Second}},
      // At minute 0 no minute event.
      {"at 14:00:21", At(2026, 12, 18, 14, 0, 21), {TickEvent::Day, TickEvent::Hour, TickEvent::Second}},
  };
  for (const Row& row : rows) {
    TickMemory m;
    std::vector<TickEvent> seen;
    // The time stands still, so each call works off one difference from the zeroed memory: at
    // 14:37:21 day 18, hour 14, minute 37, then second 21.
    for (std::size_t i = 0; i < row.expected.size(); ++i) seen.push_back(AdvanceTickMemory(m, row.start));
    EXPECT_EQ(seen, row.expected) << row.name;
  }
}

TEST(TickCascadeTest, RestartWithinTheSameDayAndHourKeepsTheLoadedStatistics) {
  // The statistics history was last brought up to date at 14:20 today.
  const DateTimeRecord now = At(2026, 12, 18, 14, 37, 21);
  struct Row {
    const char* name;
    std::optional<DateTimeRecord> stamp;
    TickEvent firstEvent;
  };
  const Row rows[] = {
      {"no statistics history", std::nullopt, TickEvent::Day},
      {"same day and hour", At(2026, 12, 18, 14, 20, 0), TickEvent::Minute},
      {"same day, earlier hour", At(2026, 12, 18, 9, 20, 0), TickEvent::Hour},
      {"yesterday", At(2026, 12, 17, 14, 20, 0), TickEvent::Day},
      {"same day of another month", At(2026, 11, 18, 14, 20, 0), TickEvent::Day},
  };
  for (const Row& row : rows) {
    // The stamp's month counts here, unlike in the tick, which looks at the day of the month
    // alone: a stamp of 18 November still gives a Day event on 18 December. A stamp of the same
    // day and hour leaves the minute to come first.
    TickMemory m = ResumeTickMemory(row.stamp, now);
    EXPECT_EQ(AdvanceTickMemory(m, now), row.firstEvent) << row.name;
  }
}

class TickRunnerTest : public ::testing::Test {
 protected:
  void StartAt(const DateTimeRecord& d) { clock.Set(DateToSeconds(d)); }
  // Ticks until the given event ran and returns the calls of that tick.
  std::vector<std::string> RunUntil(TickEvent wanted) {
    // At one fixed time the memory yields at most five events, Day, Hour, Minute, Second and Tens,
    // before None, so eight ticks are enough to meet one that is due.
    for (int i = 0; i < 8; ++i) {
      // Cleared before the tick, so after the return work.calls still holds the calls of the
      // wanted event, which some tests read through Called.
      work.calls.clear();
      if (runner.Tick() == wanted) return work.calls;
    }
    ADD_FAILURE() << "event never ran";
    return {};
  }
  ManualClock clock;
  RecordingTickWork work;
  TickState state;
  TickRunner runner{state, clock, work};
};

TEST_F(TickRunnerTest, DayAndHourEventsCallTheirWorkInOrder) {
  StartAt(At(2026, 12, 18, 14, 37, 21));
  EXPECT_EQ(RunUntil(TickEvent::Day), (std::vector<std::string>{"day slot", "rain base"}));
  // Hour 14 is the hour that begins: its counters are cleared and the new slot started after the
  // statistics are written and saved, and the exact comparison makes that order part of the check.
  EXPECT_EQ(RunUntil(TickEvent::Hour),
            (std::vector<std::string>{"hour statistics", "save statistics", "save weather", "shift hourly",
                                      "clear hour 14", "hour slot", "time-out"}));
  EXPECT_EQ(work.windowPasses, 2);
}

TEST_F(TickRunnerTest, RestartWithinTheDayAndHourStartsNoNewSlotsAndKeepsTheRainBase) {
  const DateTimeRecord now = At(2026, 12, 18, 14, 37, 21);
  state.memory = ResumeTickMemory(At(2026, 12, 18, 14, 20, 5), now);
  StartAt(now);
  std::vector<std::string> all;
  // Three ticks would run Day, Hour and Minute from an empty memory, so they are enough to show
  // that the first two no longer come.
  for (int i = 0; i < 3; ++i) {
    work.calls.clear();
    runner.Tick();
    all.insert(all.end(), work.calls.begin(), work.calls.end());
  }
  for (const char* kept : {"day slot", "rain base", "hour statistics", "hour slot", "clear hour 14"}) {
    EXPECT_EQ(std::count(all.begin(), all.end(), std::string(kept)), 0) << kept;
  }
  EXPECT_EQ(std::count(all.begin(), all.end(), std::string("transmit")), 1);  // the minute event still runs
}

TEST_F(TickRunnerTest, MinuteWorkByMinute) {
  struct Row {
    const char* name;
    int minute;
    bool alertExpiry;
    bool fiveMinute;
  };
  const Row rows[] = {
      {"minute 15: alerts and five-minute work", 15, true, true},
      {"minute 10: five-minute work only", 10, false, true},
      {"minute 17: neither", 17, false, false},
      {"minute 0 after minute 59", 0, true, true},
  };
  for (const Row& row : rows) {
    // Stores the minute before, so the minute is the sole difference: 14 for row 15, and 59 for
    // row 0. The hour is stored as 14 already, or an Hour event would come first.
    state.memory = TickMemory{18, 14, static_cast<std::int16_t>(row.minute == 0 ? 59 : row.minute - 1), 0, 0, 0};
    work.weatherOpen = true;
    StartAt(At(2026, 12, 18, 14, row.minute, 0));
    work.calls.clear();
    ASSERT_EQ(runner.Tick(), TickEvent::Minute) << row.name;
    EXPECT_EQ(work.Called("alert expiry"), row.alertExpiry) << row.name;
    EXPECT_EQ(work.Called("five-minute slot"), row.fiveMinute) << row.name;
    EXPECT_EQ(work.Called("five-minute weather"), row.fiveMinute) << row.name;
    EXPECT_EQ(work.Called("clear five " + std::to_string(row.minute)), row.fiveMinute) << row.name;
    EXPECT_TRUE(work.Called("transmit")) << row.name;
  }
}

TEST_F(TickRunnerTest, FirstMinuteEventSendsNoDavisPollTheSecondDoes) {
  work.stationType = WeatherStationType::Davis;
  work.weatherOpen = true;
  StartAt(At(2026, 12, 18, 14, 37, 21));
  RunUntil(TickEvent::Minute);
  EXPECT_FALSE(work.Called("davis poll"));
  // Second 21 was not worked off yet, but a changed minute goes first, so the next tick is already
  // the second minute event.
  StartAt(At(2026, 12, 18, 14, 38, 0));
  RunUntil(TickEvent::Minute);
  EXPECT_TRUE(work.Called("davis poll"));
}

TEST_F(TickRunnerTest, WeatherMaxIsAskedEveryMinute) {
  // The weather port stays marked closed here, and the request still goes out at the very first
  // minute event, unlike the Davis poll.
  work.stationType = WeatherStationType::WeatherMax;
  StartAt(At(2026, 12, 18, 14, 37, 21));
  const auto calls = RunUntil(TickEvent::Minute);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "DRTDA");
}

TEST_F(TickRunnerTest, HspSwitchesAtSecond56OnceAndBackAtTheNextMinute) {
  work.hsp = true;
  // Second 55 with both tens values at 5 makes 14:37:56 a plain Second event.
  state.memory = TickMemory{18, 14, 37, 55, 5, 5};
  StartAt(At(2026, 12, 18, 14, 37, 56));
  runner.Tick();
  EXPECT_TRUE(work.Called("hsp to gps"));
  EXPECT_TRUE(state.hspSwitched);
  work.calls.clear();
  // Still within the last seconds of the minute, but hspSwitched is already set, and the ports
  // must not be switched a second time.
  StartAt(At(2026, 12, 18, 14, 37, 57));
  runner.Tick();
  EXPECT_FALSE(work.Called("hsp to gps"));
  StartAt(At(2026, 12, 18, 14, 38, 0));
  runner.Tick();
  EXPECT_TRUE(work.Called("hsp to tnc"));
  EXPECT_FALSE(state.hspSwitched);
}

TEST_F(TickRunnerTest, WithHspAndPicoOffNothingHappensAtSeconds56To59) {
  state.memory = TickMemory{18, 14, 37, 55, 5, 5};
  for (int s = 56; s <= 59; ++s) {
    StartAt(At(2026, 12, 18, 14, 37, s));
    work.calls.clear();
    runner.Tick();
    // The whole list is compared, so a switch or request made with both options off would show up
    // as an extra entry.
    EXPECT_EQ(work.calls, (std::vector<std::string>{"refuse", "redraw pass", "replay"})) << s;
  }
  work.pico = true;
  state.memory.lastSecond = 57;
  StartAt(At(2026, 12, 18, 14, 37, 58));
  runner.Tick();
  EXPECT_TRUE(work.Called("pico request"));
}

TEST_F(TickRunnerTest, FirstSecondTimerRunsTheAutoOpenOnce) {
  int opens = 0;
  StartAt(At(2026, 12, 18, 14, 37, 21));
  runner.OnSecondTimer([&] { ++opens; });
  runner.OnSecondTimer([&] { ++opens; });
  // The second call skips the opening and leaves firstTickCount at 1 but still makes a window
  // pass, hence two passes.
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(state.firstTickCount, 1);
  EXPECT_EQ(work.windowPasses, 2);
}

TEST_F(TickRunnerTest, MinuteTimerRedrawsMapsEveryThirdMinuteWhileAutoRefreshIsOn) {
  int redraws = 0;
  auto redraw = [&] { ++redraws; };
  runner.OnMinuteTimer(false, redraw);
  EXPECT_EQ(redraws, 0);
  // The call with auto-refresh off must not have started the countdown: had it done so, the first
  // of these seven would not redraw and the count would be lower.
  for (int i = 0; i < 7; ++i) runner.OnMinuteTimer(true, redraw);
  EXPECT_EQ(redraws, 3);  // at once (countdown starts at 0), then after 3 and 6 more
  runner.OnMapRefreshTimer(true, redraw);
  runner.OnMapRefreshTimer(false, redraw);
  // The map refresh timer does not wait for the countdown, which has just restarted: with
  // auto-refresh on it redraws at once, with it off it does nothing, so 3 becomes 4.
  EXPECT_EQ(redraws, 4);
}

}  // namespace
}  // namespace korvane
