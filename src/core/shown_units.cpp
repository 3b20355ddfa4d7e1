#include "core/shown_units.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace korvane {

namespace {
constexpr double kKilometresPerMile = 1.609344;
constexpr double kTenthsOfMillimetrePerHundredthOfInch = 2.54;
}  // namespace

int ShownTemperature(int fahrenheit, MetricUnits metric) {
  if (metric == MetricUnits::No) return fahrenheit;
  return static_cast<int>(std::lround((fahrenheit - 32) * 5.0 / 9.0));
}

int ShownSpeed(int milesPerHour, MetricUnits metric) {
  if (metric == MetricUnits::No) return milesPerHour;
  return static_cast<int>(std::lround(milesPerHour * kKilometresPerMile));
}

std::string ShownRainText(int hundredthsOfInch, MetricUnits metric) {
  char text[32];
  if (metric == MetricUnits::No) {
    std::snprintf(text, sizeof text, "%s%d.%02d", hundredthsOfInch < 0 ? "-" : "", std::abs(hundredthsOfInch) / 100,
                  std::abs(hundredthsOfInch) % 100);
  } else {
    const long tenths = std::lround(hundredthsOfInch * kTenthsOfMillimetrePerHundredthOfInch);
    std::snprintf(text, sizeof text, "%s%ld.%ld", tenths < 0 ? "-" : "", std::labs(tenths) / 10, std::labs(tenths) % 10);
  }
  return text;
}

const char* TemperatureUnit(MetricUnits metric) { return metric == MetricUnits::Yes ? "C" : "F"; }
const char* SpeedUnit(MetricUnits metric) { return metric == MetricUnits::Yes ? "km/h" : "mph"; }
const char* RainUnit(MetricUnits metric) { return metric == MetricUnits::Yes ? "mm" : "in"; }
const char* PressureUnit(MetricUnits metric) { return metric == MetricUnits::Yes ? "hPa" : "mb"; }

}  // namespace korvane
