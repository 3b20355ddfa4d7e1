// The arithmetic of the 24-hour weather charts: the panels, the automatic
// scaling of a panel from the smallest and largest value found, the row of
// a value, and the temperature bar's colour. Plain functions so that tests
// check the numbers the drawing uses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/weather_history.hpp"
#include "devices/weather/own_weather.hpp"
#include "platform/canvas.hpp"

namespace korvane {

// The four panels, each 288 pixels wide (one column per slot) and 130 high.
enum class ChartPanel : int { None = 0, Temperature = 1, Rain = 2, Wind = 3, Pressure = 4 };
inline constexpr std::array<Rect, 4> kChartPanels = {
    Rect{.top = 10, .left = 20, .bottom = 140, .right = 308},
    Rect{.top = 10, .left = 328, .bottom = 140, .right = 616},
    Rect{.top = 200, .left = 20, .bottom = 330, .right = 308},
    Rect{.top = 200, .left = 328, .bottom = 330, .right = 616},
};
inline constexpr int kChartPanelHeight = 130;
inline constexpr int kChartWindowWidth = 620;
inline constexpr int kChartWindowHeight = 400;
const Rect& PanelRect(ChartPanel panel);  // None gives the temperature panel

// A chart window's scales, all in tenths (rain in hundredths of an inch).
// The scales are at least 1 whatever the history holds, so no division by
// a scale fails and no panel is drawn upside down.
struct ChartScales {
  std::int16_t rainBase = 0;
  std::int16_t temperatureScale = 10;
  std::int16_t temperatureOffset = -300;
  std::int16_t pressureOffset = 9800;
  std::int16_t pressureScale = 1;
  bool operator==(const ChartScales&) const = default;
};

struct PanelScale {
  int scale = 1;
  int offset = 0;
  bool operator==(const PanelScale&) const = default;
};

// range = max - min; scale = range / 120 + 1; offset = trunc((min + range /
// 2 - 60 x scale) / 20) x 20. 40.0 to 80.0 F (400, 800) gives scale 4 and
// offset 360. A minimum above the maximum is taken the other way round.
PanelScale AutoScale(int minimum, int maximum);

// The own chart's scales from its history (words 0 and 3 for the
// temperature, word 5 for the rain base, 12 and 15 for the pressure).
ChartScales OwnChartScales(const WeatherChartSlots& chart, ChartScales current);
// A station chart's scales from the station's weather history.
ChartScales StationChartScales(const Station& station, ChartScales current);

// The row of value v in a panel: bottom - (v - offset) / scale.
int ValueRow(const Rect& panel, int value, int offset, int scale);

// The temperature bar's colour (tenths F): red from 32.0 F, magenta from
// 0 to 31.9 F, blue below 0.
TextColour TemperatureColour(int tenths);

// Compass point of a direction: index trunc(d x 16 / 360) mod 16, and its
// three-character name ("N  ", "NNE", ...).
int CompassIndex(int degrees);
const char* CompassName(int index);

}  // namespace korvane
