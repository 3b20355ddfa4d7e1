// The weather display ('WXMN', "Weather Display"): the home station's
// current values as rows of liquid-crystal glyphs, and a wind rose of the
// day's chart history. Rebuilt from the values on every update.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "devices/weather/own_weather.hpp"
#include "ui/cwindow.hpp"

namespace korvane {

inline constexpr int kCmdWeatherDisplayMenuItem = 8238;
inline constexpr int kWeatherDisplayWidth = 255;
inline constexpr int kWeatherDisplayHeight = 460;
inline constexpr int kDirectionIconBase = 20100;

// What the display reads; the chart history is null while none exists.
struct WeatherDisplaySource {
  const OwnWeatherValues* weather = nullptr;
  const WeatherChartSlots* chart = nullptr;
  std::function<int()> stationType;
};

// One glyph row: an optional direction icon, then at most 6 (with a
// direction) or 8 characters.
struct WeatherDisplayRow {
  std::optional<int> directionIndex;
  std::string text;
  bool operator==(const WeatherDisplayRow&) const = default;
};

// The ten rows of the values: "T %4doF", "TH%4doF", "TL%4doF", "Ti%4doF",
// "P%c%4d.%1d", " %5d" and "H%5d" with directions, "R %3d.%02d",
// "hp  %4d", "hpi %4d".
std::array<WeatherDisplayRow, 10> WeatherDisplayRows(const OwnWeatherValues& weather);

// "Manual", "Ultimeter II", ... "RS WX-200"; "Unused" for other types.
const char* WeatherStationTypeName(int stationType);

// The icon of a glyph character: "0" to "9" 20000 to 20009, "-" 20010,
// "o" 20011, space 20012, "F" 20013, "." 20014, "H" 20015, "L" 20016, "T"
// 20017, "i" 20018, "W" and "p" 20019, "P" 20021, "h" 20022, "R" 20023, ">"
// 20030, "<" 20031, "=" 20032, "X" 20119; any other 20099.
int WeatherGlyphIcon(char c);

class CWeatherDisplayWindow final : public CWindow {
 public:
  CWeatherDisplayWindow(WindowEnvironment& environment, WeatherDisplaySource source);
  void DoUpdate(Canvas& canvas, const Rect& area) override;

 private:
  void DrawRows(Canvas& canvas);
  void DrawWindRose(Canvas& canvas);

  WeatherDisplaySource source_;
};

}  // namespace korvane
