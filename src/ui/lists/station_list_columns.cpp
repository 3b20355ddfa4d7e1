/*
 * Turns a station record into what a list column shows, and decides which of two records sorts
 * first. StationCellText picks a text by cell kind and leaves it empty where the station lacks the
 * value. DrawStationCell paints the cells that need an icon, a chart or stacked rows itself and
 * takes the text of the others from StationCellText. For sorting, EffectiveSortKey first settles a
 * key whose meaning depends on the weather-only mode, and StationOrderedBefore then compares two
 * records by the settled key. Records are only read; drawing leaves its pen position and colour on
 * the canvas.
 */
#include "ui/lists/station_list_columns.hpp"

#include <algorithm>

#include "core/coordinates.hpp"
#include "core/mic_e.hpp"
#include "ui/program_icons.hpp"
#include "core/shelter_report.hpp"
#include "core/station_table.hpp"
#include "maps/symbol_icons.hpp"

namespace korvane {

namespace {

using C = StationCell;
using K = StationSortKey;

// An unset character field holds zero. Showing it as a blank keeps the later characters of a
// fixed-width text in their places and keeps a zero byte out of the text.
char Shown(char c) { return c == 0 ? ' ' : c; }

// The flag string "CAATOFPWDG", blanks where unset.
std::string FlagText(const Station& s, const StationCellContext& context) {
  // Each flag owns one fixed position, so the text stays ten characters long whichever flags are
  // set and lines up under its heading.
  std::string flags(10, ' ');
  flags[0] = Shown(s.symbolCode);
  flags[1] = Shown(s.symbolTable);
  flags[2] = Shown(s.movementAlarm);
  flags[3] = Shown(s.trackFlag);
  flags[4] = Shown(s.objectState);
  flags[5] = Shown(s.flaggedFlag);
  flags[6] = PendingCountCharacter(s.messagesPending);
  flags[7] = s.warningFlag != 0 ? 'W' : ' ';
  flags[8] = s.dangerFlag != 0 ? 'D' : ' ';
  // The target is recognised by address, so the caller must pass the very record that
  // navigationTarget points to; a copy of it would not get its G.
  flags[9] = context.navigationTarget == &s ? 'G' : ' ';
  return flags;
}

// State and county take two and three characters whatever they hold, so the city starts at offset
// 7 on each line, even when both codes are blank.
std::string PlaceText(const Station& s) {
  return ListText("%c%c %c%c%c %s", Shown(s.state.at(0)), Shown(s.state.at(1)), Shown(s.county.at(0)),
              Shown(s.county.at(1)), Shown(s.county.at(2)), s.city.c_str());
}

// Distance in miles straight from the first track point to the last, not along the path, so a
// station that returns to its start gives about 0. Fewer than two points give 0.
std::int32_t TrackDelta(const Station& s) {
  const auto& track = s.buffers.track;
  // The count is capped at the buffer's size, so the index of the last point stays inside the
  // buffer even if trackCount is larger.
  const std::size_t count = std::min<std::size_t>(s.trackCount, track.size());
  if (count < 2) return 0;
  const TrackPoint& first = track[0];
  const TrackPoint& last = track[count - 1];
  return DistanceMiles(first.longitude, first.latitude, last.longitude, last.latitude).miles;
}

// Shelter value k (0 .. 8); empty without shelter data.
std::string ShelterValueText(const Station& s, std::size_t k) {
  // The length is checked before the data is decoded; a missing or short report gives an empty
  // cell instead of a read past its end.
  if (s.buffers.shelterData.size() < kShelterDataBytes) return {};
  return ListText("%d", ReadShelterData(s.buffers.shelterData)[k]);
}

// The cells that show a weather report's values, empty while the station
// has no weather time.
bool ShowsWeatherValue(StationCell cell) {
  switch (cell) {
    case C::Temperature:
    case C::RainHour:
    case C::Rain24:
    case C::Humidity:
    case C::WeatherPressure:
    case C::WindSpeed:
    case C::WindGust:
    case C::WindDirection:
    case C::WeatherAlarms:
    case C::WeatherStationType: return true;
    default: return false;
  }
}

// One text row of a stacked cell.
void DrawTextRow(Canvas& canvas, const StationCellBox& box, int row, std::string_view text) {
  // Row 0 sits on the box's baseline and each further row lies rowStep below it; the text starts 2
  // pixels in from the cell's left edge.
  canvas.MoveTo(box.left + 2, box.baseline + row * box.rowStep);
  canvas.DrawText(text);
}

// The 24 hourly counts as bars from midnight, in a 120 x 50 frame.
void DrawHourlyCounts(Canvas& canvas, const Station& s, const StationCellBox& box) {
  const int left = box.left + 2;
  // The frame runs from 2 to 52 pixels below the top of the band, which fits the 55-pixel stacked
  // line.
  const int bottom = box.band.top + 52;
  canvas.FrameRect(Rect{.top = bottom - 50, .left = left, .bottom = bottom, .right = left + 120});
  for (std::size_t hour = 0; hour < kHoursPerDay; ++hour) {
    // One pixel stands for two packets, capped at the frame's 50: a count of 37 gives 18 pixels,
    // 100 or more fills the frame, and 0 or 1 draws no bar.
    const int height = std::min<int>(s.hourlyCounts[hour] / 2, 50);
    if (height <= 0) continue;
    // Bars are 4 pixels wide on a 5-pixel step, so 24 hours fill the 120-pixel frame; hour 23
    // covers 115 to 119.
    const int x = left + static_cast<int>(hour) * 5;
    canvas.PaintRect(Rect{.top = bottom - height, .left = x, .bottom = bottom, .right = x + 4});
  }
}

// Negative when a orders first, positive when b does, 0 when equal.
int Compare(std::string_view a, std::string_view b) { return a.compare(b); }
// Puts the larger value first. It compares rather than subtracts, so extreme or unsigned values
// cannot overflow and turn the order round.
template <typename T>
int Most(T a, T b) {
  return a > b ? -1 : (a < b ? 1 : 0);
}
template <typename T>
int Least(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Compares by one key alone and leaves ties to the caller. The callsign keys return 0 here because
// StationOrderedBefore settles ties by callsign anyway.
int CompareBy(const Station& a, const Station& b, StationSortKey key) {
  switch (key) {
    case K::None:
    case K::Callsign:
    case K::CallsignOrPlace: return 0;
    case K::Symbol: {
      // Plain char may be signed; the casts keep codes above 127 after the ASCII ones on any
      // platform.
      const int c = Least(static_cast<unsigned char>(a.symbolCode), static_cast<unsigned char>(b.symbolCode));
      return c != 0 ? c : Least(static_cast<unsigned char>(a.symbolTable), static_cast<unsigned char>(b.symbolTable));
    }
    case K::StatusText: return Compare(a.statusText, b.statusText);
    case K::IdText: return Compare(a.idText, b.idText);
    case K::StateCountyCity: {
      int c = Compare(a.state, b.state);
      if (c == 0) c = Compare(a.county, b.county);
      if (c == 0) c = Compare(a.city, b.city);
      return c;
    }
    case K::WeatherTypeText: return Compare(a.weatherStationType, b.weatherStationType);
    case K::PacketsMost: return Most(a.packetsHeard, b.packetsHeard);
    case K::MessagesMost: return Most(a.messagesHeard, b.messagesHeard);
    case K::LastHeardNewest: return Most(a.lastHeard, b.lastHeard);
    case K::WeatherTimeNewest: return Most(a.weatherTime, b.weatherTime);
    case K::LatitudeLeast: return Least(a.latitude, b.latitude);
    case K::LongitudeLeast: return Least(a.longitude, b.longitude);
    case K::AltitudeMost: return Most(a.altitude, b.altitude);
    case K::AltitudeLeast: return Least(a.altitude, b.altitude);
    case K::Distance: {
      // Stations without a position go after all those with one, whatever distance their record
      // holds.
      if (a.hasPosition() != b.hasPosition()) return a.hasPosition() ? -1 : 1;
      return Least(a.distance, b.distance);
    }
    case K::AmbiguityLeast: return Least(a.ambiguity, b.ambiguity);
    case K::TrackCountMost: return Most(a.trackCount, b.trackCount);
    case K::CourseLeast: return Least(a.course, b.course);
    case K::SpeedLeast: return Least(a.speed, b.speed);
    case K::TrackDistanceMost: return Most(a.trackDistance, b.trackDistance);
    case K::TrackColourLeast: return Least(a.trackColour, b.trackColour);
    case K::TemperatureMost: return Most(a.temperature, b.temperature);
    case K::RainHourMost: return Most(a.rain[0], b.rain[0]);
    case K::Rain24Most: return Most(a.rain[1], b.rain[1]);
    case K::HumidityMost: return Most(a.humidity, b.humidity);
    case K::PressureMost: return Most(a.pressure, b.pressure);
    case K::WindSpeedMost: return Most(a.windSpeed, b.windSpeed);
    case K::WindGustMost: return Most(a.windGust, b.windGust);
    case K::WindDirectionMost: return Most(a.windDirection, b.windDirection);
    case K::WeatherAlarmsLeast: return Least(a.weatherAlarmCount, b.weatherAlarmCount);
    case K::VersionMost: return Most(a.version, b.version);
    case K::PlatformMost: return Most(a.platformCode, b.platformCode);
  }
  return 0;
}

}  // namespace

std::string StationCellText(StationCell cell, const Station& s, const StationCellContext& context) {
  // Without a weather time the stored weather numbers mean nothing, so these cells stay empty
  // rather than show a 0. AlarmCount is not among them and shows its count regardless.
  if (ShowsWeatherValue(cell) && s.weatherTime == 0) return {};
  const bool pos = s.hasPosition();
  switch (cell) {
    case C::Symbol:
    case C::Blank:
    case C::HourlyCounts: return {};
    case C::Call:
    // The text form of this cell is the callsign alone; state, county and city appear only when it
    // is drawn.
    case C::HeardPlace: return s.callsign.str();
    case C::WeatherCall:
      return context.weatherOnlyMode ? ListText("%s-%s", s.state.c_str(), s.county.c_str()) : s.callsign.str();
    case C::Flags: return FlagText(s, context);
    case C::Packets: return ListText("%4ld", static_cast<long>(s.packetsHeard));
    case C::Messages: return ListText("%4d", s.messagesHeard);
    case C::LastHeard: return ListTimeText(s.lastHeard);
    case C::Status: return s.statusText.str();
    case C::IdText: return s.idText.str();
    case C::Place: return PlaceText(s);
    case C::GridSquare: return pos ? ListGridSquareText(s.longitude, s.latitude) : "";
    case C::Latitude: return pos ? ShownLatitudeText(s.latitude) : "";
    case C::Longitude: return pos ? ShownLongitudeText(s.longitude) : "";
    case C::Utm: return pos ? ListUtmText(s.longitude, s.latitude) : "";
    case C::Altitude: return ListText("%5ld", static_cast<long>(s.altitude));
    case C::Distance:
      // A distance needs both ends, so it stays empty until our own position and the station's are
      // known.
      if (!context.ownPositionKnown || !s.hasPosition()) return {};
      return ListText("%ld", static_cast<long>(ShownDistance(s.distance, context.metric)));
    case C::Phg: return s.phg.size() == 4 ? s.phg.str() : "";
    case C::Ambiguity: return s.ambiguity > 0 ? ListText("%2d", s.ambiguity) : "";
    case C::HeardTexts: return s.positionText.str();
    case C::TrackCount: return ListText("%4d", s.trackCount);
    case C::Course: return ListText("%3d", s.course);
    case C::Speed: return ListText("%3d", s.speed);
    case C::TrackDistance: return ListText("%7ld", static_cast<long>(s.trackDistance));
    case C::TrackDelta: return ListText("%7ld", static_cast<long>(TrackDelta(s)));
    case C::TrackColour: return TrackColourName(s.trackColour);
    case C::MovementAlarm: return s.movementAlarm != 0 ? std::string(1, s.movementAlarm) : "";
    // The Mic-E message, then the status text (the raw field is binary).
    case C::MicEStatus: return std::string(MicEStatusName(s.micEStatus)) + " " + s.statusText.str();
    case C::WeatherTime: return ListDayTimeText(s.weatherTime);
    case C::Temperature:
      return ListText("%4d %c", ShownTemperature(s.temperature, context.metric), Shown(s.temperatureTrend));
    case C::RainHour: return ListText("%5s", ShownRainText(s.rain[0], context.metric).c_str());
    case C::Rain24: return ListText("%5s", ShownRainText(s.rain[1], context.metric).c_str());
    case C::Humidity: return ListText("%4d", s.humidity);
    // Pressure is stored in tenths and the division drops the last digit: 10138 shows as 1013,
    // followed by the trend character.
    case C::WeatherPressure: return ListText("%4d %c", s.pressure / 10, Shown(s.pressureTrend));
    case C::WindSpeed: return ListText("%4d", ShownSpeed(s.windSpeed, context.metric));
    case C::WindGust: return ListText("%4d", ShownSpeed(s.windGust, context.metric));
    case C::WindDirection: return ListText("%4d", s.windDirection);
    case C::WeatherAlarms:
    case C::AlarmCount: return ListText("%4d", s.weatherAlarmCount);
    case C::WeatherStationType: return s.weatherStationType.str();
    // Version 0 counts as unknown and shows nothing; 7 shows as 007.
    case C::Version: return s.version != 0 ? ListText("%03d", s.version) : "";
    case C::Platform: return std::string(PlatformName(s.softwareCode));
    case C::DfBearing: return ListText("%03d", s.dfBearing);
    case C::DfQuality: return ListText("%3d", s.dfQuality);
    case C::DfTolerance: return ListText("%3d", s.dfTolerance);
    case C::ShelterTime: return ListDayTimeText(s.shelterTime);
    case C::ShelterValue1: return ShelterValueText(s, 0);
    case C::ShelterValue2: return ShelterValueText(s, 1);
    case C::ShelterValue3: return ShelterValueText(s, 2);
    case C::ShelterValue4: return ShelterValueText(s, 3);
    case C::ShelterValue5: return ShelterValueText(s, 4);
    case C::ShelterValue6: return ShelterValueText(s, 5);
    case C::ShelterValue7: return ShelterValueText(s, 6);
    case C::ShelterValue8: return ShelterValueText(s, 7);
    case C::ShelterValue9: return ShelterValueText(s, 8);
    case C::StormTime: return ListDayTimeText(s.stormTime);
    case C::StormType: return ListText("%d", s.stormType);
    case C::StormWind: return ListText("%4d", s.stormWind);
    case C::StormGust: return ListText("%4d", s.stormGust);
    case C::StormPressure: return ListText("%4d", s.pressure / 10);
    case C::RadiusTropical: return ListText("%4d", s.stormRadii[0]);
    case C::RadiusGale: return ListText("%4d", s.stormRadii[1]);
    case C::RadiusHurricane: return ListText("%4d", s.stormRadii[2]);
    case C::StormText: return s.stormText.str();
  }
  // Reached by a cell value that has no case above; a new cell kind stays empty until it gets one.
  return {};
}

// The cells handled in the switch return from it; the others break out and are drawn as one row of
// their StationCellText. A cell that needs more than one row or colour must therefore have its own
// case here.
void DrawStationCell(Canvas& canvas, StationCell cell, const Station& s, const StationCellBox& box,
                     const StationCellContext& context) {
  switch (cell) {
    case C::Symbol:
      // The symbol (with its overlay) as the maps draw it, then the badge.
      DrawSymbolIcon(canvas, s.symbolTable, s.symbolCode, Point{box.left, box.band.top});
      canvas.ForeColour(static_cast<int>(TextColour::Black));
      // The badge starts 18 pixels right of the symbol's left edge; code 0 means no badge.
      if (s.badgeCode > 0) canvas.DrawIcon(BadgeIcon(s.badgeCode), Point{box.left + 18, box.band.top}, 16);
      return;
    case C::HeardPlace:
      DrawTextRow(canvas, box, 0, ListText("%s-%s", s.state.c_str(), s.county.c_str()));
      DrawTextRow(canvas, box, 1, s.city.view());
      DrawTextRow(canvas, box, 2, s.callsign.view());
      return;
    case C::HourlyCounts: DrawHourlyCounts(canvas, s, box); return;
    case C::HeardTexts:
      canvas.ForeColour(static_cast<int>(TextColour::Black));
      DrawTextRow(canvas, box, 0, s.positionText.view());
      DrawTextRow(canvas, box, 1, s.statusText.view());
      canvas.ForeColour(static_cast<int>(TextColour::Red));
      DrawTextRow(canvas, box, 2, s.idText.view());
      canvas.ForeColour(static_cast<int>(TextColour::Blue));
      DrawTextRow(canvas, box, 3, s.beaconText.view());
      // The foreground colour stays set on the canvas, so it goes back to black or the cells drawn
      // next would come out blue.
      canvas.ForeColour(static_cast<int>(TextColour::Black));
      return;
    default: break;
  }
  const std::string text = StationCellText(cell, s, context);
  if (text.empty()) return;
  canvas.MoveTo(box.left + 2, box.baseline);
  canvas.DrawText(text);
}

// Call this before sorting. CompareBy treats an unresolved CallsignOrPlace as a tie, so the list
// would be ordered by callsign even in weather-only mode.
StationSortKey EffectiveSortKey(StationSortKey key, const StationCellContext& context) {
  if (key == K::CallsignOrPlace) return context.weatherOnlyMode ? K::StateCountyCity : K::Callsign;
  return key;
}

// A strict ordering, as the standard sort needs: two records equal in both key and callsign give
// false either way round. The callsign tie-break also keeps stations with equal values in a steady
// order from one rebuild to the next.
bool StationOrderedBefore(const Station& a, const Station& b, StationSortKey key) {
  const int c = CompareBy(a, b, key);
  if (c != 0) return c < 0;
  return a.callsign.view() < b.callsign.view();
}

}  // namespace korvane
