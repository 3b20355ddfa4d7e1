#include "devices/weather/five_minute_sample.hpp"

#include <cstdlib>

namespace korvane {

namespace {

constexpr int kLowestChartPressure = 8000;
constexpr int kHighestChartPressure = 11000;
constexpr int kPressureAlarmTenths = 60;
constexpr std::size_t kTenMinutesOfSlots = 2;

bool ChartPressure(int value) { return value > kLowestChartPressure && value < kHighestChartPressure; }

}  // namespace

FiveMinuteValues RecordFiveMinuteSample(OwnWeatherValues& weather, WeatherChartSlots& chart, std::size_t slotIndex,
                                        const WeatherStationSettings& settings, WeatherEffects& effects) {
  namespace cw = chart_word;
  const FiveMinuteValues logged{weather.temperature, weather.rainFiveMinutes, weather.pressure, weather.windSpeed,
                                weather.windDirection, weather.gust,         weather.gustDirection,
                                weather.humidity};
  if (slotIndex >= kChartSlots) return logged;
  WeatherChartSlot& slot = chart[slotIndex];
  // A slot met for the first time today holds yesterday's values: its
  // extremes start from this sample, not from yesterday's (nor from 0).
  const bool fresh = weather.lastSampledSlot != slotIndex;
  const bool tenMinutesBeforeSampled =
      slotIndex >= kTenMinutesOfSlots && weather.slotSampledBefore == slotIndex - kTenMinutesOfSlots &&
      weather.lastSampledSlot == slotIndex - 1;
  if (fresh) {
    weather.slotSampledBefore = weather.lastSampledSlot;
    weather.lastSampledSlot = slotIndex;
  }

  slot[cw::kTemperatureYesterday] = slot[cw::kTemperature];
  slot[cw::kPressureYesterday] = slot[cw::kPressure];
  slot[cw::kHumidityYesterday] = slot[cw::kHumidity];
  slot[cw::kTemperature] = weather.temperature;
  slot[cw::kInsideTemperature] = weather.insideTemperature;
  slot[cw::kRainCounter] = weather.rainCounter;
  slot[cw::kRainFiveMinutes] = weather.rainFiveMinutes;
  slot[cw::kWindSpeed] = weather.windSpeed;
  slot[cw::kWindDirection] = weather.windDirection;
  slot[cw::kGust] = weather.gust;
  slot[cw::kGustDirection] = weather.gustDirection;
  slot[cw::kPressure] = weather.pressure;
  slot[cw::kHumidity] = weather.humidity;
  slot[cw::kInsideHumidity] = weather.insideHumidity;
  if (fresh || weather.temperature < slot[cw::kTemperatureLow]) slot[cw::kTemperatureLow] = weather.temperature;
  if (fresh || weather.temperature > slot[cw::kTemperatureHigh]) slot[cw::kTemperatureHigh] = weather.temperature;
  if (fresh || weather.gust > slot[cw::kHighestGust]) slot[cw::kHighestGust] = weather.gust;
  if (fresh) {
    slot[cw::kHumidityBelowLow] = 0;
    slot[cw::kHumidityAboveHigh] = 0;
  }
  if (slot[cw::kHumidity] < weather.humidityLow) slot[cw::kHumidityBelowLow] = weather.humidity;
  if (weather.humidityHigh < slot[cw::kHumidity]) slot[cw::kHumidityAboveHigh] = weather.humidity;

  if (ChartPressure(weather.pressure)) {
    if (fresh || !ChartPressure(slot[cw::kPressureHigh]) || weather.pressure > slot[cw::kPressureHigh]) {
      slot[cw::kPressureHigh] = weather.pressure;
    }
    if (fresh || !ChartPressure(slot[cw::kPressureLow]) || weather.pressure < slot[cw::kPressureLow]) {
      slot[cw::kPressureLow] = weather.pressure;
    }
  }

  if (slotIndex > kTenMinutesOfSlots && tenMinutesBeforeSampled) {
    const WeatherChartSlot& before = chart[slotIndex - kTenMinutesOfSlots];
    const int now = slot[cw::kPressure];
    const int then = before[cw::kPressure];
    const bool pressureJump = ChartPressure(now) && ChartPressure(then) && std::abs(now - then) > kPressureAlarmTenths;
    const int tenMinuteTenths = std::abs(slot[cw::kTemperature] - before[cw::kTemperature]);
    const bool temperatureJump = settings.deltaTemperatureAlarm > 0 && before[cw::kTemperature] != 0 &&
                                 tenMinuteTenths >= settings.deltaTemperatureAlarm * 10;
    if (pressureJump || temperatureJump) {
      effects.SetWeatherNow(WeatherNowPorts::HfVhf);
      effects.PlaySound(weather_sound::kWeatherChange);
    }
  }

  weather.gust = 0;
  weather.rainFiveMinutes = 0;

  const int degrees = weather.temperature / 10;
  if (settings.lowTemperatureAlarm != 0 && degrees < settings.lowTemperatureAlarm) {
    effects.PlaySound(weather_sound::kLowTemperature);
  }
  if (settings.highTemperatureAlarm != 0 && degrees > settings.highTemperatureAlarm) {
    effects.SetWeatherNow(WeatherNowPorts::HfVhf);
    effects.PlaySound(weather_sound::kHighTemperature);
  }
  return logged;
}

}  // namespace korvane
