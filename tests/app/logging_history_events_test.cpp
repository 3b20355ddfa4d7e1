// The logging work of the tick's events on a fake clock and a temporary
// program folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/logging/history_events.hpp"
#include "app/logging_fakes.hpp"

namespace korvane {
namespace {

using testing::CountingBeeper;
using testing::FakeLogFiles;

DateTimeRecord Sunday(int hour, int minute) {
  DateTimeRecord now;
  now.year = 2026;
  now.month = 12;
  now.day = 20;
  now.dayOfWeek = 1;
  now.hour = static_cast<std::int16_t>(hour);
  now.minute = static_cast<std::int16_t>(minute);
  return now;
}

class HistoryEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Logs");
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // Declared first: the program folder below is made from it.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("korvane-events-" + std::to_string(::getpid()));
  ManualClock clock{DateToSeconds(Sunday(0, 0))};
  FakeLogFiles files;
  CountingBeeper beeper;
  LogSet logs{files, clock, beeper};
  PacketStatistics statistics;
  WeatherChartHistory weather;
  ProgramFolder folder{root.string()};
  LoggingHistories histories{logs, statistics, &weather, folder};
};

TEST_F(HistoryEventsTest, HourEventAtSundayMidnightLogsSaturdayNightAndSavesTheFiles) {
  DateTimeRecord saturday = Sunday(23, 10);
  saturday.day = 19;
  saturday.dayOfWeek = 7;
  for (int i = 0; i < 3; ++i) statistics.CountPacket('V', saturday);
  statistics.CountPacket('H', saturday);
  logs.Open(LogKind::Statistics);
  LoggingHourEvent(histories, clock.CurrentTime(), 12, WeatherPortState::Closed);
  EXPECT_EQ(files.files[":Logs:PacketStats.log"], "2026\t12\t20\t00\t3\t1\t0\r\n");
  EXPECT_TRUE(std::filesystem::exists(root / "Logs" / "PktStatistics.binary"));
  EXPECT_FALSE(std::filesystem::exists(root / "Logs" / "WXHist.bin"));  // no weather port
  EXPECT_EQ(statistics.slot(0).hourlyStations, 12);
  LoggingShutDown(histories, WeatherPortState::Open);
  EXPECT_EQ(std::filesystem::file_size(root / "Logs" / "WXHist.bin"), kWeatherChartFileBytes);
}

TEST_F(HistoryEventsTest, HourEventWithTheStatisticsLogClosedWritesNoLine) {
  LoggingHourEvent(histories, Sunday(5, 0), 1, WeatherPortState::Open);
  EXPECT_TRUE(files.files.empty());
  EXPECT_TRUE(std::filesystem::exists(root / "Logs" / "WXHist.bin"));
}

TEST_F(HistoryEventsTest, MinuteEventsKeepTheRunningFiveMinuteSlot) {
  for (int minute = 10; minute <= 16; ++minute) {
    LoggingMinuteEvent(histories, Sunday(8, minute));
    statistics.CountPacket('2', Sunday(8, minute));
  }
  EXPECT_EQ(statistics.Count(PacketBand::Vhf, StatisticsSeries::FiveMinute, 8 * 12 + 2), 5);
  EXPECT_EQ(statistics.Count(PacketBand::Vhf, StatisticsSeries::FiveMinute, 8 * 12 + 3), 2);
  LoggingDayEvent(histories, Sunday(8, 17), 40);
  EXPECT_EQ(statistics.Count(PacketBand::Vhf, StatisticsSeries::Daily, 11 * 32 + 19), 0);
  EXPECT_EQ(statistics.slot(11 * 32 + 19).dailyStations, 40);
}

}  // namespace
}  // namespace korvane
