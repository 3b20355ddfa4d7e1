#include "tx/weather_report_templates.hpp"

namespace korvane {

namespace {

// Type 10 (RainWise) composes no report and has no row.
constexpr WeatherTemplate kWeatherTemplates[] = {
    {1, RainFields::Sent, HumidityField::Sent, PressureField::Sent, "kMAN"},      // manual entry
    {2, RainFields::Sent, HumidityField::Dotted, PressureField::Dotted, "kUII"},  // Ultimeter II
    {3, RainFields::Sent, HumidityField::Sent, PressureField::Sent, "kU2K"},      // Ultimeter 2000
    {4, RainFields::Sent, HumidityField::Sent, PressureField::Sent, "kHKT"},      // Heathkit 5001
    {5, RainFields::Sent, HumidityField::Sent, PressureField::Sent, "kDAV"},      // Davis
    {6, RainFields::Sent, HumidityField::Sent, PressureField::Sent, "kTEX"},      // Texas Weather Instruments
    {7, RainFields::Sent, HumidityField::Sent, PressureField::Sent, "kMAX"},      // WeatherMAX
    {8, RainFields::Dotted, HumidityField::Zero, PressureField::Sent, "kCAP"},    // Capricorn II
    {9, RainFields::Sent, HumidityField::Sent, PressureField::Sent, "kRSW"},      // Radio Shack WX-200
    {11, RainFields::Sent, HumidityField::Sent, PressureField::Dotted, "kDAV"},   // Davis without pressure
};

}  // namespace

std::optional<WeatherTemplate> WeatherTemplateOf(int stationType) {
  for (const WeatherTemplate& t : kWeatherTemplates) {
    if (t.stationType == stationType) return t;
  }
  return std::nullopt;
}

}  // namespace korvane
