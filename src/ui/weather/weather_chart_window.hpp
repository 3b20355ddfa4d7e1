// The 24-hour weather charts: the own chart ('GRPH'/'WXCG', "Weather
// Chart") over the home station's chart history, and the station charts
// ('GRPH'/'SWXC', "%s Weather Data") over a heard station's weather
// history. Four panels (temperature, rain and humidity, wind, pressure),
// one column per five-minute slot, a cursor that reads values out, and in
// the own chart the "Z" key sequences that zero a panel or scale again.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/station_table.hpp"
#include "devices/weather/own_weather.hpp"
#include "ui/cwindow.hpp"
#include "ui/weather/weather_chart_scale.hpp"

namespace korvane {

inline constexpr int kCmdWeatherChartMenuItem = 8239;

// What a chart window reads: the own chart history (null while none
// exists) or a station of the table; the local time gives the current slot.
struct WeatherChartSource {
  WeatherChartSlots* ownChart = nullptr;
  const StationTable* stations = nullptr;
  int stationIndex = -1;  // -1: the own chart
  std::function<DateTimeRecord()> localNow;
};

enum class ChartCursor { None = 0, Horizontal = 1, Vertical = 2 };

// The three read-out lines below a panel.
using PanelReadOut = std::array<std::string, 3>;

class CWeatherChartWindow final : public CWindow {
 public:
  CWeatherChartWindow(WindowEnvironment& environment, WeatherChartSource source);

  // The graph window's update: the content erased, then the chart drawn.
  void DoUpdate(Canvas& canvas, const Rect& area) override;
  KeyHandling DoKeyDown(int key) override;
  void DoContentClick(Point p) override;
  void DoMouseMoved(std::optional<Point> localPt) override;
  void DoMouseUp() override;

  // Scaling from the data (at creation, and "Z", "Z" in the own chart).
  void AutoScale();

  bool isOwnChart() const { return source_.stationIndex < 0; }
  int stationIndex() const { return source_.stationIndex; }
  const ChartScales& scales() const { return scales_; }
  ChartPanel selectedPanel() const { return selected_; }
  ChartCursor cursor() const { return cursor_; }
  bool tracking() const { return tracking_; }
  const PanelReadOut& readOut(ChartPanel panel) const;

 private:
  void DrawPanels(Canvas& canvas, int currentSlot);
  void DrawAxisLabels(Canvas& canvas);
  void DrawOwnSeries(Canvas& canvas);
  void DrawStationSeries(Canvas& canvas);
  void DrawCursor(Canvas& canvas);
  void DrawReadOuts(Canvas& canvas);
  void ReadOut(Canvas& canvas, Point p);
  void SlotReadOut(int slot);
  void LevelReadOut(int above);
  void EndTracking();
  int CurrentSlot() const;
  bool HasData() const;
  PanelReadOut& Lines(ChartPanel panel);

  WeatherChartSource source_;
  ChartScales scales_;
  bool tracking_ = false;
  ChartPanel selected_ = ChartPanel::None;
  ChartCursor cursor_ = ChartCursor::None;
  int cursorAt_ = 0;  // the row (horizontal) or slot (vertical)
  int lastKey_ = 0;
  std::array<PanelReadOut, 4> readOuts_{};
};

// The window title of a station chart: "%s Weather Data".
std::string StationChartTitle(std::string_view callsign);

}  // namespace korvane
