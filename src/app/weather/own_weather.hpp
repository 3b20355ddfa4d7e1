// The home weather station's data in the application state: the own
// weather values and the 24-hour chart history that "WXHist.bin" keeps
// (allocated at start-up; none before).
#pragma once

#include <memory>

#include "devices/weather/own_weather.hpp"

namespace korvane {

struct WeatherChartHistory;

struct OwnWeather {
  OwnWeather();
  ~OwnWeather();
  OwnWeather(const OwnWeather&) = delete;
  OwnWeather& operator=(const OwnWeather&) = delete;

  OwnWeatherValues values;
  std::unique_ptr<WeatherChartHistory> chart;

  // The chart's slots; null while no chart history exists.
  WeatherChartSlots* chartSlots();
  const WeatherChartSlots* chartSlots() const;
};

}  // namespace korvane
