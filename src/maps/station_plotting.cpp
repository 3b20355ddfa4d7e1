/*
 * Draws stations with their symbols, labels, areas, lines, tracks and coverage circles, and builds
 * the texts that describe them. DrawOneStation is the shared core: it filters, projects the
 * position, then draws the symbol or area, the labels and the direction lines. DrawStation,
 * DrawStations, DrawStationsRemembered and StationPicture differ in clipping and in the canvas
 * they hand it; the last two use a PictureCanvas so that their fingerprints can be compared. The
 * core also stores the filter's verdict in firstUse, which FindStationAt reads, so clicks follow
 * the latest drawing pass.
 */
#include "maps/station_plotting.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/shown_units.hpp"
#include "maps/map_palette.hpp"
#include "maps/map_records.hpp"
#include "maps/station_picture.hpp"
#include "maps/symbol_icons.hpp"

namespace korvane {

namespace {

constexpr double kPi = 3.14159265358979323846;
// This is 1 / 57.3, slightly less than kPi / 180, and it serves only the latitude scaling in
// DrawCircleMiles. Replacing it with the exact factor could shift a circle's edge by a pixel.
constexpr double kDegreesToRadiansForCircles = 0.017452006980802792;
constexpr int kMinimumLineStep = 10;
constexpr int kDfLineLength = 400;
constexpr int kAreaOffsetFactor = 240;
constexpr std::size_t kAreaTextStart = 36;  // the 37th character
constexpr std::size_t kAreaTextLength = 7;
constexpr std::size_t kMinimumAreaPositionText = 11;
constexpr int kCircleHalfAxisLimit = 999;
constexpr int kPaletteRed = 3;
constexpr int kPaletteGreen = 5;
constexpr int kPaletteBlue = 6;
constexpr int kPaletteWhite = 7;
constexpr int kPaletteBlack = 0;
constexpr int kHueSteps = 256;
constexpr int kTrackAltitudeSpan = 128000;
constexpr int kMarkerStart = 100;
constexpr int kMarkerStep = 5;
constexpr int kMarkerSmallest = 10;
constexpr int kMarkerPixelLimit = 2000;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// White needs both options; white text without a coloured background falls back to black.
int StationTextColour(const StationDisplayOptions& o) {
  return o.colouredBackground && o.whiteText ? kPaletteWhite : kPaletteBlack;
}

// Text with a halo: four diagonal copies in the contrasting colour, then the
// text itself, unless the window's text background is opaque.
void HaloText(Canvas& canvas, std::string_view text, int h, int v, int colour, const StationDisplayOptions& o) {
  if (!o.opaqueText) {
    canvas.ForeColour(o.whiteText ? kPaletteBlack : kPaletteWhite);
    const int offsets[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& d : offsets) {
      canvas.MoveTo(h + d[0], v + d[1]);
      canvas.DrawText(text);
    }
  }
  canvas.ForeColour(colour);
  canvas.MoveTo(h, v);
  canvas.DrawText(text);
}

void PlainText(Canvas& canvas, std::string_view text, int h, int v, int colour) {
  canvas.ForeColour(colour);
  canvas.MoveTo(h, v);
  canvas.DrawText(text);
}

std::string AgeText(const Station& s, ClockSeconds now) {
  // Hours are not wrapped into days and seconds are dropped: 3,725 seconds give "1:02" and 90,000
  // give "25:00".
  const std::uint32_t age = AgeSeconds(now, s.lastHeard);
  char text[24];
  std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(age / 3600), static_cast<int>((age / 60) % 60));
  return text;
}

// Four pixels of spacing over the font size, but at least 10: size 12 gives 16, size 4 gives 10.
int LineStep(int fontSize) { return std::max(kMinimumLineStep, fontSize + 4); }

// A negative firstColour means the list does not start with a callsign, so the first line is red
// like the rest.
void DrawListBelow(Canvas& canvas, const std::vector<std::string>& list, int h, int v, int step, int firstColour) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    PlainText(canvas, list[i], h, v + static_cast<int>(i) * step, i == 0 && firstColour >= 0 ? firstColour : kPaletteRed);
  }
}

void DrawNormalLabels(Canvas& canvas, const Station& s, Point p, const StationDisplayOptions& o, ClockSeconds now) {
  const int step = LineStep(o.callFontSize);
  // A viewValue of -1 follows the window's setting; another value is the station's own choice and
  // wins. A position outside 1 to 4 draws no callsign, though the age can still appear.
  const int position = s.viewValue == -1 ? o.stationLabelPos : s.viewValue;
  const std::string call = s.callsign.str();
  const int w = canvas.TextWidth(call);
  const int colour = StationTextColour(o);
  std::vector<std::string> below;
  int firstColour = -1;
  switch (position) {
    case 1: HaloText(canvas, call, p.h + 12, p.v + 4, colour, o); break;
    // Subtracting the measured width makes the text end 7 pixels left of the station, however long
    // the call is.
    case 3: HaloText(canvas, call, p.h - w - 7, p.v + 4, colour, o); break;
    case 4: HaloText(canvas, call, p.h - 10, p.v - 10, colour, o); break;
    case 2:
      // The call joins the list below the symbol instead of being drawn here, so the age lands one
      // step under it rather than on top of it.
      below.push_back(call);
      firstColour = colour;
      break;
    default: break;
  }
  if (o.showAge) below.push_back(AgeText(s, now));
  DrawListBelow(canvas, below, p.h - (position == 2 ? 30 : 20), p.v + 17, step, firstColour);
}

void DrawWeatherLabels(Canvas& canvas, const Station& s, Point p, const StationDisplayOptions& o, ClockSeconds now) {
  const int position = s.viewValue == -1 ? o.wxStationLabelPos : s.viewValue;
  const std::string call = s.callsign.str();
  const int colour = StationTextColour(o);
  std::vector<std::string> values;
  std::vector<std::string> below;
  int firstColour = -1;
  switch (position) {
    // Here the call becomes the first entry of the value column, so it is centred together with
    // the readings to the right of the symbol.
    case 1: values.push_back(call); break;
    case 2:
      below.push_back(call);
      firstColour = colour;
      break;
    case 3: HaloText(canvas, call, p.h - 20, p.v + 4, colour, o); break;
    case 4: HaloText(canvas, call, p.h - 10, p.v - 10, colour, o); break;
    default: break;
  }
  char text[48];
  const MetricUnits metric = o.metricUnits ? MetricUnits::Yes : MetricUnits::No;
  if (o.wxTemperature) {
    std::snprintf(text, sizeof text, "%d %s", ShownTemperature(s.temperature, metric), TemperatureUnit(metric));
    values.emplace_back(text);
  }
  if (o.wxWind) {
    std::snprintf(text, sizeof text, "%d / %d %s", ShownSpeed(s.windSpeed, metric), ShownSpeed(s.windGust, metric),
                  SpeedUnit(metric));
    values.emplace_back(text);
  }
  if (o.wxRain) {
    const int rain = s.rain[0];
    if (metric == MetricUnits::Yes) {
      std::snprintf(text, sizeof text, "%s mm", ShownRainText(rain, metric).c_str());
    } else {
      // Rain is held in hundredths of an inch and cut, not rounded, to tenths: 127 gives "1.2 in".
      // The abs keeps a minus sign out of the digit after the point.
      std::snprintf(text, sizeof text, "%d.%1d in", rain / 100, std::abs(rain % 100) / 10);
    }
    values.emplace_back(text);
  }
  if (o.wxPressure) {
    // Integer division drops the tenths: 10132 shows as 1013.
    std::snprintf(text, sizeof text, "%d %s", s.pressure / 10, PressureUnit(metric));
    values.emplace_back(text);
  }
  if (o.wxHumidity) {
    std::snprintf(text, sizeof text, "%d %%", s.humidity);
    values.emplace_back(text);
  }
  if (o.showWxAge) below.push_back(AgeText(s, now));
  const int valueStep = std::max(kMinimumLineStep, o.textSize < 9 ? 12 : o.textSize + 4);
  // Centres the column on the station. With four values and a step of 12 the first baseline is at
  // p.v - 20 and the others follow at p.v - 8, p.v + 4 and p.v + 16.
  const int top = p.v + 4 - valueStep * static_cast<int>(values.size()) / 2;
  for (std::size_t i = 0; i < values.size(); ++i) {
    HaloText(canvas, values[i], p.h + 12, top + static_cast<int>(i) * valueStep, colour, o);
  }
  DrawListBelow(canvas, below, p.h - (position == 2 ? 30 : 20), p.v + 17, LineStep(o.callFontSize), firstColour);
}

// Takes 64-bit ends so that callers can add offsets such as x - 2 * dx without overflow; they are
// saturated to 32 bits just before projection. If either end fails to project, the whole line is
// left out rather than cut short.
void ProjectedLine(Canvas& canvas, const MapView& view, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                   std::int64_t y2) {
  Point a, b;
  if (!MapToPixel(view, SaturateToInt32(x1), SaturateToInt32(y1), a)) return;
  if (!MapToPixel(view, SaturateToInt32(x2), SaturateToInt32(y2), b)) return;
  canvas.MoveTo(a.h, a.v);
  canvas.LineTo(b.h, b.v);
}

// Map y grows southward, so y - dy lies north of the station. What the station marks depends on
// the shape: an oval's centre, the start of a line, or the lower right corner of a triangle or
// rectangle.
void DrawArea(Canvas& canvas, const MapView& view, const Station& s, const AreaShape& area) {
  const std::int64_t x = s.longitude;
  const std::int64_t y = s.latitude;
  const std::int64_t dx = area.dx;
  const std::int64_t dy = area.dy;
  canvas.ForeColourRgb(MapPaletteColour(area.colour));
  auto oval = [&](bool fill) {
    Point a, b;
    if (!MapToPixel(view, SaturateToInt32(x - dx), SaturateToInt32(y - dy), a) ||
        !MapToPixel(view, SaturateToInt32(x + dx), SaturateToInt32(y + dy), b)) {
      return;
    }
    const Rect r{.top = a.v, .left = a.h, .bottom = b.v, .right = b.h};
    if (fill) canvas.PaintOval(r);
    canvas.FrameOval(r);
  };
  switch (area.type) {
    case 0: oval(false); break;
    case 5: oval(true); break;
    case 1:
    case 6: {
      // Type 1 runs to the north-west and type 6 to the north-east.
      const std::int64_t ex = area.type == 1 ? x - dx : x + dx;
      const std::int64_t ey = y - dy;
      if (area.corridorUnits) {
        // The corridor is a parallelogram made by shifting the line by c along x in both
        // directions. Its width is therefore measured east to west, not at right angles to the
        // line.
        const std::int64_t c = *area.corridorUnits;
        ProjectedLine(canvas, view, x + c, y, x - c, y);
        ProjectedLine(canvas, view, x - c, y, ex - c, ey);
        ProjectedLine(canvas, view, ex - c, ey, ex + c, ey);
        ProjectedLine(canvas, view, ex + c, ey, x + c, y);
      } else {
        ProjectedLine(canvas, view, x, y, ex, ey);
      }
      break;
    }
    case 2: ProjectedLine(canvas, view, x, y, x + dx, y + dy); break;
    case 3:
    case 8:
      // The apex is dx west and dy north of the station, and the base runs 2 * dx west from it.
      ProjectedLine(canvas, view, x, y, x - dx, y - dy);
      ProjectedLine(canvas, view, x - dx, y - dy, x - 2 * dx, y);
      ProjectedLine(canvas, view, x - 2 * dx, y, x, y);
      break;
    // Digits 4, 7 and 9 arrive here. All three get the outline, and 9 is filled first.
    default: {
      Point a, b;
      if (!MapToPixel(view, SaturateToInt32(x - dx), SaturateToInt32(y - dy), a) ||
          !MapToPixel(view, s.longitude, s.latitude, b)) {
        break;
      }
      const Rect r{.top = a.v, .left = a.h, .bottom = b.v, .right = b.h};
      if (area.type == 9) canvas.PaintRect(r);
      canvas.FrameRect(r);
      break;
    }
  }
}

void DrawDirectionLines(Canvas& canvas, const MapView& view, const Station& s, Point p) {
  // The speed is used directly as a length in pixels: course 90 at speed 40 draws 40 pixels to the
  // right. A course outside 0 to 360 or a speed of 0 draws nothing.
  if (s.course >= 0 && s.course <= 360 && s.speed > 0) {
    const Point d = DirectionOffset(s.course, s.speed);
    canvas.PenSize(1, 1);
    canvas.ForeColour(kPaletteRed);
    canvas.MoveTo(p.h, p.v);
    canvas.LineTo(p.h + d.h, p.v + d.v);
  }
  if (s.windDirection >= 0 && s.windDirection <= 360 && s.windSpeed > 0) {
    // Two pixels per unit of wind speed, with a thicker pen. The pen goes back to 1 below, because
    // the bearing line that follows does not set its own.
    const Point d = DirectionOffset(s.windDirection, 2.0 * s.windSpeed);
    canvas.PenSize(2, 2);
    canvas.ForeColour(kPaletteBlue);
    canvas.MoveTo(p.h, p.v);
    canvas.LineTo(p.h + d.h, p.v + d.v);
    canvas.PenSize(1, 1);
  }
  if (s.dfBearing >= 0 && s.dfBearing <= 360 && s.dfQuality > 0) {
    const Point d = DirectionOffset(s.dfBearing, kDfLineLength);
    canvas.ForeColour(kPaletteGreen);
    canvas.MoveTo(p.h, p.v);
    canvas.LineTo(p.h + d.h, p.v + d.v);
    if (s.dfTolerance > 0) {
      // The sides of the tolerance wedge are as long as the view is high in map units, so the
      // wedge scales with the zoom, unlike the bearing line, whose length is fixed in pixels.
      const double h = static_cast<double>(view.bottom()) - view.top();
      double a = 90.0 - s.dfBearing;
      if (a < 0) a += 360;
      const double w = s.dfTolerance;
      // The tolerance counts on both sides of the bearing: bearing 90 with tolerance 10 gives a =
      // 0 and corners at +10 and -10 degrees. The sine is subtracted because map y grows
      // southward.
      auto corner = [&](double angle) {
        const double r = angle * kPi / 180.0;
        return std::make_pair(static_cast<std::int64_t>(s.longitude + std::cos(r) * h),
                              static_cast<std::int64_t>(s.latitude - std::sin(r) * h));
      };
      const auto c1 = corner(a + w);
      const auto c2 = corner(a - w);
      canvas.ForeColour(kPaletteRed);
      ProjectedLine(canvas, view, s.longitude, s.latitude, c1.first, c1.second);
      ProjectedLine(canvas, view, c1.first, c1.second, c2.first, c2.second);
      ProjectedLine(canvas, view, c2.first, c2.second, s.longitude, s.latitude);
    }
  }
}

}  // namespace

void SetStationFilter(StationDisplayOptions& o, StationFilter filter) {
  const bool all = filter == StationFilter::All;
  // All switches on every flag, the single filters included; any other choice clears them all and
  // the switch below sets just one. Code that asks about a single filter therefore has to look at
  // allStations too.
  o.allStations = o.movementAlarm = o.flaggedOnly = o.trackedOnly = o.weatherOnly = o.directOnly = all;
  switch (filter) {
    case StationFilter::All: break;
    case StationFilter::Flagged: o.flaggedOnly = true; break;
    case StationFilter::Tracked: o.trackedOnly = true; break;
    case StationFilter::Weather: o.weatherOnly = true; break;
    case StationFilter::Direct: o.directOnly = true; break;
  }
}

// The single filters test allStations first, because SetStationFilter(All) sets their flags as
// well and the menu would otherwise show every item checked.
bool FilterItemChecked(const StationDisplayOptions& o, StationFilter filter) {
  switch (filter) {
    case StationFilter::All: return o.allStations;
    case StationFilter::Flagged: return !o.allStations && o.flaggedOnly;
    case StationFilter::Tracked: return !o.allStations && o.trackedOnly;
    case StationFilter::Weather: return !o.allStations && o.weatherOnly;
    case StationFilter::Direct: return !o.allStations && o.directOnly;
  }
  return false;
}

void ChooseStationFilter(StationDisplayOptions& o, StationFilter filter) {
  // Choosing the item that is already checked turns it off, which means going back to All. All
  // itself cannot be toggled off.
  if (filter != StationFilter::All && FilterItemChecked(o, filter)) {
    SetStationFilter(o, StationFilter::All);
  } else {
    SetStationFilter(o, filter);
  }
}

// The conditions are alternatives: a station passes as soon as one enabled filter matches it.
bool StationPassesFilter(const Station& s, const StationDisplayOptions& o) {
  return o.allStations || (o.movementAlarm && s.movementAlarm != 0) || (o.flaggedOnly && s.flaggedFlag != 0) ||
         (o.trackedOnly && s.trackFlag != 0) || (o.directOnly && s.viewBytes[kDirectMarkByte] != 0) ||
         (o.weatherOnly && (s.weatherTime != 0 || s.stormTime != 0));
}

// Turns compass degrees (0 is north, clockwise) into a pixel offset. The angle becomes 90 -
// degrees, counted anticlockwise from east, and the sine is negated since pixel rows grow
// downward. For 0 degrees and length 100 the result is (0, -100); for 90 degrees it is (100, 0).
Point DirectionOffset(double degrees, double length) {
  double a = 90.0 - degrees;
  if (a < 0) a += 360.0;
  const double r = a * kPi / 180.0;
  return {static_cast<int>(std::trunc(length * std::cos(r))), static_cast<int>(std::trunc(-length * std::sin(r)))};
}

// The seven characters hold the type, two digits for the height, two for the colour (the first may
// be '/', read as 0) and two for the width. From "510/215" come type 5, yy 10, colour 2 and xx 15.
// The offsets grow with the square of the digits, so dy = 100 * 240 = 24000 and dx = 225 * 240 =
// 54000, which is 9 minutes of arc.
std::optional<AreaShape> ParseAreaShape(std::string_view text) {
  // A leading ';' moves the rest of the text one place to the right, so the start moves with it.
  const std::size_t start = kAreaTextStart + (!text.empty() && text[0] == ';' ? 1 : 0);
  if (text.size() < start + kAreaTextLength) return std::nullopt;  // no read past the position text
  const std::string_view areaText = text.substr(start, kAreaTextLength);
  auto colourDigit = [](char c) { return c == '/' ? 0 : c - '0'; };
  // All seven characters are checked before use, so the subtractions of '0' below yield values
  // from 0 to 9.
  if (!IsDigit(areaText[0]) || !IsDigit(areaText[1]) || !IsDigit(areaText[2]) ||
      !(areaText[3] == '/' || IsDigit(areaText[3])) || !IsDigit(areaText[4]) ||
      !IsDigit(areaText[5]) || !IsDigit(areaText[6])) {
    return std::nullopt;
  }
  AreaShape area;
  area.type = areaText[0] - '0';
  const int yy = (areaText[1] - '0') * 10 + (areaText[2] - '0');
  const int xx = (areaText[5] - '0') * 10 + (areaText[6] - '0');
  area.colour = colourDigit(areaText[3]) * 10 + colourDigit(areaText[4]);
  area.dx = xx * xx * kAreaOffsetFactor;
  area.dy = yy * yy * kAreaOffsetFactor;
  const std::size_t open = text.find('{');
  // The corridor width is the number directly after '{', and it counts only if a '}' follows
  // somewhere later. With "{}" there are no digits, corridorUnits stays unset and DrawArea draws a
  // single line.
  if (open != std::string_view::npos && text.find('}', open) != std::string_view::npos) {
    int miles = 0;
    bool any = false;
    for (std::size_t i = open + 1; i < text.size() && IsDigit(text[i]) && miles < 100000; ++i) {
      miles = miles * 10 + (text[i] - '0');
      any = true;
    }
    if (any) area.corridorUnits = miles * kUnitsPerMile;
  }
  return area;
}

namespace {

// With Yes the station sets and clears its own clip. With No the clip is the caller's business,
// which lets a loop over many stations set it once.
enum class ClipEach { No, Yes };

void DrawOneStation(Canvas& canvas, const MapView& view, Station& s, const StationDisplayOptions& o, WithIcon icon,
                    ClockSeconds now, ClipEach clip) {
  const bool shown = StationPassesFilter(s, o);
  // Written before the tests for use, position and visibility, so it records the filter's answer
  // even for a station that is not drawn. This is why the station cannot be const here.
  s.firstUse = shown ? 1 : 0;
  if (!shown || !s.inUse() || !s.hasPosition()) return;
  Point p;
  // A station that does not project, or lands left of or above the canvas, is skipped whole: its
  // label and lines go too, even where they would reach into view.
  if (!MapToPixel(view, s.longitude, s.latitude, p) || p.h < 0 || p.v < 0) return;
  // Saved after the last early return and restored at the end together with a pen size of 1, so
  // one station's colours and pen do not leak into the next.
  const Rgb saved = canvas.foreColour();
  canvas.ForeColour(StationTextColour(o));
  if (clip == ClipEach::Yes) canvas.ClipRect(view.content());
  const Point square{p.h - kSymbolSquare / 2, p.v - kSymbolSquare / 2};
  const std::string_view positionText = s.positionText.view();
  std::optional<AreaShape> area;
  // If the text does not parse as an area, area stays empty and the station gets its ordinary
  // symbol below.
  if (s.symbolCode == 'l' && positionText.size() >= kMinimumAreaPositionText) area = ParseAreaShape(positionText);
  if (area) {
    DrawArea(canvas, view, s, *area);
  } else if (icon == WithIcon::Yes) {
    if (o.icons && o.iconsAvailable) {
      DrawSymbolIcon(canvas, s.symbolTable, s.symbolCode, square);
    } else {
      const char port = s.portCode;
      // Without icons the ring takes its colour from the port; a port that matches neither group
      // keeps the text colour set above.
      if (port == '1' || port == 'H' || port == 'h') canvas.ForeColour(kPaletteRed);
      else if (port == '2' || port == 'V' || port == 'v') canvas.ForeColour(kPaletteBlue);
      // Five nested ovals, each one pixel further in than the last, add up to a thick ring.
      for (int inset = 4; inset <= 8; ++inset) {
        canvas.FrameOval({.top = square.v + inset, .left = square.h + inset, .bottom = square.v + kSymbolSquare - inset,
                          .right = square.h + kSymbolSquare - inset});
      }
    }
  } else {
    canvas.FrameRect({.top = square.v + 4,
                      .left = square.h + 4,
                      .bottom = square.v + kSymbolSquare,
                      .right = square.h + kSymbolSquare});
  }
  if (icon == WithIcon::Yes && o.callSigns && view.labelRangeBase() < kCallsignViewLimitMiles) {
    canvas.TextSize(o.callFontSize < 6 ? 14 : o.callFontSize);
    // The filter part needs !allStations, because the All filter sets weatherOnly too and would
    // otherwise bring up weather labels. A station with no weather report gets the normal labels
    // either way.
    const bool weatherDisplay = o.wxAlwaysDisplayed || (o.weatherOnly && !o.allStations);
    if (weatherDisplay && s.weatherTime != 0) {
      DrawWeatherLabels(canvas, s, p, o, now);
    } else {
      DrawNormalLabels(canvas, s, p, o, now);
    }
  }
  if (o.courseAndSpeed) DrawDirectionLines(canvas, view, s, p);
  canvas.ForeColourRgb(saved);
  canvas.PenSize(1, 1);
  if (clip == ClipEach::Yes) canvas.ClipNone();
}

}  // namespace

void DrawStation(Canvas& canvas, const MapView& view, Station& s, const StationDisplayOptions& o, WithIcon icon,
                 ClockSeconds now) {
  DrawOneStation(canvas, view, s, o, icon, now, ClipEach::Yes);
}

void DrawStations(Canvas& canvas, const MapView& view, StationTable& stations, const StationDisplayOptions& o,
                  ClockSeconds now) {
  // One clip for the whole layer: the same picture as a clip per station.
  canvas.TextSize(o.callFontSize < 6 ? 14 : o.callFontSize);
  canvas.ClipRect(view.content());
  for (int i = 0; stations.ValidIndex(i); ++i) {
    Station& s = stations[i];
    // A free record ends the used part of the table, so the scan stops here instead of skipping
    // it.
    if (s.status == StationStatus::Free) break;
    DrawOneStation(canvas, view, s, o, WithIcon::Yes, now, ClipEach::No);
  }
  canvas.ClipNone();
}

// Draws the layer as DrawStations does and leaves one fingerprint per table index in pictures. The
// vector is sized to the table's capacity, and 0 stands for a station that left no mark.
void DrawStationsRemembered(Canvas& canvas, const MapView& view, StationTable& stations,
                            const StationDisplayOptions& o, ClockSeconds now, std::vector<std::uint64_t>& pictures) {
  pictures.assign(stations.capacity(), 0);
  PictureCanvas picture(canvas, PictureForwarding::DrawToo);
  picture.TextSize(o.callFontSize < 6 ? 14 : o.callFontSize);
  picture.ClipRect(view.content());
  for (int i = 0; stations.ValidIndex(i); ++i) {
    Station& s = stations[i];
    if (s.status == StationStatus::Free) break;
    // Without a restart each fingerprint would also cover the stations drawn before it and could
    // not match one from StationPicture.
    picture.Restart();
    DrawOneStation(picture, view, s, o, WithIcon::Yes, now, ClipEach::No);
    if (picture.drewAnything()) pictures[static_cast<std::size_t>(i)] = picture.fingerprint();
  }
  picture.ClipNone();
}

// Runs the same drawing code as DrawStationsRemembered without putting anything on the canvas, so
// the result can be compared with the stored entry. The two must set up their canvas and options
// alike, or unchanged stations would seem to have changed. With age labels shown the fingerprint
// also changes as the displayed minute does. The station's firstUse is updated here as well.
std::uint64_t StationPicture(Canvas& canvas, const MapView& view, Station& station, const StationDisplayOptions& o,
                             ClockSeconds now) {
  PictureCanvas picture(canvas, PictureForwarding::MeasureOnly);
  picture.TextSize(o.callFontSize < 6 ? 14 : o.callFontSize);
  DrawOneStation(picture, view, station, o, WithIcon::Yes, now, ClipEach::No);
  return picture.drewAnything() ? picture.fingerprint() : 0;
}

// The digits give power (squared), height (10 times a power of two) and gain. For "5132" these are
// 25, 20 and 3, and sqrt(40 * sqrt(3.75)) is about 8.8, cut to 8 miles. A height or gain digit of
// 0 gives radius 0, which DrawCircleMiles does not draw. The fourth character must be a digit but
// does not enter the result.
std::optional<int> CoverageRadiusMiles(std::string_view phg) {
  if (phg.size() < 4 || phg[0] == '0') return std::nullopt;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!IsDigit(phg[i])) return std::nullopt;  // checked before use
  }
  const int power = (phg[0] - '0') * (phg[0] - '0');
  const int heightDigit = phg[1] - '0';
  const double height = heightDigit == 0 ? 0.0 : 10.0 * std::pow(2.0, heightDigit);
  const int gain = phg[2] - '0';
  return static_cast<int>(std::trunc(std::sqrt(2.0 * height * std::sqrt(0.1 * power * 0.5 * gain))));
}

bool DrawCircleMiles(Canvas& canvas, const MapView& view, std::int32_t x, std::int32_t y, int radiusMiles) {
  const std::int64_t a = std::int64_t{radiusMiles} * kUnitsPerMile;
  // The latitude is cut to whole degrees before the cosine, so the shape changes in one-degree
  // steps. At 60 degrees the vertical half-axis is about half the horizontal one.
  const int latitudeDegrees = static_cast<int>(std::fabs(LatitudeFromY(y)));
  const std::int64_t b = static_cast<std::int64_t>(std::trunc(static_cast<double>(a) *
                                                              std::cos(latitudeDegrees * kDegreesToRadiansForCircles)));
  Point centre, corner;
  if (!MapToPixel(view, x, y, centre)) return false;
  if (!MapToPixel(view, SaturateToInt32(x + a), SaturateToInt32(y + b), corner)) return false;
  const int ha = corner.h - centre.h;
  const int hb = corner.v - centre.v;
  // A circle smaller than one pixel or larger than 999 on either half-axis is refused, and the
  // caller sees false with nothing drawn.
  if (ha < 1 || ha > kCircleHalfAxisLimit || hb < 1 || hb > kCircleHalfAxisLimit) return false;
  canvas.FrameOval({.top = centre.v - hb, .left = centre.h - ha, .bottom = centre.v + hb, .right = centre.h + ha});
  return true;
}

void DrawCoverageCircles(Canvas& canvas, const MapView& view, const StationTable& stations,
                         const StationDisplayOptions& o) {
  canvas.ForeColour(kPaletteRed);
  for (const Station& s : stations) {
    if (!s.inUse()) continue;
    // Weather and movement alarm are not consulted, unlike in StationPassesFilter, so choosing the
    // weather filter through SetStationFilter shows no circles.
    const bool passes = o.allStations || (o.directOnly && s.viewBytes[kDirectMarkByte] != 0) ||
                        (o.flaggedOnly && s.flaggedFlag != 0) || (o.trackedOnly && s.trackFlag != 0);
    if (!passes) continue;
    const auto radius = CoverageRadiusMiles(s.phg.view());
    if (radius) DrawCircleMiles(canvas, view, s.longitude, s.latitude, *radius);
  }
  canvas.ForeColour(kPaletteBlack);
}

// Walks the colour wheel from red through yellow, green, cyan, blue and magenta back towards red.
// Index 64 gives h = 1.5, so sector 1 with f = 0.5 and the colour {127, 255, 0}. Indexes outside 0
// to 255 are clamped; the last step is {255, 0, 5}, so both ends look almost the same red.
Rgb HueRamp(int index) {
  const int i = std::clamp(index, 0, kHueSteps - 1);
  const double h = i * 6.0 / kHueSteps;
  const int sector = static_cast<int>(h);
  const double f = h - sector;
  const auto up = static_cast<std::uint8_t>(255 * f);
  const auto down = static_cast<std::uint8_t>(255 * (1 - f));
  switch (sector) {
    case 0: return {255, up, 0};
    case 1: return {down, 255, 0};
    case 2: return {0, 255, up};
    case 3: return {0, down, 255};
    case 4: return {up, 0, 255};
    default: return {255, 0, down};
  }
}

void DrawTrackSegment(Canvas& canvas, const MapView& view, const Station& s, std::size_t i) {
  const auto& track = s.buffers.track;
  // The smaller of the recorded count and the array size bounds the index, so a count larger than
  // the buffer cannot lead past its end.
  const std::size_t count = std::min<std::size_t>(s.trackCount, track.size());
  if (i + 1 >= count) return;
  const TrackPoint& a = track[i];
  const TrackPoint& b = track[i + 1];
  canvas.PenSize(2, 2);
  if (s.trackColour != 0) {
    canvas.ForeColourRgb(MapPaletteColour(s.trackColour));
  } else {
    // A track without a colour of its own is coloured by the altitude at the segment's far end:
    // 32,000 gives index 64, and from 128,000 upward HueRamp clamps to its last step.
    canvas.ForeColourRgb(HueRamp(static_cast<int>(std::trunc(256.0 * b.altitude / kTrackAltitudeSpan))));
  }
  ProjectedLine(canvas, view, a.longitude, a.latitude, b.longitude, b.latitude);
  canvas.PenSize(1, 1);
}

void DrawTrack(Canvas& canvas, const MapView& view, const Station& s) {
  const auto& track = s.buffers.track;
  const std::size_t count = std::min<std::size_t>(s.trackCount, track.size());
  std::int32_t highest = 0;
  std::size_t highestAt = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 1 < count) DrawTrackSegment(canvas, view, s, i);
    // The comparison is strict, so the first of several equal peaks is marked. Starting from 0
    // means that a track with no positive altitude has no peak.
    if (track[i].altitude > highest) {
      highest = track[i].altitude;
      highestAt = i;
    }
  }
  if (s.symbolCode == 'O' && highest > 0 && count > 0) {
    Point p;
    if (MapToPixel(view, track[highestAt].longitude, track[highestAt].latitude, p)) {
      DrawBalloonPeak(canvas, {p.h - kSymbolSquare / 2, p.v - kSymbolSquare / 2});
    }
  }
  canvas.ForeColour(kPaletteBlack);
}

// Degrees, minutes and seconds are cut, not rounded, and the sign shows only as the letter:
// -118.25 with 'E' and 'W' reads 118 15' 00"W. Zero counts as positive.
std::string LatLonText(const char* label, double degrees, char positive, char negative) {
  const double a = std::fabs(degrees);
  const long d = static_cast<long>(a);
  const double minutes = (a - static_cast<double>(d)) * 60;
  const long m = static_cast<long>(minutes);
  const long sec = static_cast<long>((minutes - static_cast<double>(m)) * 60);
  char t[48];
  std::snprintf(t, sizeof t, "%s %3ld %02ld' %02ld\"%c ", label, d, m, sec, degrees >= 0 ? positive : negative);
  return t;
}

namespace {

// Units are hundredths of an arc-second from the equator or Greenwich.
std::string UnitsText(const char* label, std::int64_t units, char positive, char negative) {
  // Whole-number arithmetic avoids the rounding of a conversion through degrees. For 12,258,000
  // units there are 122,580 seconds, which read 34 03' 00".
  const std::int64_t whole = (units < 0 ? -units : units) / 100;  // whole seconds
  char t[48];
  std::snprintf(t, sizeof t, "%s %3ld %02ld' %02ld\"%c ", label, static_cast<long>(whole / 3600),
                static_cast<long>(whole / 60 % 60), static_cast<long>(whole % 60), units >= 0 ? positive : negative);
  return t;
}

}  // namespace

std::string LatitudeTextOfY(const char* label, std::int32_t y) {
  // 32,400,000 units are 90 degrees, so y is 0 at the north pole and grows southward. The 64-bit
  // constant keeps the subtraction from overflowing for extreme y.
  return UnitsText(label, std::int64_t{32'400'000} - y, 'N', 'S');
}

std::string LongitudeTextOfX(const char* label, std::int32_t x) {
  // 64,800,000 units are 180 degrees, so x is 0 at 180 degrees west and grows eastward.
  return UnitsText(label, std::int64_t{x} - 64'800'000, 'E', 'W');
}

// Each text has a fixed row. Row 0 is left empty for the caller, and rows 3 and 4 stay empty when
// their values are zero, so the other rows do not move up.
std::array<std::string, 6> TrackPointDetails(const TrackPoint& p, InternalPoint own) {
  std::array<std::string, 6> lines;
  char text[64];
  lines[1] = LatLonText("Lat", LatitudeFromY(p.latitude), 'N', 'S');
  lines[2] = LatLonText("Lon", LongitudeFromX(p.longitude), 'E', 'W');
  if (p.altitude != 0) {
    std::snprintf(text, sizeof text, "Altitude %ld", static_cast<long>(p.altitude));
    lines[3] = text;
  }
  if (p.course != 0 || p.speed != 0) {
    std::snprintf(text, sizeof text, "Cse %3d Spd %3d", p.course, p.speed);
    lines[4] = text;
  }
  const Distance d = DistanceMiles(own.x, own.y, p.longitude, p.latitude);
  std::snprintf(text, sizeof text, "Dist: %ld mi  %3d", static_cast<long>(d.miles), 0);
  lines[5] = text;
  return lines;
}

std::string BalloonPeakText(const Station& s) {
  if (s.symbolCode != 'O') return {};
  std::int32_t highest = 0;
  const std::size_t count = std::min<std::size_t>(s.trackCount, s.buffers.track.size());
  // Uses the same starting value and bounds as DrawTrack, so the text gives the altitude of the
  // point that is marked on the map.
  for (std::size_t i = 0; i < count; ++i) highest = std::max(highest, s.buffers.track[i].altitude);
  if (highest <= 0) return {};
  char text[48];
  std::snprintf(text, sizeof text, "Max Altitude %ld ft", static_cast<long>(highest));
  return text;
}

// Starts just after the selected station and wraps round to it last, so repeated clicks step
// through symbols that overlap. With five stations and 3 selected the order is 4, 0, 1, 2, 3;
// without a valid selection it starts at 0.
int FindStationAt(const StationTable& stations, const MapView& view, Point click, int selected) {
  const int n = static_cast<int>(stations.usedCount());
  if (n == 0) return -1;
  const int start = selected >= 0 && selected < n ? selected : -1;
  for (int k = 1; k <= n; ++k) {
    const int i = (start + k) % n;
    const Station& s = stations[i];
    // firstUse is 0 when the last drawing pass filtered the station out, and a hidden station must
    // not catch clicks.
    if (!s.inUse() || s.firstUse == 0) continue;
    Point p;
    if (!MapToPixel(view, s.longitude, s.latitude, p)) continue;
    const Rect square{.top = p.v - kSymbolSquare / 2,
                      .left = p.h - kSymbolSquare / 2,
                      .bottom = p.v + kSymbolSquare / 2,
                      .right = p.h + kSymbolSquare / 2};
    if (square.Contains(click)) return i;
  }
  return -1;
}

std::array<std::string, 6> StationDetails(const Station& s) {
  std::array<std::string, 6> lines;
  char text[200];
  if (s.badgeCode == 25) {
    std::snprintf(text, sizeof text, "%-11s   %s", s.callsign.c_str(), s.idText.c_str());
  } else {
    std::snprintf(text, sizeof text, "%s Packets %ld", s.callsign.c_str(), static_cast<long>(s.packetsHeard));
  }
  lines[0] = text;
  if (s.longitude != 0 && s.latitude != 0) {
    lines[1] = LatLonText("Lat", LatitudeFromY(s.latitude), 'N', 'S');
    lines[2] = LatLonText("Lon", LongitudeFromX(s.longitude), 'E', 'W');
  }
  if (s.altitude != 0) {
    std::snprintf(text, sizeof text, "Altitude %ld", static_cast<long>(s.altitude));
    lines[3] = text;
  }
  // Later blocks overwrite earlier rows: here the frequency replaces the altitude in row 3 and the
  // status text takes row 5, which the track's point count below replaces in turn.
  if (s.badgeCode == 20) {
    std::snprintf(text, sizeof text, "Freq %s", s.positionText.c_str());
    lines[3] = text;
    lines[5] = s.statusText.str();
  } else if (s.speed != 0) {
    std::snprintf(text, sizeof text, "Cse %d Speed %d", s.course, s.speed);
    lines[4] = text;
  }
  if (s.buffers.hasTrack() && s.trackCount > 0) {
    std::snprintf(text, sizeof text, "Track Pts %d", s.trackCount);
    lines[5] = text;
  }
  return lines;
}

std::optional<InternalPoint> DeadReckonedPosition(Station& s, ClockSeconds now) {
  if (s.badgeCode < 0 || s.speed < 1) return std::nullopt;
  // Speed is taken as miles per hour and cut to whole feet per second; the distance is then cut to
  // whole miles. At 60 that is 88 feet per second, so ten minutes give 52,800 feet or 10 miles,
  // and the reckoned position stays put for the first minute.
  const std::int64_t feetPerSecond = static_cast<std::int64_t>(std::trunc(s.speed * 5280.0 / 3600.0));
  const std::int64_t miles = feetPerSecond * AgeSeconds(now, s.lastHeard) / 5280;
  double a = 90.0 - s.course;
  if (a < 0) a += 360;
  const double r = a * kPi / 180.0;
  const std::int64_t dx = static_cast<std::int64_t>(std::trunc(static_cast<double>(miles) * kUnitsPerMile * std::cos(r)));
  const std::int64_t dy = static_cast<std::int64_t>(std::trunc(static_cast<double>(miles) * kUnitsPerMile * std::sin(r)));
  // deadReckoning: [0] x, [1] y (the reckoned position), [2] x, [3] y (its base).
  if (s.deadReckoning[2] == 0 && s.deadReckoning[3] == 0) {
    // The base is taken only while both values are 0. Later calls reckon from the same base with
    // the full age, so repeated calls do not add their distances up.
    s.deadReckoning[2] = s.longitude;
    s.deadReckoning[3] = s.latitude;
  }
  const InternalPoint p{SaturateToInt32(s.deadReckoning[2] + dx), SaturateToInt32(s.deadReckoning[3] - dy)};
  s.deadReckoning[0] = p.x;
  s.deadReckoning[1] = p.y;
  return p;
}

void DrawMarker(Canvas& canvas, Point pixel, int cycles, int colour, std::string_view text,
                const std::function<void()>& hold) {
  // Leaves before anything is changed, so a marker outside the limits needs no state restored.
  if (pixel.h < 0 || pixel.v < 0 || pixel.h >= kMarkerPixelLimit || pixel.v >= kMarkerPixelLimit) return;
  const Rgb saved = canvas.foreColour();
  canvas.ForeColour(colour);
  canvas.PaintRect({.top = pixel.v, .left = pixel.h, .bottom = pixel.v + 4, .right = pixel.h + 4});
  canvas.PenSize(2, 2);
  canvas.SetPenMode(PenMode::Invert);
  for (int n = 0; n < cycles; ++n) {
    // The rings shrink from 100 pixels across to 20 in steps of 10, nine per cycle; a size of 10
    // already fails the test.
    for (int half = kMarkerStart / 2; 2 * half > kMarkerSmallest; half -= kMarkerStep) {
      const Rect r{.top = pixel.v - half, .left = pixel.h - half, .bottom = pixel.v + half, .right = pixel.h + half};
      // In Invert mode drawing the same oval a second time puts the pixels back. The hold between
      // the two calls is what keeps the ring visible, and both ovals must use the same rectangle
      // and pen or traces would remain.
      canvas.FrameOval(r);
      if (hold) hold();
      canvas.FrameOval(r);
    }
  }
  // Back to Copy before the text, so the label is drawn normally. What stays on the canvas is the
  // small square and the text.
  canvas.SetPenMode(PenMode::Copy);
  canvas.PenSize(1, 1);
  if (!text.empty()) {
    canvas.ForeColour(kPaletteBlack);
    canvas.MoveTo(pixel.h + 10, pixel.v + 4);
    canvas.DrawText(text);
  }
  canvas.ForeColourRgb(saved);
}

}  // namespace korvane
