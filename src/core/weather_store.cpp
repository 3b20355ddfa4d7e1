#include "core/weather_store.hpp"

#include <cstdlib>

namespace korvane {

namespace {

constexpr std::uint32_t kSecondsPerMinute = 60;

// "+" rising, "-" falling, unchanged when equal; a space while the station
// has no earlier value (0 counts as absent).
void Trend(char& trend, std::int16_t stored, std::int16_t incoming) {
  if (stored == 0) {
    trend = ' ';
  } else if (stored < incoming) {
    trend = '+';
  } else if (stored > incoming) {
    trend = '-';
  }
}

}  // namespace

void StoreWeatherSample(Station& station, const WeatherSample& sample, ClockSeconds now,
                        AlarmMessages messages, const WeatherAlarmLimits& limits,
                        ReceptionEffects& effects) {
  std::uint32_t minutes = AgeSeconds(now, station.weatherTime) / kSecondsPerMinute;
  if (minutes < 1) minutes = 1;
  const long rate = std::labs(static_cast<long>(sample.temperature) - station.temperature) /
                    static_cast<long>(minutes);

  auto raise = [&](int event) {
    station.symbolCode = kWeatherAlarmSymbol;
    ++station.weatherAlarmCount;
    if (messages == AlarmMessages::Yes) effects.PlaySoundEvent(event, station.callsign.view());
  };
  if (limits.highWind > 0 && sample.windSpeed > limits.highWind) raise(sound_event::kHighWindAlarm);
  if (limits.deltaTemperature > 0 && sample.temperature != 0 && station.temperature != 0 &&
      rate > limits.deltaTemperature) {
    raise(sound_event::kDeltaTempAlarm);
  }
  if (limits.highTemperature != 0 && sample.temperature > limits.highTemperature) {
    raise(sound_event::kHiTempAlarm);
  }
  if (limits.lowTemperature != 0 && sample.temperature != 0 &&
      sample.temperature < limits.lowTemperature) {
    raise(sound_event::kLowTempAlarm);
  }

  Trend(station.temperatureTrend, station.temperature, sample.temperature);
  Trend(station.pressureTrend, station.pressure, sample.pressure);

  station.windDirection = sample.windDirection;
  station.windSpeed = sample.windSpeed;
  station.windGust = sample.windGust;
  station.temperature = sample.temperature;
  station.pressure = sample.pressure;
  station.rain = {sample.rainLastHour, sample.rain24Hours, sample.rainSinceMidnight};
  station.humidity = sample.humidity;
  station.hasWeather = 1;
  station.weatherTime = now;
  effects.NoticeListRefresh(list_kind::kWeatherList);
}

}  // namespace korvane
