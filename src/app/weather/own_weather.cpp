#include "app/weather/own_weather.hpp"

#include <type_traits>

#include "app/logging/weather_history_file.hpp"

namespace korvane {

static_assert(std::is_same_v<decltype(WeatherChartHistory::slots), WeatherChartSlots>,
              "the chart file holds the slots the five-minute sample writes");

OwnWeather::OwnWeather() = default;
OwnWeather::~OwnWeather() = default;

WeatherChartSlots* OwnWeather::chartSlots() { return chart ? &chart->slots : nullptr; }
const WeatherChartSlots* OwnWeather::chartSlots() const { return chart ? &chart->slots : nullptr; }

}  // namespace korvane
