/*
 * Paints the window in one pass: title, ten framed rows of glyphs, then the wind rose.
 * WeatherDisplayRows turns the station values into short texts, and DrawRows maps their characters
 * through WeatherGlyphIcon to icon numbers for the canvas. The rose reads the chart slots instead
 * of the current values, so either source can be null and the other part still appears. Colour and
 * pen size are canvas state shared by the drawing steps, so a step sets the colour it needs before
 * it draws.
 */
#include "ui/weather/weather_display_window.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "ui/weather/weather_chart_scale.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

// A row holds 8 glyphs at a step of 16, which gives the width of 128. Glyph height 32 plus a
// 3-pixel frame above and below takes 38 of the 39-pixel row step, so neighbouring frames stay
// apart.
constexpr int kRowLeft = 10;
constexpr int kFirstRowTop = 40;
constexpr int kRowStep = 39;
constexpr int kGlyphStep = 16;
constexpr int kGlyphSize = 32;
constexpr int kRowWidth = 128;
constexpr int kFrameWidth = 3;
constexpr Rect kRose{.top = 40, .left = 150, .bottom = 140, .right = 250};
constexpr Point kRoseCentre{200, 90};

template <typename... Args>
std::string Format(const char* format, Args... args) {
  // Longer output is cut to 63 characters and still terminated.
  char text[64];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// The end of a line from the centre along direction d (north up).
Point Along(int degrees, int length) {
  // Rows grow downward, hence the negated cosine. Degrees 90 with length 20 gives (220, 90);
  // degrees 0 gives (200, 70).
  const double radians = degrees * std::numbers::pi / 180.0;
  return {kRoseCentre.h + static_cast<int>(length * std::sin(radians)),
          kRoseCentre.v + static_cast<int>(-length * std::cos(radians))};
}

// Grows the rectangle by the pen width on each side to keep the border off the contents. The pen
// returns to 1, but the colour stays red, so callers choose their own colour afterwards.
void RedFrame(Canvas& c, const Rect& r) {
  c.ForeColour(static_cast<int>(TextColour::Red));
  c.PenSize(kFrameWidth, kFrameWidth);
  c.FrameRect(Rect{.top = r.top - kFrameWidth,
                   .left = r.left - kFrameWidth,
                   .bottom = r.bottom + kFrameWidth,
                   .right = r.right + kFrameWidth});
  c.PenSize(1, 1);
}

}  // namespace

// Returns string literals, so the caller has nothing to free.
const char* WeatherStationTypeName(int stationType) {
  switch (stationType) {
    case weather_type::kManual: return "Manual";
    case weather_type::kUltimeterII: return "Ultimeter II";
    case weather_type::kUltimeter2000: return "U-2000";
    case weather_type::kHeathkit: return "HK 5001";
    case weather_type::kDavis: return "Davis";
    case weather_type::kTexas: return "Texas";
    case weather_type::kWeatherMax: return "WeatherMAX";
    case weather_type::kCapricorn: return "Capricorn II";
    case weather_type::kWx200: return "RS WX-200";
    default: return "Unused";
  }
}

int WeatherGlyphIcon(char c) {
  if (c >= '0' && c <= '9') return 20000 + (c - '0');
  switch (c) {
    case '-': return 20010;
    case 'o': return 20011;
    case ' ': return 20012;
    case 'F': return 20013;
    case '.': return 20014;
    case 'H': return 20015;
    case 'L': return 20016;
    case 'T': return 20017;
    case 'i': return 20018;
    case 'W':
    case 'p': return 20019;
    case 'P': return 20021;
    case 'h': return 20022;
    case 'R': return 20023;
    case '>': return 20030;
    case '<': return 20031;
    case '=': return 20032;
    case 'X': return 20119;
    default: return 20099;
  }
}

std::array<WeatherDisplayRow, 10> WeatherDisplayRows(const OwnWeatherValues& w) {
  // A steady trend gives a space, not an empty string, so the pressure digits keep their columns.
  const char trend = w.pressureTrend > 0 ? '>' : (w.pressureTrend < 0 ? '<' : ' ');
  // Field widths fill the row exactly: a temperature of 725 becomes "T   72oF", and a rising
  // pressure of 10132 becomes "P>1013.2", both 8 characters. The two wind rows use 6, since their
  // direction icon takes the space of two glyphs.
  return {{
      {std::nullopt, Format("T %4doF", w.temperature / 10)},
      {std::nullopt, Format("TH%4doF", w.temperatureHigh / 10)},
      {std::nullopt, Format("TL%4doF", w.temperatureLow / 10)},
      {std::nullopt, Format("Ti%4doF", w.insideTemperature / 10)},
      {std::nullopt, Format("P%c%4d.%1d", trend, w.pressure / 10, w.pressure % 10)},
      {CompassIndex(w.windDirection), Format(" %5d", w.windSpeed)},
      {CompassIndex(w.windPeakDirection), Format("H%5d", w.windPeak)},
      {std::nullopt, Format("R %3d.%02d", w.rainCounter / 100, w.rainCounter % 100)},
      {std::nullopt, Format("hp  %4d", w.humidity)},
      {std::nullopt, Format("hpi %4d", w.insideHumidity)},
  }};
}

CWeatherDisplayWindow::CWeatherDisplayWindow(WindowEnvironment& environment, WeatherDisplaySource source)
    : CWindow(environment, "Weather Display", kKindWeatherDisplay, kNoSubKind, kWeatherDisplayWidth,
              kWeatherDisplayHeight),
      source_(std::move(source)) {}

void CWeatherDisplayWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  canvas.EraseRect(area);
  canvas.SetPenMode(PenMode::Copy);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.TextSize(24);
  canvas.TextFace(kFaceItalic);
  canvas.MoveTo(5, 28);
  // Calling an empty std::function would throw, so a missing callback is replaced by type 0.
  canvas.DrawText(WeatherStationTypeName(source_.stationType ? source_.stationType() : 0));
  canvas.TextFace(kFacePlain);
  DrawRows(canvas);
  DrawWindRose(canvas);
}

void CWeatherDisplayWindow::DrawRows(Canvas& canvas) {
  if (source_.weather == nullptr) return;
  const std::array<WeatherDisplayRow, 10> rows = WeatherDisplayRows(*source_.weather);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int top = kFirstRowTop + static_cast<int>(i) * kRowStep;
    RedFrame(canvas, Rect{.top = top, .left = kRowLeft, .bottom = top + kGlyphSize, .right = kRowLeft + kRowWidth});
    canvas.ForeColour(static_cast<int>(TextColour::Black));
    int h = kRowLeft;
    // Both layouts fill 128 pixels: 8 glyphs of 16, or a 32-pixel direction icon and 6 glyphs.
    std::size_t most = 8;
    if (rows[i].directionIndex) {
      // The remainder is taken before the addition, so index 4 gives icon 20104 and index 16 wraps
      // to 20100.
      canvas.DrawIcon(kDirectionIconBase + *rows[i].directionIndex % 16, Point{h, top}, kGlyphSize);
      h += kGlyphSize;
      most = 6;
    }
    const std::string& text = rows[i].text;
    // A value wider than its field lengthens the text; the limit keeps it inside the frame by
    // dropping the last characters.
    for (std::size_t k = 0; k < text.size() && k < most; ++k) {
      canvas.DrawIcon(WeatherGlyphIcon(text[k]), Point{h + static_cast<int>(k) * kGlyphStep, top}, kGlyphSize);
    }
  }
}

void CWeatherDisplayWindow::DrawWindRose(Canvas& canvas) {
  RedFrame(canvas, kRose);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  // Spokes use 2 pixels per mph, so the rings, 10 pixels apart in radius, mark steps of 5 mph up
  // to 25.
  for (const int diameter : {100, 80, 60, 40, 20}) {
    const int r = diameter / 2;
    canvas.FrameOval(Rect{.top = kRoseCentre.v - r,
                          .left = kRoseCentre.h - r,
                          .bottom = kRoseCentre.v + r,
                          .right = kRoseCentre.h + r});
  }
  canvas.MoveTo(kRose.left, kRoseCentre.v);
  canvas.LineTo(kRose.right, kRoseCentre.v);
  canvas.MoveTo(kRoseCentre.h, kRose.top);
  canvas.LineTo(kRoseCentre.h, kRose.bottom);
  if (source_.chart == nullptr) return;
  // A speed above 25 mph reaches past the rose: its line ends at the frame.
  canvas.ClipRect(kRose);
  // Draws one line from the centre per slot with a speed above zero; calm or negative slots leave
  // no mark. A speed of 12 at 90 degrees ends at (224, 90).
  auto spokes = [&](std::size_t directionWord, std::size_t speedWord, TextColour colour) {
    canvas.ForeColour(static_cast<int>(colour));
    for (const WeatherChartSlot& slot : *source_.chart) {
      if (slot[speedWord] <= 0) continue;
      const Point end = Along(slot[directionWord], 2 * slot[speedWord]);
      canvas.MoveTo(kRoseCentre.h, kRoseCentre.v);
      canvas.LineTo(end.h, end.v);
    }
  };
  // Gusts go first so that the wind lines lie on top; where both share a direction, the cyan
  // beyond the blue end shows how far the gust exceeded the wind.
  spokes(chart_word::kGustDirection, chart_word::kGust, TextColour::Cyan);
  spokes(chart_word::kWindDirection, chart_word::kWindSpeed, TextColour::Blue);
  // Without this, later drawing on the canvas would stay confined to the rose.
  canvas.ClipNone();
}

}  // namespace korvane
