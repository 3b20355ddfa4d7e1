#include "tx/weather_report.hpp"

#include <cstdio>

#include "tx/weather_report_templates.hpp"

namespace korvane {

namespace {

constexpr int kLargestDirection = 360;
constexpr int kLargestThreeDigits = 999;
constexpr int kSmallestTemperature = -99;  // "%03d" keeps three characters down to -99
constexpr int kLargestHumidity = 100;
constexpr int kHumiditySentForFull = 99;   // two digits: 100 % goes out as 99
constexpr int kLargestPressure = 99'999;

int AtMost(int value, int largest) { return value > largest ? largest : value; }
int NotNegative(int value, int largest) { return value < 0 ? 0 : AtMost(value, largest); }

// The values as the report carries them.
struct SentValues {
  int direction = 0;
  int speed = 0;
  int gust = 0;
  int temperature = 0;  // whole degrees
  int rainLastHour = 0;
  int rain24Hours = 0;
  int rainSinceMidnight = 0;
  int humidity = 0;
  int pressure = 0;
};

SentValues SentValuesOf(const WeatherReportValues& w) {
  SentValues v;
  v.direction = w.windDirection >= 0 && w.windDirection <= kLargestDirection ? w.windDirection : 0;
  v.speed = NotNegative(w.windSpeed, kLargestThreeDigits);
  v.gust = NotNegative(w.gust, kLargestThreeDigits);
  v.temperature = w.temperature / 10;  // truncated toward zero: -5 tenths is 0, -15 is -1
  if (v.temperature < kSmallestTemperature) v.temperature = kSmallestTemperature;
  v.temperature = AtMost(v.temperature, kLargestThreeDigits);
  v.rainLastHour = NotNegative(w.rainLastHour, kLargestThreeDigits);
  v.rain24Hours = NotNegative(w.rain24Hours, kLargestThreeDigits);
  // A counter smaller than at midnight was reset: no rain since then is known.
  if (w.rainCounter > 0 && w.rainCounterAtMidnight > 0 && w.rainCounter > w.rainCounterAtMidnight) {
    v.rainSinceMidnight = AtMost(w.rainCounter - w.rainCounterAtMidnight, kLargestThreeDigits);
  }
  v.humidity = w.humidity >= 0 && w.humidity <= kLargestHumidity ? w.humidity : 0;
  if (v.humidity == kLargestHumidity) v.humidity = kHumiditySentForFull;
  v.pressure = NotNegative(w.pressure, kLargestPressure);
  return v;
}

// Manual entry is sent only once the operator has entered something.
bool AnyManualValue(const WeatherReportValues& w) {
  return w.windSpeed > 0 || w.temperature / 10 != 0 || w.rainLastHour > 0 || w.rain24Hours > 0 || w.humidity > 0 ||
         w.pressure > 0;
}

}  // namespace

std::optional<std::string> WeatherReport(const WeatherReportValues& weather, const ReportTime& now) {
  const std::optional<WeatherTemplate> layout = WeatherTemplateOf(weather.stationType);
  if (!layout) return std::nullopt;
  if (weather.stationType == weather_station_type::kManualEntry && !AnyManualValue(weather)) return std::nullopt;
  const SentValues v = SentValuesOf(weather);

  char field[64];
  std::string report = "_";
  report += MonthTimeStamp(now);
  std::snprintf(field, sizeof field, "c%03ds%03dg%03dt%03d", v.direction, v.speed, v.gust, v.temperature);
  report += field;
  switch (layout->rain) {
    case RainFields::Sent:
      std::snprintf(field, sizeof field, "r%03dp%03dP%03d", v.rainLastHour, v.rain24Hours, v.rainSinceMidnight);
      report += field;
      break;
    case RainFields::Dotted:
      report += "r...p...P...";
      break;
  }
  switch (layout->humidity) {
    case HumidityField::Sent:
      std::snprintf(field, sizeof field, "h%02d", v.humidity);
      report += field;
      break;
    case HumidityField::Dotted:
      report += "h..";
      break;
    case HumidityField::Zero:
      report += "h00";
      break;
  }
  switch (layout->pressure) {
    case PressureField::Sent:
      std::snprintf(field, sizeof field, "b%05d", v.pressure);
      report += field;
      break;
    case PressureField::Dotted:
      report += "b.....";
      break;
  }
  report += layout->tail;
  report += '\r';
  return report;
}

}  // namespace korvane
