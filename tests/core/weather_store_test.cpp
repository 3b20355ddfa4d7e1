#include "core/weather_store.hpp"

#include <gtest/gtest.h>

#include "support/core_fakes.hpp"

namespace korvane {
namespace {

constexpr ClockSeconds kNow = 3'900'000'000u;

WeatherSample Temperature(std::int16_t t, std::int16_t wind = 0, std::int16_t pressure = 0) {
  WeatherSample s;
  s.temperature = t;
  s.windSpeed = wind;
  s.pressure = pressure;
  return s;
}

class WeatherAlarms : public ::testing::Test {
 protected:
  void SetUp() override {
    station.callsign = "WX1STN";
    station.symbolCode = '_';
  }
  // The station's previous report: `temperature`, `minutesAgo` minutes before kNow.
  void Before(std::int16_t temperature, std::uint32_t minutesAgo) {
    station.temperature = temperature;
    station.weatherTime = kNow - minutesAgo * 60;
  }
  Station station;
  fakes::RecordingReceptionEffects effects;
};

TEST_F(WeatherAlarms, FireInTheirOrderWithTheCallsign) {
  Before(60, 10);
  const WeatherAlarmLimits limits{32, 90, 20, 1};
  StoreWeatherSample(station, Temperature(95, 25), kNow, AlarmMessages::Yes, limits, effects);
  EXPECT_EQ(effects.sounds, (std::vector<fakes::SoundRecord>{{8000, "WX1STN"}, {6003, "WX1STN"},
                                                             {6002, "WX1STN"}}));
  EXPECT_EQ(station.symbolCode, kWeatherAlarmSymbol);
  EXPECT_EQ(station.weatherAlarmCount, 3);

  effects.Forget();
  Before(40, 10);
  StoreWeatherSample(station, Temperature(10, 25), kNow, AlarmMessages::Yes, limits, effects);
  EXPECT_EQ(effects.SoundEvents(), (std::vector<int>{8000, 6003, 6001}));
}

TEST_F(WeatherAlarms, WithoutMessagesOnlyCounted) {
  const WeatherAlarmLimits limits{0, 90, 0, 0};
  StoreWeatherSample(station, Temperature(91), kNow, AlarmMessages::No, limits, effects);
  EXPECT_TRUE(effects.sounds.empty());
  EXPECT_EQ(station.symbolCode, kWeatherAlarmSymbol);
  EXPECT_EQ(station.weatherAlarmCount, 1);
}

TEST_F(WeatherAlarms, Thresholds) {
  struct Case {
    const char* name;
    std::int16_t before;
    std::uint32_t minutesAgo;
    WeatherSample sample;
    WeatherAlarmLimits limits;
    std::vector<int> sounds;
  };
  const Case cases[] = {
      {"60 to 70 in 10 minutes is a rate of 1: not above 1", 60, 10, Temperature(70), {0, 0, 0, 1}, {}},
      {"Delta 0 switches the check off", 60, 10, Temperature(90), {0, 0, 0, 0}, {}},
      {"60 to 90 in 10 minutes: rate 3", 60, 10, Temperature(90), {0, 0, 0, 2}, {6003}},
      {"same minute counts as one minute", 60, 0, Temperature(63), {0, 0, 0, 2}, {6003}},
      {"no earlier temperature: no delta", 0, 10, Temperature(90), {0, 0, 0, 1}, {}},
      {"temperature 0 is absent for the low alarm", 50, 10, Temperature(0), {32, 0, 0, 0}, {}},
      {"31 below 32", 50, 10, Temperature(31), {32, 0, 0, 0}, {6001}},
      {"90 is not above 90", 80, 10, Temperature(90), {0, 90, 0, 0}, {}},
      {"wind 20 is not above 20", 80, 10, Temperature(80, 20), {0, 0, 20, 0}, {}},
      {"wind 21 above 20", 80, 10, Temperature(80, 21), {0, 0, 20, 0}, {8000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    effects.Forget();
    Before(c.before, c.minutesAgo);
    StoreWeatherSample(station, c.sample, kNow, AlarmMessages::Yes, c.limits, effects);
    EXPECT_EQ(effects.SoundEvents(), c.sounds);
  }
}

TEST_F(WeatherAlarms, TrendsAndStoredValues) {
  struct Step {
    std::int16_t temperature;
    std::int16_t pressure;
    char temperatureTrend;
    char pressureTrend;
  };
  const Step steps[] = {
      {60, 10100, ' ', ' '},  // nothing before: a space
      {70, 10090, '+', '-'},
      {65, 10090, '-', '-'},  // equal pressure leaves the trend
      {65, 10120, '-', '+'},
  };
  station.temperatureTrend = 'x';
  for (const auto& s : steps) {
    SCOPED_TRACE(s.temperature);
    StoreWeatherSample(station, Temperature(s.temperature, 0, s.pressure), kNow, AlarmMessages::No, {},
                       effects);
    EXPECT_EQ(station.temperatureTrend, s.temperatureTrend);
    EXPECT_EQ(station.pressureTrend, s.pressureTrend);
  }

  WeatherSample full;
  full.windDirection = 220;
  full.windSpeed = 4;
  full.windGust = 5;
  full.temperature = 77;
  full.rainLastHour = 1;
  full.rain24Hours = 2;
  full.rainSinceMidnight = 3;
  full.pressure = 9900;
  full.humidity = 50;
  effects.Forget();
  StoreWeatherSample(station, full, kNow + 60, AlarmMessages::No, {}, effects);
  EXPECT_EQ(station.windDirection, 220);
  EXPECT_EQ(station.windSpeed, 4);
  EXPECT_EQ(station.windGust, 5);
  EXPECT_EQ(station.temperature, 77);
  EXPECT_EQ(station.rain, (std::array<std::int16_t, 3>{1, 2, 3}));
  EXPECT_EQ(station.pressure, 9900);
  EXPECT_EQ(station.humidity, 50);
  EXPECT_EQ(station.hasWeather, 1);
  EXPECT_EQ(station.weatherTime, kNow + 60);
  EXPECT_EQ(effects.ListNoticeTexts(), std::vector<std::string>{"WXXL"});
  EXPECT_EQ(station.symbolCode, '_') << "no alarm, symbol unchanged";
}

}  // namespace
}  // namespace korvane
