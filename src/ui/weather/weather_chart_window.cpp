/*
 * Draws four 24-hour panels from the own chart or a station's history, as source_ selects, and
 * shows values under the mouse. The constructor computes scales_, which drawing and level
 * read-outs share. DoUpdate repaints everything; a click starts tracking, moves go to ReadOut, and
 * release ends it. The cursor is drawn in inverting mode and removed by drawing it again, so
 * cursor_, cursorAt_ and selected_ must describe the line on screen until it is gone. Drawing
 * outside DoUpdate goes between BeginDrawing and EndDrawing.
 */
#include "ui/weather/weather_chart_window.hpp"

#include <algorithm>
#include <cstdio>

#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

namespace cw = chart_word;

constexpr int kSlots = static_cast<int>(kChartSlots);
constexpr int kReadOutWidth = 155;
constexpr int kStatusStrip = 14;
// Wind bars use two rows per mph and stop one row short of the panel height of 130, so speeds from
// 65 mph up look alike.
constexpr int kHighestBar = 129;
constexpr Rgb kGridGrey{0xD0, 0xD0, 0xD0};
constexpr std::array<const char*, 4> kPanelTitles = {"Temperature (deg F)", "Rain Fall (Inches)", "Wind (MPH)",
                                                     "Barometric Press"};
constexpr std::array<ChartPanel, 4> kPanels = {ChartPanel::Temperature, ChartPanel::Rain, ChartPanel::Wind,
                                               ChartPanel::Pressure};

template <typename... Args>
std::string Format(const char* format, Args... args) {
  char text[128];
  // snprintf limits the text to the buffer, so a longer result is cut to 127 characters and still
  // terminated.
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

void Line(Canvas& c, int h1, int v1, int h2, int v2) {
  c.MoveTo(h1, v1);
  c.LineTo(h2, v2);
}

void Dot(Canvas& c, int h, int v, TextColour colour) {
  c.ForeColour(static_cast<int>(colour));
  c.SetPixel(h, v);
}

// A vertical bar from `from` up to `to` (rows), never above the panel's top.
void Bar(Canvas& c, const Rect& panel, int h, int from, int to, TextColour colour) {
  c.ForeColour(static_cast<int>(colour));
  Line(c, h, from, h, std::max(to, panel.top));
}

// The right and bottom edges count as inside. A point on the right edge is therefore 288 columns
// in, one past the last slot, and callers that want a slot must clamp.
bool InsideIncluding(const Rect& r, Point p) {
  return p.h >= r.left && p.h <= r.right && p.v >= r.top && p.v <= r.bottom;
}

Rect LineRect(const Rect& panel, int line) {
  const int top = panel.bottom + 12 + 14 * line;
  const int right = line == 2 ? panel.right : panel.left + kReadOutWidth;
  return Rect{.top = top, .left = panel.left, .bottom = top + 14, .right = right};
}

// The temperature bar of a value in tenths: the colour by 32.0 F; from the
// 0 F row when that lies above the bottom; full height at or above the top.
void TemperatureBar(Canvas& c, const Rect& panel, int h, int tenths, const ChartScales& s) {
  const int scale = std::max<int>(1, s.temperatureScale);
  const int top = scale * kChartPanelHeight + s.temperatureOffset;
  // The number of rows from the panel's bottom up to 0 F. With scale 10 and offset -300 it is 30,
  // so in a panel ending at 140 bars start at row 110: 50.0 F runs up to row 60, and -10.0 F runs
  // down to row 120.
  const int zero = -s.temperatureOffset / scale;
  const int from = zero >= 1 ? panel.bottom - std::min(zero, kChartPanelHeight) : panel.bottom;
  const int to = tenths >= top ? panel.top : ValueRow(panel, tenths, s.temperatureOffset, scale);
  // A value below the offset would give a row under the panel, so the end is held at the bottom;
  // Bar holds it at the top.
  Bar(c, panel, h, from, std::min(to, panel.bottom), TemperatureColour(tenths));
}

}  // namespace

std::string StationChartTitle(std::string_view callsign) {
  return std::string(callsign) + " Weather Data";
}

// The base class is built from source before the member initialiser moves it into source_. The
// body must therefore read source_ and not the parameter.
CWeatherChartWindow::CWeatherChartWindow(WindowEnvironment& environment, WeatherChartSource source)
    : CWindow(environment, source.stationIndex < 0 ? "Weather Chart" : "Weather Data", kKindGraph,
              source.stationIndex < 0 ? kSubWeatherChart : kSubStationWeatherChart, kChartWindowWidth,
              kChartWindowHeight),
      source_(std::move(source)) {
  if (!isOwnChart() && source_.stations != nullptr && source_.stations->ValidIndex(source_.stationIndex)) {
    title_ = StationChartTitle((*source_.stations)[source_.stationIndex].callsign.view());
  }
  AutoScale();
}

// Guards the pointers, the station index and an empty history. Code that reads slots through
// source_ needs this check or an equal one first, as the series drawing relies on DoUpdate having
// made it.
bool CWeatherChartWindow::HasData() const {
  if (isOwnChart()) return source_.ownChart != nullptr;
  return source_.stations != nullptr && source_.stations->ValidIndex(source_.stationIndex) &&
         !(*source_.stations)[source_.stationIndex].buffers.weatherHistory.empty();
}

void CWeatherChartWindow::AutoScale() {
  if (!HasData()) return;
  // The present scales are passed in so that a value the history can't supply, such as the rain
  // base on a dry day, stays as it was.
  scales_ = isOwnChart() ? OwnChartScales(*source_.ownChart, scales_)
                         : StationChartScales((*source_.stations)[source_.stationIndex], scales_);
}

int CWeatherChartWindow::CurrentSlot() const {
  // Without a clock the marker stands at slot 0.
  if (!source_.localNow) return 0;
  const DateTimeRecord now = source_.localNow();
  return static_cast<int>(ChartSlotOf(now.hour, now.minute));
}

PanelReadOut& CWeatherChartWindow::Lines(ChartPanel panel) {
  // Panels are numbered from 1 and the array from 0. The clamp keeps None inside the array, where
  // it shares the temperature panel's lines.
  return readOuts_[static_cast<std::size_t>(std::clamp(static_cast<int>(panel) - 1, 0, 3))];
}

const PanelReadOut& CWeatherChartWindow::readOut(ChartPanel panel) const {
  return readOuts_[static_cast<std::size_t>(std::clamp(static_cast<int>(panel) - 1, 0, 3))];
}

void CWeatherChartWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  canvas.EraseRect(area);
  canvas.SetPenMode(PenMode::Copy);
  canvas.PenSize(1, 1);
  const int c = CurrentSlot();
  // The panels come first because their grid and white marker lines would otherwise cut through
  // the series.
  DrawPanels(canvas, c);
  DrawAxisLabels(canvas);
  if (HasData()) {
    if (isOwnChart()) {
      DrawOwnSeries(canvas);
    } else {
      DrawStationSeries(canvas);
    }
  }
  canvas.SetPenMode(PenMode::Invert);
  for (const Rect& panel : kChartPanels) Line(canvas, panel.left + c, panel.top, panel.left + c, panel.bottom);
  // The erase above removed any cursor, so it is drawn again, still inverting. The next ReadOut or
  // EndTracking can then remove it with one more drawing.
  DrawCursor(canvas);
  // Text and frame need the copying mode, and later drawing must not inherit the inverting one.
  canvas.SetPenMode(PenMode::Copy);
  DrawReadOuts(canvas);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.FrameRect(Rect{.top = portRect_.bottom - kStatusStrip,
                        .left = portRect_.left,
                        .bottom = portRect_.bottom,
                        .right = portRect_.right});
}

void CWeatherChartWindow::DrawPanels(Canvas& canvas, int currentSlot) {
  // The chart is a ring of one day, so the slot before 0 is the last one, 287.
  const int before = currentSlot == 0 ? kSlots - 1 : currentSlot - 1;
  for (std::size_t i = 0; i < kChartPanels.size(); ++i) {
    const Rect& p = kChartPanels[i];
    canvas.ForeColourRgb(kGridGrey);
    for (int k = 1; k <= 12; ++k) Line(canvas, p.left, p.bottom - k * 10, p.right - 1, p.bottom - k * 10);
    canvas.ForeColour(static_cast<int>(TextColour::White));
    Line(canvas, p.left + currentSlot, p.top, p.left + currentSlot, p.bottom);
    Line(canvas, p.left + before, p.top, p.left + before, p.bottom);
    canvas.ForeColour(static_cast<int>(TextColour::Black));
    canvas.FrameRect(Rect{.top = p.top - 1, .left = p.left - 1, .bottom = p.bottom + 1, .right = p.right + 1});
    canvas.TextFace(kFaceItalic);
    canvas.TextSize(9);
    for (int hour = 0; hour < 24; hour += 2) {
      // Twelve slots make an hour at one column each, so the label for 06 stands 72 columns in.
      canvas.MoveTo(p.left + hour * 12, p.bottom + 10);
      canvas.DrawText(Format("%02d", hour));
    }
    // The title stands right-aligned on the level of read-out line 1, which
    // keeps to the left 155 pixels (lines 2 and 3 run longer).
    canvas.TextSize(12);
    canvas.MoveTo(p.right - canvas.TextWidth(kPanelTitles[i]), p.bottom + 23);
    canvas.DrawText(kPanelTitles[i]);
  }
}

void CWeatherChartWindow::DrawAxisLabels(Canvas& canvas) {
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.TextFace(kFaceItalic);
  canvas.TextSize(9);
  const Rect& t = PanelRect(ChartPanel::Temperature);
  for (int k = 0; k <= 13; ++k) {
    // Ten rows are worth ten times the scale in tenths, and the final division gives whole
    // degrees. With scale 10 and offset -300 the labels run from -30 at the bottom to 100 at the
    // top.
    const std::string label = Format("%4d", (k * 10 * scales_.temperatureScale + scales_.temperatureOffset) / 10);
    canvas.MoveTo(t.left - 2 - canvas.TextWidth(label), t.bottom - k * 10 + 3);
    canvas.DrawText(label);
  }
  const Rect& w = PanelRect(ChartPanel::Wind);
  for (int k = 1; k <= 6; ++k) {
    const std::string label = Format("%2d", k * 10);
    // Twenty rows are 10 mph, matching the two rows per mph of the wind bars.
    canvas.MoveTo(w.left - 2 - canvas.TextWidth(label), w.bottom - k * 20 + 3);
    canvas.DrawText(label);
  }
  const char* points[] = {"N", "E", "S", "W"};
  for (int k = 0; k < 4; ++k) {
    // North stands 50 rows up and a quarter turn takes 20 rows, that is, four of the sixteen
    // compass points at 5 rows each. The direction marks in both series use the same measure, so
    // the two must change together.
    canvas.MoveTo(w.right + 3, w.bottom - (50 + k * 20) + 3);
    canvas.DrawText(points[k]);
  }
  // The pressure panel ends 4 pixels before the window's right edge: its
  // labels stand right-aligned just inside the panel.
  const Rect& p = PanelRect(ChartPanel::Pressure);
  for (int k = 0; k <= 6; ++k) {
    const std::string label = Format("%4d", (k * 20 * scales_.pressureScale + scales_.pressureOffset) / 10);
    canvas.MoveTo(p.right - 2 - canvas.TextWidth(label), p.bottom - k * 20 + 3);
    canvas.DrawText(label);
  }
  canvas.TextFace(kFacePlain);
}

void CWeatherChartWindow::DrawOwnSeries(Canvas& canvas) {
  const WeatherChartSlots& chart = *source_.ownChart;
  const ChartScales& s = scales_;
  const Rect& t = PanelRect(ChartPanel::Temperature);
  const Rect& r = PanelRect(ChartPanel::Rain);
  const Rect& w = PanelRect(ChartPanel::Wind);
  const Rect& p = PanelRect(ChartPanel::Pressure);
  // The scales are divisors, so they are held at 1 or more here too.
  const int tScale = std::max<int>(1, s.temperatureScale);
  const int tTop = tScale * kChartPanelHeight + s.temperatureOffset;
  const int pScale = std::max<int>(1, s.pressureScale);
  const int pTop = pScale * kChartPanelHeight + s.pressureOffset;
  for (int i = 0; i < kSlots; ++i) {
    const WeatherChartSlot& slot = chart[static_cast<std::size_t>(i)];
    // Temperature.
    int h = t.left + i;
    if (slot[cw::kTemperature] != 0) TemperatureBar(canvas, t, h, slot[cw::kTemperature], s);
    // Unlike the bar, a dot outside the scale is left out and not held at the edge. The lambda
    // captures h by reference, so its calls must come before h moves on to the rain panel.
    auto temperatureDot = [&](int v, TextColour colour) {
      if (v > s.temperatureOffset && v < tTop) Dot(canvas, h, ValueRow(t, v, s.temperatureOffset, tScale), colour);
    };
    temperatureDot(slot[cw::kTemperatureLow], TextColour::Green);
    temperatureDot(slot[cw::kTemperatureHigh], TextColour::Green);
    temperatureDot(slot[cw::kTemperatureYesterday], TextColour::Blue);
    temperatureDot(slot[cw::kInsideTemperature], TextColour::Cyan);
    // Rain and humidity.
    h = r.left + i;
    // One row stands for one hundredth of an inch above the base: a counter of 245 over a base of
    // 200 gives 45 rows. Bar cuts what would pass the top.
    if (s.rainBase < slot[cw::kRainCounter]) {
      Bar(canvas, r, h, r.bottom, r.bottom - (slot[cw::kRainCounter] - s.rainBase), TextColour::Blue);
    }
    const std::pair<std::size_t, TextColour> humidities[] = {{cw::kHumidity, TextColour::Red},
                                                             {cw::kInsideHumidity, TextColour::Magenta},
                                                             {cw::kHumidityBelowLow, TextColour::Green},
                                                             {cw::kHumidityAboveHigh, TextColour::Green}};
    for (const auto& [word, colour] : humidities) {
      const int v = slot[word];
      // Humidity takes one row per percent, and 0 is treated as no reading. Where two dots meet,
      // the later entry of the table wins.
      if (v >= 1 && v <= 100) Dot(canvas, h, r.bottom - v, colour);
    }
    // Wind.
    h = w.left + i;
    Bar(canvas, w, h, w.bottom, w.bottom - std::min(2 * slot[cw::kGust], kHighestBar), TextColour::Cyan);
    // The speed bar is drawn over the gust bar, so the gust shows just where it exceeds the speed.
    Bar(canvas, w, h, w.bottom, w.bottom - std::min(2 * slot[cw::kWindSpeed], kHighestBar), TextColour::Blue);
    if (slot[cw::kHighestGust] > 0) {
      Dot(canvas, h, w.bottom - std::min(2 * slot[cw::kHighestGust], kHighestBar), TextColour::Green);
    }
    // Direction 0 is also north, so it is drawn when there is wind; with both values 0 the slot
    // has nothing to show.
    if (slot[cw::kWindDirection] != 0 || slot[cw::kWindSpeed] != 0) {
      // 180 degrees is 8 compass points, or 40 rows, above the base of 50. In the panel ending at
      // 330 that is row 240, level with the "S" label.
      const int row = static_cast<int>(w.bottom - slot[cw::kWindDirection] * 16.0 / 360.0 * 5.0 - 50.0);
      if (row >= w.top && row <= w.bottom) Dot(canvas, h, row, TextColour::Red);
    }
    // Pressure.
    h = p.left + i;
    auto pressureDot = [&](int v, TextColour colour, bool belowTop) {
      // Values at or below the offset are left out. Most calls rely on the row test for the upper
      // limit; the high reading must also lie below the value at the panel's top.
      if (v > s.pressureOffset && (!belowTop || v < pTop)) {
        const int row = ValueRow(p, v, s.pressureOffset, pScale);
        if (row >= p.top) Dot(canvas, h, row, colour);
      }
    };
    pressureDot(slot[cw::kPressureHigh], TextColour::Green, true);
    pressureDot(slot[cw::kPressureLow], TextColour::Green, false);
    pressureDot(slot[cw::kPressureYesterday], TextColour::Blue, false);
    // The current pressure comes last so that its red dot stays visible where it meets the others.
    pressureDot(slot[cw::kPressure], TextColour::Red, false);
  }
}

void CWeatherChartWindow::DrawStationSeries(Canvas& canvas) {
  const Station& station = (*source_.stations)[source_.stationIndex];
  const ChartScales& s = scales_;
  const Rect& t = PanelRect(ChartPanel::Temperature);
  const Rect& r = PanelRect(ChartPanel::Rain);
  const Rect& w = PanelRect(ChartPanel::Wind);
  const Rect& p = PanelRect(ChartPanel::Pressure);
  const int pScale = std::max<int>(1, s.pressureScale);
  for (int i = 0; i < kSlots; ++i) {
    // Slot words are read by number here, in the station history's own layout, which differs from
    // the own chart's. StationChartScales and SlotReadOut use the same numbers and must stay in
    // step.
    const WeatherHistorySlot slot = ReadWeatherHistorySlot(station, static_cast<std::size_t>(i));
    const int degrees = slot[0];
    const int rainHour = slot[1];
    const int rainMidnight = slot[4];
    const int rain24 = slot[5];
    const int speed = slot[6];
    const int direction = slot[7];
    const int gust = slot[8];
    const int pressure = slot[10];
    const int humidity = slot[11];
    // The history holds whole degrees and the bar takes tenths.
    if (degrees != 0) TemperatureBar(canvas, t, t.left + i, degrees * 10, s);
    int h = r.left + i;
    if (rainHour > 0) Bar(canvas, r, h, r.bottom, r.bottom - (rainHour - s.rainBase), TextColour::Blue);
    if (rainMidnight > 0 || rain24 > 0) {
      Bar(canvas, r, h, r.bottom, r.bottom - (rainMidnight - s.rainBase), TextColour::Cyan);
    }
    if (humidity > 0 && humidity <= kChartPanelHeight) Dot(canvas, h, r.bottom - humidity, TextColour::Red);
    h = w.left + i;
    Bar(canvas, w, h, w.bottom, w.bottom - std::min(2 * gust, kHighestBar), TextColour::Cyan);
    Bar(canvas, w, h, w.bottom, w.bottom - std::min(2 * speed, kHighestBar), TextColour::Blue);
    if (direction > 0) {
      // Adding 0.5 before the cast rounds to the nearest row: 100 degrees gives 257.78, which
      // becomes 258.
      const int row = static_cast<int>(w.bottom - direction * 16.0 / 360.0 * 5.0 - 50.0 + 0.5);
      // The mark reaches up to row - 1, so a row equal to the panel's top is excluded.
      if (row > w.top && row <= w.bottom) Bar(canvas, w, h, row, row - 1, TextColour::Red);
    }
    if (pressure > 0) {
      const int row = ValueRow(p, pressure, s.pressureOffset, pScale);
      if (row > p.top && row <= p.bottom) Bar(canvas, p, p.left + i, row, row - 1, TextColour::Red);
    }
  }
}

// The caller sets the pen mode, which must be inverting for the line to be removable. cursorAt_
// has two meanings: a column counted from the panel's left for a vertical cursor, and a row in the
// window for a horizontal one. The vertical line crosses all four panels because they share one
// time axis.
void CWeatherChartWindow::DrawCursor(Canvas& canvas) {
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  if (cursor_ == ChartCursor::Vertical) {
    for (const Rect& p : kChartPanels) Line(canvas, p.left + cursorAt_, p.top, p.left + cursorAt_, p.bottom);
  } else if (cursor_ == ChartCursor::Horizontal && selected_ != ChartPanel::None) {
    const Rect& p = PanelRect(selected_);
    Line(canvas, p.left, cursorAt_, p.right - 1, cursorAt_);
  }
}

void CWeatherChartWindow::DrawReadOuts(Canvas& canvas) {
  canvas.TextFace(kFacePlain);
  canvas.TextSize(12);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  for (const ChartPanel panel : kPanels) {
    const PanelReadOut& lines = readOut(panel);
    for (int line = 0; line < 3; ++line) {
      if (!lines[static_cast<std::size_t>(line)].empty()) {
        canvas.TextBox(lines[static_cast<std::size_t>(line)], LineRect(PanelRect(panel), line));
      }
    }
  }
}

// Sets the cursor and the texts without drawing, so it also works when no canvas can be had. The
// slot must lie within 0 to 287, since it indexes the chart directly; both callers clamp it. Slot
// 161 gives 161 / 12 = 13 and 161 % 12 * 5 = 25, so "13:25".
void CWeatherChartWindow::SlotReadOut(int slot) {
  cursor_ = ChartCursor::Vertical;
  cursorAt_ = slot;
  for (const ChartPanel panel : kPanels) {
    Lines(panel) = {Format("%02d:%02d", slot / 12, slot % 12 * 5), "", ""};
  }
  if (!HasData()) return;
  if (isOwnChart()) {
    const WeatherChartSlot& w = (*source_.ownChart)[static_cast<std::size_t>(slot)];
    const int t = w[cw::kTemperature] / 10;
    // This is (t - 32) * 5 / 9 in whole numbers: 68 F gives (340 - 160) / 9 = 20 C.
    Lines(ChartPanel::Temperature)[1] = Format("%3d F  %3d C", t, (t * 5 - 160) / 9);
    Lines(ChartPanel::Temperature)[2] =
        Format("Lo %2d F Hi %2d F Yest %3d F (Delta %2d F)", w[cw::kTemperatureLow] / 10,
               w[cw::kTemperatureHigh] / 10, w[cw::kTemperatureYesterday] / 10,
               (w[cw::kTemperature] - w[cw::kTemperatureYesterday]) / 10);
    // The counter is in hundredths of an inch, so 245 is split into 2 and 45.
    Lines(ChartPanel::Rain)[1] = Format("Total %d.%02d Inches   Rate %d Inches", w[cw::kRainCounter] / 100,
                                        w[cw::kRainCounter] % 100, w[cw::kRainFiveMinutes] / 100);
    if (w[cw::kHumidity] != 0 || w[cw::kInsideHumidity] != 0) {
      Lines(ChartPanel::Rain)[2] = Format("Humidity: Outside %d  Inside %d", w[cw::kHumidity], w[cw::kInsideHumidity]);
    }
    Lines(ChartPanel::Wind)[1] = Format("Wind %3d mph  %3d  %s ", w[cw::kWindSpeed], w[cw::kWindDirection],
                                        CompassName(CompassIndex(w[cw::kWindDirection])));
    Lines(ChartPanel::Wind)[2] = Format("Gust %3d mph  %3d  High %3d", w[cw::kGust], w[cw::kGustDirection],
                                        w[cw::kHighestGust]);
    // The casts cut the fraction: 10132 shows as 1013 mb and, through 29.92, as 29 in.
    Lines(ChartPanel::Pressure)[1] = Format("%ld mb  %ld in", static_cast<long>(w[cw::kPressure] * 0.1),
                                            static_cast<long>(w[cw::kPressure] * 0.1 * 0.02953));
    Lines(ChartPanel::Pressure)[2] = Format("Low %ld mb High %ld mb  Yesterday %ld mb",
                                            static_cast<long>(w[cw::kPressureLow] * 0.1),
                                            static_cast<long>(w[cw::kPressureHigh] * 0.1),
                                            static_cast<long>(w[cw::kPressureYesterday] * 0.1));
    return;
  }
  const WeatherHistorySlot w =
      ReadWeatherHistorySlot((*source_.stations)[source_.stationIndex], static_cast<std::size_t>(slot));
  const int t = w[0];
  Lines(ChartPanel::Temperature)[1] = Format("%3d F  %3d C", t, (t * 5 - 160) / 9);
  Lines(ChartPanel::Rain)[1] = Format("Total %3d.%02d Inches", w[1] / 100, w[1] % 100);
  if (w[11] > 0) Lines(ChartPanel::Rain)[2] = Format("Humidity %3d", w[11]);
  Lines(ChartPanel::Wind)[1] = Format("Wind %3d mph  %3d", w[6], w[7]);
  Lines(ChartPanel::Wind)[2] = Format("Gust %3d mph", w[8]);
  Lines(ChartPanel::Pressure)[1] =
      Format("%ld mb  %ld in", static_cast<long>(w[10] * 0.1), static_cast<long>(w[10] * 0.1 * 0.02953));
}

// Fills the selected panel's lines for a height given in rows above its bottom, converting the
// height back to a value by the panel's scale. Like SlotReadOut it draws nothing.
void CWeatherChartWindow::LevelReadOut(int above) {
  PanelReadOut& lines = Lines(selected_);
  lines = {"", "", ""};
  if (!isOwnChart()) {
    lines = {"time", "Not", "Finished"};
    return;
  }
  if (!HasData()) return;
  WeatherChartSlots& chart = *source_.ownChart;
  long sum = 0;
  int minimum = 32767;
  int maximum = 0;
  // Starts afresh for the word given, so a case may call it again, but must format its results
  // before the next call. Slots holding 0 count in the sum and the minimum.
  auto over = [&](std::size_t word) {
    sum = 0;
    minimum = 32767;
    maximum = 0;
    for (const WeatherChartSlot& slot : chart) {
      sum += slot[word];
      minimum = std::min<int>(minimum, slot[word]);
      maximum = std::max<int>(maximum, slot[word]);
    }
  };
  switch (selected_) {
    case ChartPanel::Temperature: {
      over(cw::kTemperature);
      // The divisor 2880 is 288 slots times 10 tenths: a sum of 187200 is an average of 65 F.
      lines[1] = Format("Temp Min %3ld  Avg %3ld  Max %3ld", static_cast<long>(minimum / 10), sum / 2880,
                        static_cast<long>(maximum / 10));
      // The reverse of ValueRow: 50 rows up with scale 10 and offset -300 is 200 tenths, or 20 F.
      const int f = static_cast<int>((above * scales_.temperatureScale + scales_.temperatureOffset) * 0.1);
      lines[2] = Format("%3d F  %3d C", f, (f * 5 - 160) / 9);
      return;
    }
    case ChartPanel::Rain: {
      // Negative amounts are set to 0 in the chart itself, not in a copy, so this read-out changes
      // the source data. It must precede the summing, which would otherwise subtract them.
      for (WeatherChartSlot& slot : chart) {
        if (slot[cw::kRainFiveMinutes] < 0) slot[cw::kRainFiveMinutes] = 0;
      }
      over(cw::kRainFiveMinutes);
      lines[1] = Format("Acumulated  %4d", above / 10);
      lines[2] = Format("Total %d  Rate %df / 5min", static_cast<int>(sum / 100), above / 100);
      return;
    }
    case ChartPanel::Wind: {
      const int k = (above - 50) / 5;
      // The same height reads as a speed and, from 50 rows up, as a direction. At 90 rows the
      // speed is 45 mph and k is 8, which gives 180 degrees and "S". The top edge, 130 rows up,
      // would give 16 and falls outside the compass.
      if (above >= 50 && k >= 0 && k <= 15) {
        lines[0] = Format("%3d mph  %3d %s", above / 2, k * 225 / 10, CompassName(k));
      } else {
        lines[0] = Format("%3d MPH", above / 2);
      }
      over(cw::kWindSpeed);
      lines[1] = Format("Wind  Avg %3ld   Max %3ld", sum / 288, static_cast<long>(maximum));
      over(cw::kGust);
      lines[2] = Format("Gust  Avg %3ld   Max %3ld", sum / 288, static_cast<long>(maximum));
      return;
    }
    case ChartPanel::Pressure: {
      const long pressure = static_cast<long>(above) * scales_.pressureScale + scales_.pressureOffset;
      lines[1] = Format("%5ld mb  %5ld in", static_cast<long>(static_cast<double>(pressure) * 0.1),
                        static_cast<long>(static_cast<double>(pressure) * 0.1 * 0.02953));
      over(cw::kPressure);
      // Dividing by 288 gives the average in tenths, and the further 10 gives whole millibars.
      lines[2] = Format("Min %5ld mb  Avg %5ld mb  Max %5ld mb", static_cast<long>(minimum / 10), sum / 288 / 10,
                        static_cast<long>(maximum / 10));
      return;
    }
    case ChartPanel::None: return;
  }
}

void CWeatherChartWindow::ReadOut(Canvas& canvas, Point p) {
  canvas.SetPenMode(PenMode::Invert);
  DrawCursor(canvas);  // the previous cursor goes
  cursor_ = ChartCursor::None;
  const Rect& panel = PanelRect(selected_);
  // Tracking stays with the panel first clicked. Outside it the old cursor is gone and no new one
  // appears, while the last texts stay.
  if (selected_ != ChartPanel::None && InsideIncluding(panel, p)) {
    const ModifierFlags& m = environment_.modifiers;
    if (m.control || m.rightButton) {
      cursor_ = ChartCursor::Horizontal;
      cursorAt_ = p.v;
      LevelReadOut(panel.bottom - p.v);
    } else {
      // The clamp brings the right edge, column 288, back to the last slot.
      SlotReadOut(std::clamp(p.h - panel.left, 0, kSlots - 1));
    }
  }
  // Still in inverting mode, so that the next call can remove this line in turn. With no cursor
  // set it draws nothing.
  DrawCursor(canvas);
  canvas.SetPenMode(PenMode::Copy);
  DrawReadOuts(canvas);
}

void CWeatherChartWindow::DoContentClick(Point p) {
  ChartPanel hit = ChartPanel::None;
  for (const ChartPanel panel : kPanels) {
    if (InsideIncluding(PanelRect(panel), p)) hit = panel;
  }
  // A click beside the panels keeps the previous selection and its texts.
  if (hit == ChartPanel::None) return;
  selected_ = hit;
  mouseIsDown_ = true;
  if (Canvas* canvas = BeginDrawing("CWeatherChartWindow::DoContentClick", __LINE__)) {
    ReadOut(*canvas, p);
    EndDrawing();
  } else {
    // Without a canvas just the state and the texts are set, by the same choice of button and key
    // as in ReadOut; the next DoUpdate draws them.
    cursor_ = ChartCursor::None;
    const Rect& panel = PanelRect(selected_);
    if (environment_.modifiers.control || environment_.modifiers.rightButton) {
      cursor_ = ChartCursor::Horizontal;
      cursorAt_ = p.v;
      LevelReadOut(panel.bottom - p.v);
    } else {
      SlotReadOut(std::clamp(p.h - panel.left, 0, kSlots - 1));
    }
  }
  tracking_ = true;
}

void CWeatherChartWindow::EndTracking() {
  if (Canvas* canvas = BeginDrawing("CWeatherChartWindow::DoMouseUp", __LINE__)) {
    canvas->SetPenMode(PenMode::Invert);
    // The removing stroke needs the old cursor_ and cursorAt_, so they are reset after it and not
    // before.
    DrawCursor(*canvas);
    canvas->SetPenMode(PenMode::Copy);
    EndDrawing();
  }
  cursor_ = ChartCursor::None;
  tracking_ = false;
}

void CWeatherChartWindow::DoMouseMoved(std::optional<Point> localPt) {
  // A move without a position is ignored and leaves tracking on, so a drag can go on when
  // positions return.
  if (!tracking_ || !localPt) return;
  const ModifierFlags& m = environment_.modifiers;
  // No button held means the release was not seen here, so tracking ends now and the cursor
  // doesn't follow a free pointer.
  if (!m.leftButton && !m.rightButton && !m.middleButton) {
    EndTracking();
    return;
  }
  if (Canvas* canvas = BeginDrawing("CWeatherChartWindow::DoMouseMoved", __LINE__)) {
    ReadOut(*canvas, *localPt);
    EndDrawing();
  }
}

void CWeatherChartWindow::DoMouseUp() {
  CWindow::DoMouseUp();
  // A move without buttons may have ended tracking already. A second inverting stroke would be
  // wrong then, so the flag is checked.
  if (tracking_) EndTracking();
}

// Handles two-key commands on the own chart: "Z" and then a letter that names what to clear, or a
// second "Z" to rescale and redraw. Station charts pass their keys to the base class.
KeyHandling CWeatherChartWindow::DoKeyDown(int key) {
  if (!isOwnChart()) return CWindow::DoKeyDown(key);
  const int letter = key >= 'a' && key <= 'z' ? key - 32 : key;
  const int previous = lastKey_;
  // The key is remembered before it is judged, so a different key in between breaks the sequence.
  // After "Z" "T", an "R" needs a new "Z" first.
  lastKey_ = letter;
  if (previous != 'Z' || source_.ownChart == nullptr) {
    // The first "Z" is reported as handled so that nothing else acts on it.
    if (letter == 'Z') return KeyHandling::Handled;
    return CWindow::DoKeyDown(key);
  }
  WeatherChartSlots& chart = *source_.ownChart;
  // Clears the given words in all slots of the chart that source_ points to, not in a copy. The
  // values are gone for other users of that chart as well.
  auto zero = [&chart](std::initializer_list<std::size_t> words) {
    for (WeatherChartSlot& slot : chart) {
      for (const std::size_t w : words) slot[w] = 0;
    }
  };
  auto zeroed = [this](ChartPanel panel, const char* text) { Lines(panel) = {text, "", ""}; };
  switch (letter) {
    case 'T':
      zero({cw::kTemperature, cw::kTemperatureLow, cw::kTemperatureHigh, cw::kTemperatureYesterday,
            cw::kInsideTemperature});
      zeroed(ChartPanel::Temperature, "Temperature Values Zeroed");
      break;
    case 'R':
      zero({cw::kRainCounter, cw::kRainFiveMinutes, cw::kHumidity, cw::kHumidityBelowLow, cw::kHumidityAboveHigh});
      zeroed(ChartPanel::Rain, "Rain Values Zeroed");
      break;
    case 'W':
      zero({cw::kWindSpeed, cw::kWindDirection, cw::kGust, cw::kHighestGust});
      zeroed(ChartPanel::Wind, "Wind Values Zeroed");
      break;
    case 'P':
      zero({cw::kPressure, cw::kPressureLow, cw::kPressureHigh, cw::kPressureYesterday});
      zeroed(ChartPanel::Pressure, "Pressure Values Zeroed");
      break;
    case 'Z':
      // Rescaling comes before the redraw, which reads scales_.
      AutoScale();
      Redraw();
      lastKey_ = 0;  // a third "Z" starts a new sequence
      break;
    // The base class gets the key as typed, not the upper-case letter used for matching.
    default: return CWindow::DoKeyDown(key);
  }
  return KeyHandling::Handled;
}

}  // namespace korvane
