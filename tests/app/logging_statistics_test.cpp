// The packet-statistics history: slots, counting, new slots, the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/logging/little_endian.hpp"
#include "app/logging/packet_statistics.hpp"
#include "app/logging/weather_history_file.hpp"
#include "core/weather_history.hpp"  // compiles beside the chart file's names
#include "platform/text_file.hpp"

namespace korvane {
namespace {

// A now record; dayOfWeek 1 = Sunday.
DateTimeRecord When(int month, int day, int dayOfWeek, int hour, int minute) {
  DateTimeRecord now;
  now.year = 2026;
  now.month = static_cast<std::int16_t>(month);
  now.day = static_cast<std::int16_t>(day);
  now.dayOfWeek = static_cast<std::int16_t>(dayOfWeek);
  now.hour = static_cast<std::int16_t>(hour);
  now.minute = static_cast<std::int16_t>(minute);
  return now;
}

TEST(PacketStatistics, PortCodesCountInTheirBands) {
  struct Case {
    char code;
    bool counted;
    PacketBand band;
  };
  const Case cases[] = {{'-', true, PacketBand::Vhf},   {'2', true, PacketBand::Vhf},
                        {'V', true, PacketBand::Vhf},   {'1', true, PacketBand::Hf},
                        {'H', true, PacketBand::Hf},    {'3', true, PacketBand::TcpIp},
                        {'T', true, PacketBand::TcpIp}, {'0', false, PacketBand::Vhf},
                        {'v', false, PacketBand::Vhf},  {'4', false, PacketBand::Vhf}};
  for (const Case& c : cases) {
    PacketBand band = PacketBand::Vhf;
    EXPECT_EQ(BandOfPortCode(c.code, band), c.counted) << c.code;
    if (c.counted) {
      EXPECT_EQ(band, c.band) << c.code;
    }
  }
}

TEST(PacketStatistics, SlotsOfTheThreeSeries) {
  struct Case {
    const char* name;
    DateTimeRecord now;
    int fiveMinute, hourly, daily, previousHourly;
  };
  const Case cases[] = {
      {"Sunday midnight, 1 January", When(1, 1, 1, 0, 0), 0, 0, 0, 167},
      {"Saturday 23:59, 31 December", When(12, 31, 7, 23, 59), 287, 167, 382, 166},
      {"Monday 05:14, 2 March", When(3, 2, 2, 5, 14), 62, 29, 65, 28},
      {"Sunday 01:00", When(6, 7, 1, 1, 0), 12, 1, 166, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FiveMinuteSlotOf(c.now), c.fiveMinute) << c.name;
    EXPECT_EQ(HourlySlotOf(c.now), c.hourly) << c.name;
    EXPECT_EQ(DailySlotOf(c.now), c.daily) << c.name;
    EXPECT_EQ(PreviousHourlySlotOf(c.now), c.previousHourly) << c.name;
  }
}

TEST(PacketStatistics, OutOfRangeNowRecordStaysInsideTheArray) {
  PacketStatistics stats;
  const DateTimeRecord odd = When(13, 40, 9, 25, 71);
  stats.CountPacket('2', odd);
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::FiveMinute, 287), 1);
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::Hourly, 167), 1);
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::Daily, 383), 1);
  stats.StartDailySlot(odd, 1);
  stats.StartHourlySlot(odd, 1);
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::Daily, 383), 0);
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::Hourly, 167), 0);
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::Hourly, 400), 0);  // no such slot
}

TEST(PacketStatistics, EachPacketCountsInItsThreeSlots) {
  PacketStatistics stats;
  const DateTimeRecord now = When(3, 2, 2, 5, 14);
  stats.CountPacket('V', now);
  stats.CountPacket('2', now);
  stats.CountPacket('H', now);
  stats.CountPacket('T', now);
  stats.CountPacket('0', now);  // the program's own lines are not counted
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::FiveMinute, 62), 2);
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::Hourly, 29), 2);
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::Daily, 65), 2);
  EXPECT_EQ(stats.Count(PacketBand::Hf, StatisticsSeries::Daily, 65), 1);
  EXPECT_EQ(stats.Count(PacketBand::TcpIp, StatisticsSeries::Hourly, 29), 1);
  EXPECT_EQ(stats.Count(PacketBand::Hf, StatisticsSeries::FiveMinute, 61), 0);
}

// The minute event calls StartFiveMinuteSlot every minute; the slot must
// survive the minutes that are not multiples of 5.
TEST(PacketStatistics, FiveMinuteSlotIsClearedOnlyOnMultiplesOfFive) {
  PacketStatistics stats;
  stats.CountPacket('2', When(3, 2, 2, 5, 4));  // an old count in the 05:00 slot of yesterday...
  stats.StartFiveMinuteSlot(When(3, 3, 3, 5, 0));
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::FiveMinute, 60), 0);
  for (int minute = 0; minute < 5; ++minute) {
    stats.StartFiveMinuteSlot(When(3, 3, 3, 5, minute));
    stats.CountPacket('2', When(3, 3, 3, 5, minute));
  }
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::FiveMinute, 60), 5);
  stats.StartFiveMinuteSlot(When(3, 3, 3, 5, 5));
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::FiveMinute, 60), 5);
  // The hourly and daily series are not touched by the five-minute start.
  EXPECT_EQ(stats.Count(PacketBand::Vhf, StatisticsSeries::Hourly, 53), 5);
}

TEST(PacketStatistics, NewHourAndDaySlotsStartAtZeroWithTheStationCount) {
  PacketStatistics stats;
  const DateTimeRecord now = When(3, 2, 2, 5, 14);
  for (int i = 0; i < 3; ++i) stats.CountPacket('1', now);
  stats.StartHourlySlot(now, 42);
  EXPECT_EQ(stats.Count(PacketBand::Hf, StatisticsSeries::Hourly, 29), 0);
  EXPECT_EQ(stats.Count(PacketBand::Hf, StatisticsSeries::Daily, 65), 3);
  EXPECT_EQ(stats.slot(29).hourlyStations, 42);
  stats.StartDailySlot(now, 7);
  EXPECT_EQ(stats.Count(PacketBand::Hf, StatisticsSeries::Daily, 65), 0);
  EXPECT_EQ(stats.Count(PacketBand::Hf, StatisticsSeries::FiveMinute, 62), 3);
  EXPECT_EQ(stats.slot(65).dailyStations, 7);
}

TEST(PacketStatistics, HourEventAtSundayMidnightReportsSaturdayNight) {
  PacketStatistics stats;
  const DateTimeRecord saturdayLate = When(3, 7, 7, 23, 30);
  for (int i = 0; i < 4; ++i) stats.CountPacket('2', saturdayLate);
  stats.CountPacket('T', saturdayLate);
  const DateTimeRecord sundayMidnight = When(3, 8, 1, 0, 0);
  stats.CountPacket('1', sundayMidnight);  // slot 0 of the week is a different hour
  EXPECT_EQ(stats.PreviousHourCounts(sundayMidnight), (std::array<std::int32_t, 3>{4, 0, 1}));
  EXPECT_EQ(stats.PreviousHourCounts(When(3, 8, 1, 1, 0)), (std::array<std::int32_t, 3>{0, 1, 0}));
}

TEST(PacketStatistics, FileImageHasEachFieldAtItsOffset) {
  PacketStatistics stats;
  // A time whose three slots are 1: 00:05 on Sunday 1 January is 1/0/0, so
  // use three different packets at three times and read slot 1 of each series.
  stats.CountPacket('2', When(1, 1, 1, 0, 5));   // five-minute slot 1 (and hourly 0, daily 0)
  stats.CountPacket('H', When(1, 2, 1, 1, 0));   // hourly slot 1, daily 1
  stats.StartDailySlot(When(1, 2, 1, 1, 0), 0x01020304);
  stats.StartHourlySlot(When(1, 2, 1, 1, 0), 0x0A0B0C0D);
  stats.CountPacket('3', When(1, 2, 1, 1, 0));
  const std::string bytes = stats.Encode();
  ASSERT_EQ(bytes.size(), 21504u);
  const std::size_t base = 56;  // slot 1
  EXPECT_EQ(GetLittle32(bytes, base + 0), 1u);   // VHF five-minute
  EXPECT_EQ(GetLittle32(bytes, base + 4), 0u);   // VHF hourly
  EXPECT_EQ(GetLittle32(bytes, base + 16), 0u);  // HF hourly: cleared by the hour start
  EXPECT_EQ(GetLittle32(bytes, base + 20), 0u);  // HF daily: cleared by the day start
  EXPECT_EQ(GetLittle32(bytes, base + 28), 1u);  // TCP/IP hourly
  EXPECT_EQ(GetLittle32(bytes, base + 32), 1u);  // TCP/IP daily
  EXPECT_EQ(GetLittle32(bytes, base + 48), 0x01020304u);
  EXPECT_EQ(GetLittle32(bytes, base + 52), 0x0A0B0C0Du);
  EXPECT_EQ(static_cast<unsigned char>(bytes[base + 48]), 0x04);  // little-endian
  PacketStatistics back;
  back.Decode(bytes);
  EXPECT_EQ(back.Encode(), bytes);
}

TEST(PacketStatistics, ReservedWordsAreCarriedThrough) {
  std::string bytes(kStatisticsFileBytes, '\0');
  PutLittle32(bytes, 5 * 56 + 40, 0xDEADBEEF);
  PacketStatistics stats;
  stats.Decode(bytes);
  EXPECT_EQ(stats.Encode(), bytes);
}

TEST(PacketStatistics, OlderLayoutLoadsWithZeroTcpIpCounts) {
  std::string old(kOldStatisticsFileBytes, '\0');
  for (std::size_t slot = 0; slot < 384; ++slot) {
    for (std::size_t k = 0; k < 10; ++k) {
      PutLittle32(old, slot * 40 + 4 * k, static_cast<std::uint32_t>(slot * 100 + k + 1));
    }
  }
  PacketStatistics stats;
  stats.Decode(old);
  for (int slot : {0, 1, 200, 383}) {
    const StatisticsSlot& s = stats.slot(slot);
    const std::int32_t b = slot * 100;
    EXPECT_EQ(s.counts[0], (std::array<std::int32_t, 3>{b + 1, b + 2, b + 3})) << slot;
    EXPECT_EQ(s.counts[1], (std::array<std::int32_t, 3>{b + 4, b + 5, b + 6})) << slot;
    EXPECT_EQ(s.counts[2], (std::array<std::int32_t, 3>{})) << slot;
    EXPECT_EQ(s.reserved, (std::array<std::int32_t, 3>{})) << slot;
    EXPECT_EQ(s.dailyStations, b + 7) << slot;
    EXPECT_EQ(s.hourlyStations, b + 8) << slot;
  }
}

TEST(PacketStatistics, ShortFileFillsTheWholeSlotsItHolds) {
  PacketStatistics full;
  full.CountPacket('2', When(1, 1, 1, 0, 0));
  full.CountPacket('2', When(12, 31, 7, 23, 59));
  const std::string bytes = full.Encode();
  PacketStatistics part;
  part.CountPacket('1', When(1, 1, 1, 0, 0));  // replaced by the load
  part.Decode(std::string_view(bytes).substr(0, 56 * 2 + 30));
  EXPECT_EQ(part.Count(PacketBand::Vhf, StatisticsSeries::FiveMinute, 0), 1);
  EXPECT_EQ(part.Count(PacketBand::Hf, StatisticsSeries::FiveMinute, 0), 0);
  EXPECT_EQ(part.Count(PacketBand::Vhf, StatisticsSeries::Daily, 383), 0);
}

class HistoryFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("korvane-hist-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
};

TEST_F(HistoryFilesTest, StatisticsSaveCreatesTheFileAndLoadReadsItBack) {
  ProgramFolder folder(root.string());
  PacketStatistics stats;
  stats.CountPacket('T', When(4, 2, 6, 9, 30));
  EXPECT_EQ(stats.Load(folder), file_error::kNotFound);  // missing: empty history
  EXPECT_EQ(stats.Count(PacketBand::TcpIp, StatisticsSeries::Daily, DailySlotOf(When(4, 2, 6, 9, 30))), 0);
  stats.CountPacket('T', When(4, 2, 6, 9, 30));
  ASSERT_EQ(stats.Save(folder), file_error::kNone);
  EXPECT_EQ(std::filesystem::file_size(root / "Logs" / "PktStatistics.binary"), 21504u);
  PacketStatistics back;
  ASSERT_EQ(back.Load(folder), file_error::kNone);
  EXPECT_EQ(back.Encode(), stats.Encode());
}

TEST_F(HistoryFilesTest, WeatherHistoryRoundTripsAsLittleEndianWords) {
  std::filesystem::create_directories(root / "Logs");  // ":logs:" finds "Logs"
  ProgramFolder folder(root.string());
  WeatherChartHistory history;
  history.slots[0][0] = 725;
  history.slots[287][31] = -2;
  history.slots[100][12] = 10132;
  ASSERT_EQ(SaveWeatherChartFile(folder, history), file_error::kNone);
  std::string bytes;
  ASSERT_EQ(ReadWholeFile((root / "Logs" / "WXHist.bin").string(), bytes), file_error::kNone);
  ASSERT_EQ(bytes.size(), 18432u);
  EXPECT_EQ(GetLittle16(bytes, 0), 725u);
  EXPECT_EQ(GetLittle16(bytes, (100 * 32 + 12) * 2), 10132u);
  EXPECT_EQ(GetLittle16(bytes, 18430), 0xFFFEu);
  WeatherChartHistory back;
  back.slots[1][1] = 9;
  ASSERT_EQ(LoadWeatherChartFile(folder, back), file_error::kNone);
  EXPECT_EQ(back, history);
  // A longer file gives its first 18 432 bytes; a missing one an empty history.
  EXPECT_EQ(DecodeWeatherChartHistory(bytes + "extra"), history);
  std::filesystem::remove(root / "Logs" / "WXHist.bin");
  EXPECT_EQ(LoadWeatherChartFile(folder, back), file_error::kNotFound);
  EXPECT_EQ(back, WeatherChartHistory{});
}

}  // namespace
}  // namespace korvane
