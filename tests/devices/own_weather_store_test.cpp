#include "devices/weather/own_weather_store.hpp"

#include <gtest/gtest.h>

#include "devices/weather/five_minute_sample.hpp"
#include "devices/weather_fakes.hpp"

namespace korvane {
namespace {

using testing::RecordingWeatherEffects;

StationReading Temperature(int tenths) {
  StationReading r;
  r.temperature = tenths;
  return r;
}

struct OwnWeatherStore : ::testing::Test {
  OwnWeatherValues weather;
  RecordingWeatherEffects effects;
  WeatherStationSettings settings;
  void Store(const StationReading& r, ClockSeconds now = 1000) {
    const OwnWeatherValues before = weather;
    StoreWeatherReading(weather, r, now, effects);
    AcceptReading(weather, before, now, settings, effects);
  }
};

TEST_F(OwnWeatherStore, SpikeFilterNeedsASecondReadingCloseToTheFirst) {
  Store(Temperature(700));
  EXPECT_EQ(weather.temperature, 700);
  Store(Temperature(950));
  EXPECT_EQ(weather.temperature, 700);
  EXPECT_EQ(weather.temperatureCandidate, 783);
  EXPECT_EQ(weather.temperatureHigh, 700);
  Store(Temperature(950));
  EXPECT_EQ(weather.temperature, 950);
  EXPECT_EQ(weather.temperatureHigh, 950);
  EXPECT_EQ(weather.temperatureLow, 700);
}

TEST_F(OwnWeatherStore, RainRiseAsksForAReportAndFillsTheTotals) {
  StationReading r;
  r.rainCounter = 100;
  Store(r, 1000);
  EXPECT_TRUE(weather.historiesStarted);
  EXPECT_EQ(weather.rainLastHour, 0);
  // The first counter starts the count: no rain fell, no report is asked for.
  EXPECT_TRUE(effects.weatherNow.empty());
  EXPECT_EQ(weather.rainFiveMinutes, 0);
  Store(r, 1060);
  EXPECT_TRUE(effects.weatherNow.empty());  // no rise, no report
  ShiftRainMinuteHistory(weather);
  r.rainCounter = 112;
  Store(r, 1120);
  ASSERT_EQ(effects.weatherNow.size(), 1u);
  EXPECT_EQ(effects.weatherNow[0], WeatherNowPorts::HfVhfTcpIp);
  EXPECT_EQ(weather.rainLastHour, 12);
  EXPECT_EQ(weather.rain24Hours, 12);
  EXPECT_EQ(weather.rainFiveMinutes, 12);
  EXPECT_EQ(weather.rainStartTime, 1120u);
  EXPECT_EQ(weather.rainSinceMidnight, 0);  // no midnight counter after a reset
  StoreRainBase(weather);
  r.rainCounter = 130;
  Store(r, 1180);
  EXPECT_EQ(weather.rainSinceMidnight, 18);
}

TEST_F(OwnWeatherStore, AReadingWithoutRainDoesNotStartTheHistories) {
  Store(Temperature(700));
  EXPECT_FALSE(weather.historiesStarted);
  StationReading r;
  r.rainCounter = 250;
  Store(r);
  EXPECT_TRUE(weather.historiesStarted);
  EXPECT_EQ(weather.rainLastHour, 0);
  EXPECT_EQ(weather.rain24Hours, 0);
}

TEST_F(OwnWeatherStore, RainCounterResetGivesNegativeLastHour) {
  StationReading r;
  r.rainCounter = 500;
  Store(r);
  r.rainCounter = 10;
  Store(r);
  EXPECT_EQ(weather.rainLastHour, -490);
}

TEST_F(OwnWeatherStore, PressureExtremesAndTrend) {
  StationReading r;
  r.pressure = 10100;
  Store(r);
  EXPECT_EQ(weather.pressurePerHour, (std::array<std::int16_t, 3>{10100, 10100, 10100}));
  EXPECT_EQ(weather.pressureTrend, 0);
  r.pressure = 10120;
  Store(r);
  EXPECT_EQ(weather.pressureTrend, 1);
  r.pressure = 10050;
  Store(r);
  EXPECT_EQ(weather.pressureTrend, -1);
  EXPECT_EQ(weather.pressureLow, 10050);
  EXPECT_EQ(weather.pressureHigh, 10120);
  r.pressure = 0;  // no pressure: left as it was
  Store(r);
  EXPECT_EQ(weather.pressure, 10050);
}

TEST_F(OwnWeatherStore, WindPeakAndGust) {
  StationReading r;
  r.windSpeed = 12;
  r.windDirection = 90;
  Store(r, 1000);
  EXPECT_EQ(weather.windPeak, 12);
  EXPECT_EQ(weather.windPeakDirection, 90);
  EXPECT_EQ(weather.gust, 12);
  r.windSpeed = 8;
  r.windDirection = 180;
  r.gust = 20;
  Store(r, 1010);
  EXPECT_EQ(weather.gust, 20);
  EXPECT_EQ(weather.windPeak, 20);
  EXPECT_EQ(weather.windPeakDirection, 180);
  EXPECT_EQ(weather.windSpeed, 8);
  EXPECT_EQ(weather.windDirection, 180);
}

TEST_F(OwnWeatherStore, HumidityOnlyFromOneToHundred) {
  StationReading r;
  r.humidity = 101;
  r.insideHumidity = 0;
  Store(r);
  EXPECT_EQ(weather.humidity, 0);
  r.humidity = 55;
  r.insideHumidity = 40;
  Store(r);
  r.humidity = 45;
  Store(r);
  EXPECT_EQ(weather.humidity, 45);
  EXPECT_EQ(weather.humidityLow, 45);
  EXPECT_EQ(weather.humidityHigh, 55);
  EXPECT_EQ(weather.insideHumidity, 40);
}

struct AlarmCase {
  const char* name;
  int temperature;  // tenths
  int wind;
  WeatherStationSettings settings;
  bool weatherNow;
};

class WeatherAlarms : public ::testing::TestWithParam<AlarmCase> {};

TEST_P(WeatherAlarms, SetWeatherNowWhenALimitIsPassed) {
  const AlarmCase& c = GetParam();
  OwnWeatherValues w;
  w.temperature = static_cast<std::int16_t>(c.temperature);
  w.windSpeed = static_cast<std::int16_t>(c.wind);
  RecordingWeatherEffects effects;
  WeatherAlarmCheck(w, c.settings, effects);
  EXPECT_EQ(!effects.weatherNow.empty(), c.weatherNow);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WeatherAlarms,
    ::testing::Values(AlarmCase{"AllOff", 1200, 99, {}, false},
                      AlarmCase{"WindAbove", 700, 26, {.highWindAlarm = 25}, true},
                      AlarmCase{"WindAtLimit", 700, 25, {.highWindAlarm = 25}, false},
                      AlarmCase{"BelowLow", 319, 0, {.lowTemperatureAlarm = 32}, true},
                      AlarmCase{"AtLow", 320, 0, {.lowTemperatureAlarm = 32}, false},
                      AlarmCase{"AboveHigh", 1010, 0, {.highTemperatureAlarm = 100}, true},
                      AlarmCase{"HighByTenthsOnly", 1009, 0, {.highTemperatureAlarm = 100}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OwnWeatherReset, ClearsExtremesAndHistoriesButKeepsTheValues) {
  OwnWeatherValues w;
  w.temperature = 700;
  w.temperatureLow = 500;
  w.temperatureHigh = 800;
  w.windPeak = 30;
  w.historiesStarted = true;
  w.rainCounterAtMidnight = 20;
  w.rainPerMinute.fill(7);
  ResetOwnWeather(w);
  EXPECT_EQ(w.temperature, 700);
  EXPECT_EQ(w.temperatureLow, 999);
  EXPECT_EQ(w.temperatureHigh, -999);
  EXPECT_EQ(w.windPeak, 0);
  EXPECT_FALSE(w.historiesStarted);
  EXPECT_EQ(w.rainCounterAtMidnight, -1);
  EXPECT_EQ(w.rainPerMinute[59], 0);
}

TEST(OwnWeatherShifts, OldestLeavesAndTheNewestStays) {
  OwnWeatherValues w;
  for (std::size_t i = 0; i < kRainMinuteSlots; ++i) w.rainPerMinute[i] = static_cast<std::int16_t>(i);
  ShiftRainMinuteHistory(w);
  EXPECT_EQ(w.rainPerMinute[0], 1);
  EXPECT_EQ(w.rainPerMinute[58], 59);
  EXPECT_EQ(w.rainPerMinute[59], 59);
  w.pressurePerHour = {10000, 10010, 10020};
  ShiftWeatherHourHistories(w);
  EXPECT_EQ(w.pressurePerHour, (std::array<std::int16_t, 3>{10010, 10020, 10020}));
}

TEST(OwnWeatherFreshness, FreshFor5400SecondsAfterTheLastReading) {
  OwnWeatherValues w;
  EXPECT_FALSE(OwnWeatherFresh(w, 100));
  w.lastRefresh = 10000;
  EXPECT_TRUE(OwnWeatherFresh(w, 10000 + 5399));
  EXPECT_FALSE(OwnWeatherFresh(w, 10000 + 5400));
}

TEST(ManualWeather, DialogValuesBecomeTheOwnValues) {
  OwnWeatherValues w;
  ApplyManualWeather(w, ManualWeatherEntry{.temperature = 130.0, .windSpeed = 12.0, .windDirection = 400,
                                           .rainLastHour = 5.0, .rainLastDay = 25.0, .pressure = 1013.0},
                     7000);
  EXPECT_EQ(w.temperature, 1200);
  EXPECT_EQ(w.windSpeed, 12);
  EXPECT_EQ(w.windDirection, 360);
  EXPECT_EQ(w.rainLastHour, 5);
  EXPECT_EQ(w.rain24Hours, 25);
  EXPECT_EQ(w.pressure, 10130);
  EXPECT_EQ(w.lastRefresh, 7000u);
}

// ---- the five-minute sample ----

struct FiveMinuteSample : ::testing::Test {
  OwnWeatherValues weather;
  WeatherChartSlots chart{};
  RecordingWeatherEffects effects;
  WeatherStationSettings settings;
};

TEST_F(FiveMinuteSample, WritesTheSlotAndClearsGustAndRain) {
  weather.temperature = 650;
  weather.insideTemperature = 720;
  weather.rainCounter = 123;
  weather.rainFiveMinutes = 3;
  weather.windSpeed = 5;
  weather.windDirection = 270;
  weather.gust = 9;
  weather.gustDirection = 260;
  weather.pressure = 10132;
  weather.humidity = 55;
  weather.insideHumidity = 40;
  chart[100][chart_word::kTemperature] = 600;  // yesterday's
  chart[100][chart_word::kPressure] = 10100;
  chart[100][chart_word::kHumidity] = 60;
  const FiveMinuteValues logged = RecordFiveMinuteSample(weather, chart, 100, settings, effects);
  EXPECT_EQ(logged, (FiveMinuteValues{650, 3, 10132, 5, 270, 9, 260, 55}));
  const WeatherChartSlot& s = chart[100];
  EXPECT_EQ(s[chart_word::kTemperature], 650);
  EXPECT_EQ(s[chart_word::kTemperatureYesterday], 600);
  EXPECT_EQ(s[chart_word::kPressureYesterday], 10100);
  EXPECT_EQ(s[chart_word::kHumidityYesterday], 60);
  EXPECT_EQ(s[chart_word::kInsideTemperature], 720);
  EXPECT_EQ(s[chart_word::kRainCounter], 123);
  EXPECT_EQ(s[chart_word::kRainFiveMinutes], 3);
  EXPECT_EQ(s[chart_word::kGust], 9);
  EXPECT_EQ(s[chart_word::kHighestGust], 9);
  EXPECT_EQ(s[chart_word::kPressureLow], 10132);
  EXPECT_EQ(s[chart_word::kPressureHigh], 10132);
  EXPECT_EQ(weather.gust, 0);
  EXPECT_EQ(weather.rainFiveMinutes, 0);
  EXPECT_TRUE(effects.sounds.empty());
}

TEST_F(FiveMinuteSample, SlotLowStartsUnsetSoADayAboveZeroNeverShowsZero) {
  // Yesterday's slot (or a zeroed chart) holds 0 in its lowest-temperature word.
  weather.temperature = 700;
  RecordFiveMinuteSample(weather, chart, 40, settings, effects);
  EXPECT_EQ(chart[40][chart_word::kTemperatureLow], 700);
  EXPECT_EQ(chart[40][chart_word::kTemperatureHigh], 700);
  // A second sample in the same slot lowers and raises.
  weather.temperature = 690;
  RecordFiveMinuteSample(weather, chart, 40, settings, effects);
  EXPECT_EQ(chart[40][chart_word::kTemperatureLow], 690);
  EXPECT_EQ(chart[40][chart_word::kTemperatureHigh], 700);
}

struct PressureAlarmCase {
  const char* name;
  int before;
  int now;
  bool alarm;
  bool beforeSampledToday = true;
};

class PressureAlarms : public ::testing::TestWithParam<PressureAlarmCase> {};

TEST_P(PressureAlarms, ChangeOverSixMillibarsInTenMinutes) {
  const PressureAlarmCase& c = GetParam();
  OwnWeatherValues weather;
  WeatherChartSlots chart{};
  RecordingWeatherEffects effects;
  if (c.beforeSampledToday) {
    weather.pressure = static_cast<std::int16_t>(c.before);
    RecordFiveMinuteSample(weather, chart, 10, WeatherStationSettings{}, effects);
    RecordFiveMinuteSample(weather, chart, 11, WeatherStationSettings{}, effects);
  } else {
    chart[10][chart_word::kPressure] = static_cast<std::int16_t>(c.before);  // yesterday's, from the file
    RecordFiveMinuteSample(weather, chart, 11, WeatherStationSettings{}, effects);
  }
  effects = {};
  weather.pressure = static_cast<std::int16_t>(c.now);
  RecordFiveMinuteSample(weather, chart, 12, WeatherStationSettings{}, effects);
  if (c.alarm) {
    EXPECT_EQ(effects.sounds, std::vector<int>{6003});
    EXPECT_EQ(effects.weatherNow, std::vector<WeatherNowPorts>{WeatherNowPorts::HfVhf});
  } else {
    EXPECT_TRUE(effects.sounds.empty());
    EXPECT_TRUE(effects.weatherNow.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PressureAlarms,
                         ::testing::Values(PressureAlarmCase{"RiseOf61", 10000, 10061, true},
                                           PressureAlarmCase{"FallOf61", 10061, 10000, true},
                                           PressureAlarmCase{"ChangeOfExactly60", 10000, 10060, false},
                                           PressureAlarmCase{"BeforeOutOfRange", 7000, 10061, false},
                                           PressureAlarmCase{"NowOutOfRange", 10000, 11000, false},
                                           PressureAlarmCase{"TenMinutesBeforeIsYesterdays", 10000, 10061, false,
                                                             false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FiveMinuteSample, TemperatureAlarmsAndTheDeltaLimit) {
  settings.lowTemperatureAlarm = 32;
  weather.temperature = 310;
  RecordFiveMinuteSample(weather, chart, 50, settings, effects);
  EXPECT_EQ(effects.sounds, std::vector<int>{6001});
  EXPECT_TRUE(effects.weatherNow.empty());
  effects = {};
  settings = {.highTemperatureAlarm = 90};
  weather.temperature = 910;
  RecordFiveMinuteSample(weather, chart, 51, settings, effects);
  EXPECT_EQ(effects.sounds, std::vector<int>{6002});
  EXPECT_EQ(effects.weatherNow, std::vector<WeatherNowPorts>{WeatherNowPorts::HfVhf});
  effects = {};
  settings = {.deltaTemperatureAlarm = 10};
  chart[50][chart_word::kTemperature] = 600;
  weather.temperature = 700;  // 10 F in ten minutes
  RecordFiveMinuteSample(weather, chart, 52, settings, effects);
  EXPECT_EQ(effects.sounds, std::vector<int>{6003});
  effects = {};
  weather.temperature = 699;
  chart[51][chart_word::kTemperature] = 600;
  RecordFiveMinuteSample(weather, chart, 53, settings, effects);
  EXPECT_TRUE(effects.sounds.empty());
}

TEST_F(FiveMinuteSample, SlotBeyondTheChartWritesNothing) {
  weather.temperature = 700;
  RecordFiveMinuteSample(weather, chart, kChartSlots, settings, effects);
  EXPECT_EQ(chart, WeatherChartSlots{});
}

}  // namespace
}  // namespace korvane
