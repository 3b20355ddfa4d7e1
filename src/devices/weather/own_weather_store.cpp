#include "devices/weather/own_weather_store.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane {

namespace {

// A jump of this many tenths needs a second reading close to the first.
constexpr int kSpikeTenths = 200;
constexpr int kHighestHumidity = 100;
constexpr int kHighestManualTemperature = 1200;
constexpr int kHighestDirection = 360;
constexpr int kWholeMillibarsBelow = 8000;

std::int16_t S16(long long value) { return ClampToInt16(value); }

void StoreTemperature(OwnWeatherValues& w, int value, ClockSeconds now) {
  if (std::abs(value - w.temperatureCandidate) >= kSpikeTenths && w.temperature != 0) {
    w.temperatureCandidate = S16((static_cast<long long>(w.temperature) + w.temperatureCandidate + value) / 3);
    return;
  }
  if (value < w.temperatureLow) {
    w.temperatureLow = S16(value);
    w.temperatureLowTime = now;
  }
  if (value > w.temperatureHigh) {
    w.temperatureHigh = S16(value);
    w.temperatureHighTime = now;
  }
  w.temperature = S16(value);
  w.temperatureCandidate = S16(value);
}

void StorePressure(OwnWeatherValues& w, int value, ClockSeconds now) {
  if (value <= 0) return;
  if (value < w.pressureLow || w.pressureLow == 0) {
    w.pressureLow = S16(value);
    w.pressureLowTime = now;
  }
  if (value > w.pressureHigh) {
    w.pressureHigh = S16(value);
    w.pressureHighTime = now;
  }
  w.pressure = S16(value);
}

void RaisePeak(OwnWeatherValues& w, int speed, int direction, ClockSeconds now) {
  if (speed <= w.windPeak) return;
  w.windPeak = S16(speed);
  w.windPeakDirection = S16(direction);
  w.windPeakTime = now;
}

void StoreWind(OwnWeatherValues& w, const StationReading& r, ClockSeconds now) {
  const int direction = r.windDirection.value_or(w.windDirection);
  if (r.windSpeed && *r.windSpeed > 0) {
    RaisePeak(w, *r.windSpeed, direction, now);
    if (*r.windSpeed > w.gust) {
      w.gust = S16(*r.windSpeed);
      w.gustDirection = S16(direction);
    }
  }
  if (r.gust > 0) {
    RaisePeak(w, r.gust, direction, now);
    w.gust = S16(r.gust);
  }
  if (r.windDirection) w.windDirection = S16(*r.windDirection);
  if (r.windSpeed) w.windSpeed = S16(*r.windSpeed);
}

bool IsHumidity(int value) { return value >= 1 && value <= kHighestHumidity; }

void StoreHumidity(OwnWeatherValues& w, const StationReading& r) {
  if (IsHumidity(r.humidity)) {
    w.humidity = S16(r.humidity);
    if (r.humidity > w.humidityHigh) w.humidityHigh = S16(r.humidity);
    if (r.humidity < w.humidityLow || w.humidityLow == 0) w.humidityLow = S16(r.humidity);
  }
  if (IsHumidity(r.insideHumidity)) w.insideHumidity = S16(r.insideHumidity);
}

void StoreRain(OwnWeatherValues& w, const StationReading& r, ClockSeconds now, WeatherEffects& effects) {
  // The first counter since a reset is where the count starts, not rain
  // that fell: the station's running total would otherwise show as the
  // rain of the first five minutes and ask for a report at every start.
  if (w.historiesStarted && r.rainCounter > w.rainCounter && r.rainCounter > 0) {
    effects.SetWeatherNow(WeatherNowPorts::HfVhfTcpIp);
    w.rainStartTime = now;
    w.rainFiveMinutes = S16(static_cast<long long>(w.rainFiveMinutes) + r.rainCounter - w.rainCounter);
  }
  // The histories start with the first counter read since a reset; a
  // reading without one (a line cut before its rain field) does not start
  // them at "no value", which would count as rain later.
  if (!w.historiesStarted && r.rainCounter >= 0) {
    w.rainPerMinute.fill(S16(r.rainCounter));
    w.rainPerHour.fill(S16(r.rainCounter));
    w.historiesStarted = true;
  }
  if (r.pressure > 0 && w.pressurePerHour[0] == 0 && w.pressurePerHour[1] == 0) {
    w.pressurePerHour.fill(S16(r.pressure));
  }
  if (r.rainCounter >= 0) {
    w.rainCounter = S16(r.rainCounter);
    w.rainLastHour = S16(static_cast<long long>(w.rainCounter) - w.rainPerMinute.front());
    w.rain24Hours = S16(static_cast<long long>(w.rainCounter) - w.rainPerHour.front());
    w.rainSinceMidnight =
        w.rainCounterAtMidnight < 0 ? 0 : S16(static_cast<long long>(w.rainCounter) - w.rainCounterAtMidnight);
    w.rainPerMinute.back() = w.rainCounter;
    w.rainPerHour.back() = w.rainCounter;
    if (w.pressure > 0) w.pressurePerHour.back() = w.pressure;
  }
}

void StoreTrend(OwnWeatherValues& w) {
  const std::int16_t oldest = w.pressurePerHour.front();
  if (oldest == 0) return;
  w.pressureTrend = w.pressure == oldest ? 0 : (w.pressure > oldest ? 1 : -1);
}

}  // namespace

bool OwnWeatherFresh(const OwnWeatherValues& weather, ClockSeconds now) {
  return weather.lastRefresh != 0 && static_cast<std::uint32_t>(now - weather.lastRefresh) < kWeatherFreshSeconds;
}

void StoreWeatherReading(OwnWeatherValues& weather, const StationReading& reading, ClockSeconds now,
                         WeatherEffects& effects) {
  if (reading.temperature) StoreTemperature(weather, *reading.temperature, now);
  if (reading.insideTemperature) weather.insideTemperature = S16(*reading.insideTemperature);
  StorePressure(weather, reading.pressure, now);
  StoreWind(weather, reading, now);
  StoreHumidity(weather, reading);
  StoreRain(weather, reading, now, effects);
  StoreTrend(weather);
}

void WeatherAlarmCheck(const OwnWeatherValues& weather, const WeatherStationSettings& settings,
                       WeatherEffects& effects) {
  const int degrees = weather.temperature / 10;
  const bool wind = settings.highWindAlarm > 0 && weather.windSpeed > settings.highWindAlarm;
  const bool low = settings.lowTemperatureAlarm != 0 && degrees < settings.lowTemperatureAlarm;
  const bool high = settings.highTemperatureAlarm != 0 && degrees > settings.highTemperatureAlarm;
  if (wind || low || high) effects.SetWeatherNow(WeatherNowPorts::HfVhfTcpIp);
}

void AcceptReading(OwnWeatherValues& weather, const OwnWeatherValues& before, ClockSeconds now,
                   const WeatherStationSettings& settings, WeatherEffects& effects) {
  weather.lastRefresh = now;
  WeatherAlarmCheck(weather, settings, effects);
  if (weather.temperature / 10 != before.temperature / 10 || weather.rainCounter != before.rainCounter ||
      weather.pressure != before.pressure || weather.windSpeed != before.windSpeed) {
    effects.WeatherDisplayChanged();
  }
}

void ClearWeatherExtremes(OwnWeatherValues& weather) {
  weather.temperatureLow = kTemperatureLowUnset;
  weather.temperatureHigh = kTemperatureHighUnset;
  weather.windPeak = 0;
  weather.windPeakDirection = 0;
  weather.gust = 0;
}

void ResetOwnWeather(OwnWeatherValues& weather) {
  ClearWeatherExtremes(weather);
  weather.historiesStarted = false;
  weather.rainStartTime = 0;
  weather.rainCounterAtMidnight = -1;
  weather.rainPerMinute.fill(0);
  weather.rainPerHour.fill(0);
  weather.pressurePerHour.fill(0);
}

void StoreRainBase(OwnWeatherValues& weather) { weather.rainCounterAtMidnight = weather.rainCounter; }

namespace {
template <std::size_t N>
void ShiftOlder(std::array<std::int16_t, N>& list) {
  std::rotate(list.begin(), list.begin() + 1, list.end());
  // The newest slot starts as the value it moved from, until a reading writes it.
  list.back() = list[N - 2];
}
}  // namespace

void ShiftRainMinuteHistory(OwnWeatherValues& weather) { ShiftOlder(weather.rainPerMinute); }

void ShiftWeatherHourHistories(OwnWeatherValues& weather) {
  ShiftOlder(weather.rainPerHour);
  ShiftOlder(weather.pressurePerHour);
}

void ApplyManualWeather(OwnWeatherValues& weather, const ManualWeatherEntry& entry, ClockSeconds now) {
  if (entry.temperature) {
    weather.temperature = S16(std::min<long long>(static_cast<long long>(*entry.temperature * 10.0),
                                                  kHighestManualTemperature));
    weather.temperatureCandidate = weather.temperature;
  }
  if (entry.windSpeed) weather.windSpeed = S16(static_cast<long long>(*entry.windSpeed));
  if (entry.windDirection) weather.windDirection = S16(std::min(*entry.windDirection, kHighestDirection));
  if (entry.rainLastHour) weather.rainLastHour = S16(static_cast<long long>(*entry.rainLastHour));
  if (entry.rainLastDay) weather.rain24Hours = S16(static_cast<long long>(*entry.rainLastDay));
  if (entry.pressure) {
    long long tenths = static_cast<long long>(*entry.pressure);
    if (tenths < kWholeMillibarsBelow) tenths *= 10;
    weather.pressure = S16(tenths);
  }
  weather.lastRefresh = now;
}

}  // namespace korvane
