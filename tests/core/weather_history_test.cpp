#include "core/weather_history.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

DateTimeRecord LocalTime(int hour, int minute) {
  DateTimeRecord t;
  t.year = 2026;
  t.month = 12;
  t.day = 18;
  t.hour = static_cast<std::int16_t>(hour);
  t.minute = static_cast<std::int16_t>(minute);
  return t;
}

class WeatherHistory : public ::testing::Test {
 protected:
  void Store(std::int16_t temperature, std::int32_t minute, ApplyUtcOffset apply = ApplyUtcOffset::No,
             std::int32_t offset = 0, DateTimeRecord now = LocalTime(12, 0)) {
    station.temperature = temperature;
    StoreWeatherHistory(station, minute, apply, offset, Switch::On, now);
  }
  std::int16_t TemperatureIn(std::size_t slot) { return ReadWeatherHistorySlot(station, slot)[0]; }
  Station station;
};

TEST_F(WeatherHistory, SlotLayout) {
  station.temperature = 77;
  station.rain = {1, 2, 3};
  station.windSpeed = 4;
  station.windDirection = 220;
  station.windGust = 5;
  station.pressure = 9900;
  station.humidity = 50;
  StoreWeatherHistory(station, 12, ApplyUtcOffset::No, 0, Switch::On, LocalTime(0, 0));
  ASSERT_EQ(station.buffers.weatherHistory.size(), kWeatherHistoryBytes);
  EXPECT_EQ(station.weatherSlot, 2);
  EXPECT_EQ(ReadWeatherHistorySlot(station, 2),
            (WeatherHistorySlot{77, 1, 2, 1, 3, 2, 4, 220, 5, 0, 9900, 50}));
  // Little-endian 16-bit values, twelve to a slot.
  EXPECT_EQ(station.buffers.weatherHistory[2 * 24 + 20], 9900 & 0xFF);
  EXPECT_EQ(station.buffers.weatherHistory[2 * 24 + 21], 9900 >> 8);
}

TEST_F(WeatherHistory, ClearsTheSlotsItSkipped) {
  for (std::int32_t minute = 0; minute < kMinutesPerDay; minute += 5) Store(1, minute);
  Store(10, 50);  // slot 10, back within the day: slots 0-9 cleared
  Store(13, 65);  // slot 13: 11 and 12 cleared
  EXPECT_EQ(TemperatureIn(11), 0);
  EXPECT_EQ(TemperatureIn(12), 0);
  EXPECT_EQ(TemperatureIn(13), 13);
  EXPECT_EQ(TemperatureIn(14), 1) << "the previous day's slot is kept";
}

TEST_F(WeatherHistory, AcrossMidnight) {
  for (std::int32_t minute = 0; minute < kMinutesPerDay; minute += 5) Store(1, minute);
  Store(55, 23 * 60 + 55);  // slot 287
  Store(12, 12);            // 00:12, slot 2
  EXPECT_EQ(station.weatherSlot, 2);
  EXPECT_EQ(TemperatureIn(0), 0);
  EXPECT_EQ(TemperatureIn(1), 0);
  EXPECT_EQ(TemperatureIn(2), 12);
  EXPECT_EQ(TemperatureIn(3), 1) << "yesterday's values after the new slot stay";
  EXPECT_EQ(TemperatureIn(287), 55);
}

TEST_F(WeatherHistory, UtcMinutesMovedByTheOffset) {
  struct Case {
    const char* name;
    std::int32_t utcMinute;
    std::int32_t offset;
    std::size_t slot;
  };
  const Case cases[] = {
      {"02:00 UTC at -5 is 21:00", 2 * 60, -5, (21 * 60) / 5},
      {"20:00 UTC at -5 is 15:00", 20 * 60, -5, (15 * 60) / 5},
      {"02:00 UTC at +9 is 11:00", 2 * 60, 9, (11 * 60) / 5},
      // 20:00 UTC at +9 is 05:00 of the next local day, never dropped.
      {"20:00 UTC at +9 is 05:00", 20 * 60, 9, (5 * 60) / 5},
      {"23:59 UTC at +9 is 08:59", 23 * 60 + 59, 9, (8 * 60 + 59) / 5},
      {"00:00 UTC at 0", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Station fresh;
    fresh.temperature = 42;
    StoreWeatherHistory(fresh, c.utcMinute, ApplyUtcOffset::Yes, c.offset, Switch::On, LocalTime(12, 0));
    EXPECT_EQ(fresh.weatherSlot, c.slot);
    EXPECT_EQ(ReadWeatherHistorySlot(fresh, c.slot)[0], 42);
  }
}

TEST_F(WeatherHistory, CurrentMinuteAndSwitch) {
  Store(30, kCurrentMinute, ApplyUtcOffset::No, 9, LocalTime(13, 47));
  EXPECT_EQ(station.weatherSlot, (13 * 60 + 47) / 5) << "the local time, no offset";

  Station off;
  off.temperature = 30;
  StoreWeatherHistory(off, 100, ApplyUtcOffset::No, 0, Switch::Off, LocalTime(0, 0));
  EXPECT_TRUE(off.buffers.weatherHistory.empty());

  Store(31, kMinutesPerDay);  // outside the day without an offset: nothing
  EXPECT_EQ(station.weatherSlot, (13 * 60 + 47) / 5);
  EXPECT_EQ(ReadWeatherHistorySlot(station, 500), WeatherHistorySlot{});
}

}  // namespace
}  // namespace korvane
