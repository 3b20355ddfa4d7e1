/*
 * Reduces a day of weather history to chart scales and converts single values to rows, colours and
 * compass points. OwnChartScales and StationChartScales scan the slots into Extremes, whose Scale
 * calls AutoScale or falls back to a default, and Apply stores the results. The functions keep no
 * state; the caller passes its current scales in and takes the new ones back.
 */
#include "ui/weather/weather_chart_scale.hpp"

#include <algorithm>

#include "devices/weather/own_weather.hpp"

namespace korvane {

namespace {

constexpr int kLowestTemperature = -499;
constexpr int kHighestTemperature = 1200;
constexpr int kLowestPressure = 8000;
constexpr int kHighestPressure = 11000;
constexpr PanelScale kDefaultTemperature{10, -300};
constexpr PanelScale kDefaultPressure{2, 9500};

// Smallest and largest value seen so far, empty until the first one. The two are fed separately
// because the callers filter them by different limits.
struct Extremes {
  std::optional<int> minimum;
  std::optional<int> maximum;
  void Low(int v) { minimum = minimum ? std::min(*minimum, v) : v; }
  void High(int v) { maximum = maximum ? std::max(*maximum, v) : v; }
  PanelScale Scale(PanelScale fallback) const {
    // Both ends are needed: if either is missing, the fallback is used and not a range with an
    // invented end.
    if (!minimum || !maximum) return fallback;
    return AutoScale(*minimum, *maximum);
  }
};

// Both limits are excluded, and a slot holding 0 fails the test, so empty slots don't pull the
// scale down.
bool ChartPressure(int v) { return v > kLowestPressure && v < kHighestPressure; }

void Apply(ChartScales& s, PanelScale temperature, PanelScale pressure) {
  s.temperatureScale = ClampToInt16(temperature.scale);
  s.temperatureOffset = ClampToInt16(temperature.offset);
  s.pressureScale = ClampToInt16(pressure.scale);
  s.pressureOffset = ClampToInt16(pressure.offset);
}

}  // namespace

const Rect& PanelRect(ChartPanel panel) {
  const int index = static_cast<int>(panel) - 1;
  return kChartPanels[static_cast<std::size_t>(std::clamp(index, 0, 3))];
}

PanelScale AutoScale(int minimum, int maximum) {
  if (minimum > maximum) std::swap(minimum, maximum);
  const int range = maximum - minimum;
  // The added 1 makes 120 rows cover more than the range, and the offset puts the middle of the
  // range about 60 rows up. For 9950 to 10250 the range is 300, the scale 3 and the offset 9920,
  // so the ends lie 10 and 110 rows above the bottom.
  const int scale = std::max(1, range / 120 + 1);
  const int offset = (minimum + range / 2 - 60 * scale) / 20 * 20;
  return {scale, offset};
}

ChartScales OwnChartScales(const WeatherChartSlots& chart, ChartScales current) {
  Extremes temperature;
  Extremes pressure;
  std::optional<int> rainBase;
  for (const WeatherChartSlot& slot : chart) {
    for (const std::size_t word : {chart_word::kTemperature, chart_word::kTemperatureYesterday}) {
      const int v = slot[word];
      // A temperature of 0 is taken as no reading.
      if (v != 0 && v >= kLowestTemperature) temperature.Low(v);
      if (v != 0 && v < kHighestTemperature) temperature.High(v);
    }
    for (const std::size_t word : {chart_word::kPressure, chart_word::kPressureYesterday}) {
      const int v = slot[word];
      if (ChartPressure(v)) {
        pressure.Low(v);
        pressure.High(v);
      }
    }
    const int rain = slot[chart_word::kRainCounter];
    // The smallest positive counter becomes the base, so rain bars show the rise since then. With
    // no positive counter the current base is kept.
    if (rain > 0) rainBase = rainBase ? std::min(*rainBase, rain) : rain;
  }
  ChartScales s = current;
  if (rainBase) s.rainBase = ClampToInt16(*rainBase);
  Apply(s, temperature.Scale(kDefaultTemperature), pressure.Scale(kDefaultPressure));
  return s;
}

ChartScales StationChartScales(const Station& station, ChartScales current) {
  Extremes temperature;
  Extremes pressure;
  std::optional<int> rainBase;
  for (std::size_t i = 0; i < kWeatherHistorySlots; ++i) {
    const WeatherHistorySlot slot = ReadWeatherHistorySlot(station, i);
    const int degrees = slot[0];
    // Station temperatures are whole degrees, and the scales work in tenths.
    if (degrees != 0) temperature.Low(degrees * 10);
    if (degrees >= 1) temperature.High(degrees * 10);
    const int p = slot[10];
    if (ChartPressure(p)) {
      pressure.Low(p);
      pressure.High(p);
    }
    const int rain = slot[1];
    if (rain > 0) rainBase = rainBase ? std::min(*rainBase, rain) : rain;
  }
  ChartScales s = current;
  if (rainBase) s.rainBase = ClampToInt16(*rainBase);
  Apply(s, temperature.Scale(kDefaultTemperature), pressure.Scale(kDefaultPressure));
  return s;
}

int ValueRow(const Rect& panel, int value, int offset, int scale) {
  // Rows grow downwards, so larger values give smaller rows: 720 with offset 360 and scale 4 in a
  // panel ending at 140 gives 140 - 90 = 50. The result is not limited to the panel; callers do
  // that.
  return panel.bottom - (value - offset) / std::max(1, scale);
}

TextColour TemperatureColour(int tenths) {
  if (tenths >= 320) return TextColour::Red;
  if (tenths >= 0) return TextColour::Magenta;
  return TextColour::Blue;
}

int CompassIndex(int degrees) {
  // Truncation gives 350 degrees index 15, and 360 wraps to 0. A negative direction leaves a
  // negative remainder, so -90 gives -4 and then 12, west.
  const int index = degrees * 16 / 360 % 16;
  return index < 0 ? index + 16 : index;
}

const char* CompassName(int index) {
  static constexpr const char* kNames[16] = {"N  ", "NNE", "NE ", "ENE", "E  ", "ESE", "SE ", "SSE",
                                             "S  ", "SSW", "SW ", "WSW", "W  ", "WNW", "NW ", "NNW"};
  return kNames[static_cast<std::size_t>(((index % 16) + 16) % 16)];
}

}  // namespace korvane
