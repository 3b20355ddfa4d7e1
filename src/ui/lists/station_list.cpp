#include "ui/lists/station_list.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/coordinates.hpp"
#include "core/mic_e.hpp"
#include "core/shelter_report.hpp"
#include "maps/symbol_icons.hpp"
#include "ui/lists/list_window.hpp"
#include "ui/lists/station_info.hpp"
#include "ui/lists/station_list_window.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

using K = StationSortKey;

std::string Text(const char* format, auto... values) {
  char text[160];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

char Shown(char c) { return c == 0 ? ' ' : c; }

int Compare(std::string_view a, std::string_view b) { return a.compare(b); }

// Negative when a orders first, positive when b does, 0 when equal.
template <typename T>
int Most(T a, T b) {
  return a > b ? -1 : (a < b ? 1 : 0);
}
template <typename T>
int Least(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareBy(const Station& a, const Station& b, StationSortKey key) {
  switch (key) {
    case K::None:
    case K::Callsign: return 0;
    case K::Symbol: {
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

std::vector<StationListMember> BuildMembers() {
  return {
      {kSubStationList, "Station List", 8206, "Stations.LOG",
       {{"Type", 53, K::Symbol}, {"Call", 75, K::Callsign}, {"CAATOFPWDG", 65, K::Symbol},
        {"Pkts", 40, K::PacketsMost}, {"Time", 45, K::LastHeardNewest}, {"Status-String", 120, K::StatusText},
        {"", 120, K::None}}},
      {kSubPositionList, "Position List", 8207, nullptr,
       {{"Type", 58, K::Symbol}, {"Call", 60, K::Callsign}, {"Time", 45, K::LastHeardNewest},
        {"ST Cou City", 100, K::StateCountyCity}, {"Grid Sq", 55, K::None}, {"Latitude", 90, K::LatitudeLeast},
        {"Longitude", 90, K::LongitudeLeast}, {"Alt", 45, K::AltitudeMost}, {"Dist", 40, K::Distance},
        {"PHG", 40, K::None}, {"UTM Zone East North", 110, K::None}, {"Ambiguity", 90, K::AmbiguityLeast},
        {"", 90, K::None}}},
      {kSubWhenHeardList, "When Heard List", 8210, nullptr,
       {{"Type", 88, K::Symbol}, {"Call", 65, K::Callsign}, {"Pkts", 40, K::PacketsMost},
        {"Msgs", 40, K::MessagesMost}, {"Time", 130, K::LastHeardNewest},
        {"Posit/Status/ID-String/Beacon", 200, K::None}}},
      {kSubTrackList, "Track List", 8213, nullptr,
       {{"Type", 98, K::Symbol}, {"Call", 75, K::Callsign}, {"Time", 60, K::LastHeardNewest},
        {"Pkts", 40, K::PacketsMost}, {"Trk", 40, K::TrackCountMost}, {"Cse", 40, K::CourseLeast},
        {"Spd", 40, K::SpeedLeast}, {"Alt", 40, K::AltitudeLeast}, {"Trav", 60, K::TrackDistanceMost},
        {"Delta", 40, K::TrackDistanceMost}, {"Dist", 50, K::Distance}, {"Trk Color", 80, K::TrackColourLeast},
        {"ID-String", 100, K::IdText}, {"", 100, K::None}}},
      {kSubWeatherList, "Weather List", 8211, nullptr,
       {{"Type", 53, K::Symbol}, {"Call", 75, K::Callsign}, {"Day/Time", 63, K::WeatherTimeNewest},
        {"Temp", 40, K::TemperatureMost}, {"rRain", 40, K::RainHourMost}, {"pRain", 40, K::Rain24Most},
        {"Humid", 40, K::HumidityMost}, {"Pres", 60, K::PressureMost}, {"Wind", 40, K::WindSpeedMost},
        {"Gust", 40, K::WindGustMost}, {"Dir", 40, K::WindDirectionMost}, {"Dist", 45, K::Distance},
        {"Alrms", 40, K::WeatherAlarmsLeast}, {"Brand", 40, K::WeatherTypeText}, {"", 40, K::None}}},
      {kSubFlaggedList, "Flagged Station List", 8208, nullptr,
       {{"Type", 98, K::Symbol}, {"Call", 75, K::Callsign}, {"Time", 45, K::LastHeardNewest},
        {"Pkts", 40, K::PacketsMost}, {"Dist", 45, K::Distance}, {"Ver", 45, K::VersionMost},
        {"Machine Type", 120, K::PlatformMost}, {"ID String", 100, K::IdText}, {"", 50, K::None}}},
      {kSubMicEList, "Mic Encoder List", 8214, nullptr,
       {{"Type", 58, K::Symbol}, {"Call", 75, K::Callsign}, {"Time", 45, K::LastHeardNewest},
        {"Pkts", 40, K::PacketsMost}, {"Trk", 40, K::TrackCountMost}, {"Cse", 40, K::CourseLeast},
        {"Spd", 40, K::SpeedLeast}, {"Trav", 60, K::TrackDistanceMost}, {"Dist", 50, K::Distance},
        {"Alarm", 45, K::None}, {"", 150, K::None}}},
      {kSubRdfList, "RDF List", 8215, "RDF.LOG",
       {{"Type", 58, K::Symbol}, {"Call", 75, K::Callsign}, {"Time", 45, K::LastHeardNewest},
        {"Bearing", 60, K::None}, {"Quality", 60, K::None}, {"Tolerance", 70, K::None},
        {"Distance", 65, K::Distance}, {"", 120, K::None}}},
      {kSubShelterList, "Shelter List", 8219, nullptr,
       {{"Type", 58, K::Symbol}, {"Call", 75, K::Callsign}, {"Day/Time", 63, K::None},
        {"Population", 70, K::None}, {"Staff", 45, K::None}, {"Food", 45, K::None}, {"Power", 45, K::None},
        {"Sanitation", 70, K::None}, {"Comm", 45, K::None}, {"Damage", 55, K::None}, {"Special", 55, K::None},
        {"Dist", 45, K::Distance}, {"Alrms", 45, K::WeatherAlarmsLeast}, {"", 60, K::None}, {"", 60, K::None}}},
      {kSubHurricaneList, "Hurricane List", 8220, nullptr,
       {{"Type", 58, K::Symbol}, {"Call", 75, K::Callsign}, {"Day/Time", 63, K::None}, {"Type", 45, K::None},
        {"W SPD", 50, K::None}, {"W GUST", 55, K::None}, {"PRESS", 50, K::PressureMost}, {"R Trop", 50, K::None},
        {"R Gale", 50, K::None}, {"R Hurr", 50, K::None}, {"Cse", 40, K::CourseLeast}, {"Spd", 40, K::SpeedLeast},
        {"Dist", 45, K::Distance}, {"Size Quads", 100, K::None}}},
      {kSubTcpList, "TCP/IP List", 0, nullptr,
       {{"Type", 53, K::Symbol}, {"Call", 75, K::Callsign}, {"Pkts", 40, K::PacketsMost},
        {"Time", 45, K::LastHeardNewest}, {"Dist", 45, K::Distance}, {"Status-String", 160, K::StatusText},
        {"", 120, K::None}}},
  };
}

ListSetup SetupFor(const StationListMember& member) {
  ListSetup setup;
  setup.title = member.title;
  setup.subKind = member.subKind;
  setup.sortable = Sortable::Yes;
  setup.columnWidths.push_back(kListLeftMargin);
  for (std::size_t i = 0; i < member.columns.size(); ++i) {
    setup.columnTitles.emplace_back(member.columns[i].title);
    // The first column's width includes the margin.
    setup.columnWidths.push_back(i == 0 ? member.columns[i].width - kListLeftMargin : member.columns[i].width);
  }
  return setup;
}

std::int32_t TrackDelta(const Station& s) {
  const auto& track = s.buffers.track;
  const std::size_t count = std::min<std::size_t>(s.trackCount, track.size());
  if (count < 2) return 0;
  const TrackPoint& first = track[0];
  const TrackPoint& last = track[count - 1];
  return DistanceMiles(first.longitude, first.latitude, last.longitude, last.latitude).miles;
}

}  // namespace

bool StationOrderedBefore(const Station& a, const Station& b, StationSortKey key) {
  const int c = CompareBy(a, b, key);
  if (c != 0) return c < 0;
  return a.callsign.view() < b.callsign.view();
}

const std::vector<StationListMember>& StationListMembers() {
  static const std::vector<StationListMember> kMembers = BuildMembers();
  return kMembers;
}

const StationListMember* FindStationListMember(FourCharCode subKind) {
  for (const StationListMember& m : StationListMembers()) {
    if (m.subKind == subKind) return &m;
  }
  return nullptr;
}

bool StationBelongs(FourCharCode subKind, const Station& s) {
  if (!s.inUse()) return false;
  switch (subKind) {
    case kSubStationList:
    case kSubPositionList:
    case kSubWhenHeardList: return true;
    case kSubTrackList: return s.buffers.hasTrack();
    case kSubWeatherList: return s.weatherTime != 0;
    case kSubFlaggedList: return s.flaggedFlag != 0;
    case kSubMicEList: return s.badgeCode == badge::kMicE;
    case kSubRdfList: return s.symbolCode == '\\' || s.badgeCode == badge::kDirectionFinding;
    case kSubShelterList: return s.shelterTime != 0;
    case kSubHurricaneList: return s.stormTime != 0 || s.symbolCode == '@';
    case kSubTcpList: return s.viaInternet != 0;
    default: return false;
  }
}

// ---- StationListView ----

StationListView::StationListView(const StationListMember& member, ListEffects& effects, ListServices& services)
    : ListView(SetupFor(member), effects, services.search), member_(member), services_(services) {
  SetFindable(true);
  SetCanSave(true);
  SetSaveName(member.saveName != nullptr ? std::string(member.saveName) : std::string(member.title) + ".TXT");
  SetFont(services.settings.minFontSize, kFacePlain);
  SetHeaderHeight(buttonSize() + 4 + kColumnTitleRowHeight);
  const std::int32_t capacity =
      HasTableAndStations() ? static_cast<std::int32_t>(services_.reception->stations.capacity()) : 0;
  if (!SetCapacity(capacity, ReportFailure::No)) effects.Alert(kNotEnoughMemory);
  ClearLines();
  Redraw();
}

int StationListView::buttonSize() const {
  return fontSize() >= 15 ? kStationButtonSizeLarge : kStationButtonSize;
}

int StationListView::LineHeightFor(const FontMetrics& m) const {
  if (member_.subKind == kSubWhenHeardList) return kWhenHeardLineHeight;
  return m.ascent + m.descent + m.leading + 2;
}

Station* StationListView::StationAt(std::int32_t index) {
  if (!HasTableAndStations() || !table().ValidIndex(index)) return nullptr;
  Station& s = table()[index];
  return s.status == StationStatus::Free ? nullptr : &s;
}

Station* StationListView::StationOfLine(std::int32_t line) {
  if (!lines().Valid(line)) return nullptr;
  return StationAt(lines().line(line).record);
}

void StationListView::Redraw() {
  if (!HasTableAndStations()) return;
  StationTable& t = table();
  ListLines& l = lines();
  std::vector<bool> listed(t.capacity(), false);
  std::int32_t kept = 0;
  const std::int32_t before = l.lineCount();
  for (std::int32_t i = 0; i < before; ++i) {
    const ListLine line = l.line(i);
    const int index = line.record;
    if (!t.ValidIndex(index) || !StationBelongs(member_.subKind, t[index])) continue;
    listed[static_cast<std::size_t>(index)] = true;
    l.line(kept) = line;
    l.line(kept).lineNumber = kept;
    ++kept;
  }
  for (std::size_t index = 0; index < t.usedCount() && kept < l.capacity(); ++index) {
    if (listed[index] || !StationBelongs(member_.subKind, t[static_cast<int>(index)])) continue;
    ListLine& line = l.line(kept);
    line = ListLine{};
    line.lineNumber = kept;
    line.record = static_cast<std::int32_t>(index);
    line.changed = true;
    ++kept;
  }
  SetLineCount(kept);
  effects().InvalidateAll();
}

void StationListView::DrawHeaderStrip(Canvas& canvas, const Rect& strip) {
  const char* format = member_.subKind == kSubShelterList ? "Total Shelters = %ld" : "Total Stations = %ld";
  const std::string text = Text(format, static_cast<long>(lines().lineCount()));
  const int statusLeft = 2 * buttonSize() + 8;
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  const FontMetrics m = canvas.GetFontMetrics();
  canvas.MoveTo(strip.left + statusLeft, strip.bottom - 4 - m.descent);
  canvas.DrawText(text);
}

std::vector<std::string> StationListView::ColumnTexts(const Station& s) const {
  const MetricUnits metric = services_.settings.metricUnits ? MetricUnits::Yes : MetricUnits::No;
  const std::string call = s.callsign.str();
  const std::string dist = Text("%ld", static_cast<long>(ShownDistance(s.distance, metric)));
  const std::string pkts = Text("%4ld", static_cast<long>(s.packetsHeard));
  const std::string heard = ListTimeText(s.lastHeard);
  switch (member_.subKind) {
    case kSubStationList: {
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
      const int target = services_.actions != nullptr ? services_.actions->navigationTarget() : -1;
      flags[9] = (target >= 0 && HasTableAndStations() && &services_.reception->stations[target] == &s) ? 'G' : ' ';
      return {"", call, flags, pkts, heard, s.statusText.str(), ""};
    }
    case kSubPositionList: {
      const bool pos = s.hasPosition();
      const std::string place = Text("%c%c %c%c%c %s", Shown(s.state.at(0)), Shown(s.state.at(1)),
                                     Shown(s.county.at(0)), Shown(s.county.at(1)), Shown(s.county.at(2)),
                                     s.city.c_str());
      std::string phg;
      if (s.phg.size() == 4) phg = s.phg.str();
      return {"",
              call,
              heard,
              place,
              pos ? GridSquareText(s.longitude, s.latitude) : "",
              pos ? ShownLatitudeText(s.latitude) : "",
              pos ? ShownLongitudeText(s.longitude) : "",
              Text("%5ld", static_cast<long>(s.altitude)),
              dist,
              phg,
              pos ? UtmText(s.longitude, s.latitude) : "",
              s.ambiguity > 0 ? Text("%2d", s.ambiguity) : "",
              ""};
    }
    case kSubWhenHeardList:
      return {"", call, pkts, Text("%4d", s.messagesHeard), "", s.positionText.str()};
    case kSubTrackList:
      return {"",
              call,
              heard,
              pkts,
              Text("%4d", s.trackCount),
              Text("%3d", s.course),
              Text("%3d", s.speed),
              Text("%5ld", static_cast<long>(s.altitude)),
              Text("%7ld", static_cast<long>(s.trackDistance)),
              Text("%7ld", static_cast<long>(TrackDelta(s))),
              dist,
              TrackColourName(s.trackColour),
              s.idText.str(),
              ""};
    case kSubWeatherList: {
      const std::string who =
          services_.settings.weatherOnlyMode ? Text("%s-%s", s.state.c_str(), s.county.c_str()) : call;
      std::vector<std::string> t(15);
      t[1] = who;
      t[2] = ListDayTimeText(s.weatherTime);
      if (s.weatherTime != 0) {
        t[3] = Text("%4d %c", s.temperature, Shown(s.temperatureTrend));
        t[4] = Text("%2d.%02d", s.rain[0] / 100, s.rain[0] % 100);
        t[5] = Text("%2d.%02d", s.rain[1] / 100, s.rain[1] % 100);
        t[6] = Text("%4d", s.humidity);
        t[7] = Text("%4d %c", s.pressure / 10, Shown(s.pressureTrend));
        t[8] = Text("%4d", s.windSpeed);
        t[9] = Text("%4d", s.windGust);
        t[10] = Text("%4d", s.windDirection);
        t[12] = Text("%4d", s.weatherAlarmCount);
        t[13] = s.weatherStationType.str();
      }
      t[11] = dist;
      return t;
    }
    case kSubFlaggedList:
      return {"",   call, heard, pkts, dist, s.version != 0 ? Text("%03d", s.version) : "",
              std::string(PlatformName(s.softwareCode)), s.idText.str(), ""};
    case kSubMicEList:
      return {"",
              call,
              heard,
              pkts,
              Text("%4d", s.trackCount),
              Text("%3d", s.course),
              Text("%3d", s.speed),
              Text("%7ld", static_cast<long>(s.trackDistance)),
              dist,
              s.movementAlarm != 0 ? std::string(1, s.movementAlarm) : "",
              // The Mic-E message, then the status text (the raw field is binary).
              std::string(MicEStatusName(s.micEStatus)) + " " + s.statusText.str()};
    case kSubRdfList:
      return {"",   call, heard, Text("%03d", s.dfBearing), Text("%3d", s.dfQuality), Text("%3d", s.dfTolerance),
              dist, s.statusText.str()};
    case kSubShelterList: {
      std::vector<std::string> t(15);
      t[1] = call;
      t[2] = ListDayTimeText(s.shelterTime);
      if (s.buffers.shelterData.size() >= kShelterDataBytes) {
        // Values 1 to 8 under Population .. Special, value 9 in the last column.
        const ShelterValues v = ReadShelterData(s.buffers.shelterData);
        for (std::size_t k = 0; k < 8; ++k) t[3 + k] = Text("%d", v[k]);
        t[14] = Text("%d", v[8]);
      }
      t[11] = dist;
      t[12] = Text("%4d", s.weatherAlarmCount);
      t[13] = s.statusText.str();
      return t;
    }
    case kSubHurricaneList:
      return {"",
              call,
              ListDayTimeText(s.stormTime),
              Text("%d", s.stormType),
              Text("%4d", s.stormWind),
              Text("%4d", s.stormGust),
              Text("%4d", s.pressure / 10),
              Text("%4d", s.stormRadii[0]),
              Text("%4d", s.stormRadii[1]),
              Text("%4d", s.stormRadii[2]),
              Text("%3d", s.course),
              Text("%3d", s.speed),
              dist,
              s.stormText.str()};
    case kSubTcpList:
      return {"", call, pkts, heard, dist, s.statusText.str(), ""};
    default: return {};
  }
}

void StationListView::DrawWhenHeardLine(Canvas& canvas, const Station& s, const Rect& band) {
  const ListColumns& c = columns();
  const FontMetrics m = canvas.GetFontMetrics();
  const int row = std::max(m.ascent + m.descent, 12);
  auto textAt = [&](int column, int rowIndex, std::string_view text) {
    canvas.MoveTo(c.edge(column) + 2, band.top + 2 + m.ascent + rowIndex * row);
    canvas.DrawText(text);
  };
  textAt(1, 0, Text("%s-%s", s.state.c_str(), s.county.c_str()));
  textAt(1, 1, s.city.view());
  textAt(1, 2, s.callsign.view());
  textAt(2, 0, Text("%4ld", static_cast<long>(s.packetsHeard)));
  textAt(3, 0, Text("%4d", s.messagesHeard));
  // The 24 hourly counts as bars from midnight, in a 120 x 50 frame.
  const int left = c.edge(4) + 2;
  const int bottom = band.top + 52;
  canvas.FrameRect(Rect{.top = bottom - 50, .left = left, .bottom = bottom, .right = left + 120});
  for (std::size_t hour = 0; hour < kHoursPerDay; ++hour) {
    const int height = std::min<int>(s.hourlyCounts[hour] / 2, 50);
    if (height <= 0) continue;
    const int x = left + static_cast<int>(hour) * 5;
    canvas.PaintRect(Rect{.top = bottom - height, .left = x, .bottom = bottom, .right = x + 4});
  }
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  textAt(5, 0, s.positionText.view());
  textAt(5, 1, s.statusText.view());
  canvas.ForeColour(static_cast<int>(TextColour::Red));
  textAt(5, 2, s.idText.view());
  canvas.ForeColour(static_cast<int>(TextColour::Blue));
  textAt(5, 3, s.beaconText.view());
  canvas.ForeColour(static_cast<int>(TextColour::Black));
}

void StationListView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band, DrawPurpose) {
  const Station* s = StationAt(record);
  if (s == nullptr) return;
  // The symbol (with its overlay) as the maps draw it.
  DrawSymbolIcon(canvas, s->symbolTable, s->symbolCode, Point{columns().edge(0), band.top});
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  if (s->badgeCode > 0) canvas.DrawIcon(1000 + s->badgeCode, Point{columns().edge(0) + 18, band.top}, 16);
  if (member_.subKind == kSubWhenHeardList) {
    DrawWhenHeardLine(canvas, *s, band);
    return;
  }
  const std::vector<std::string> texts = ColumnTexts(*s);
  const FontMetrics m = canvas.GetFontMetrics();
  for (std::size_t i = 1; i < texts.size() && static_cast<int>(i) < columns().count(); ++i) {
    if (texts[i].empty()) continue;
    canvas.MoveTo(columns().edge(static_cast<int>(i)) + 2, band.bottom - 2 - m.descent);
    canvas.DrawText(texts[i]);
  }
}

std::string StationListView::GetLineText(std::int32_t record, std::int32_t sub) {
  const Station* s = StationAt(record);
  if (s == nullptr) return {};
  switch (member_.subKind) {
    case kSubWhenHeardList: return ListView::GetLineText(record, sub);
    case kSubStationList:
      return s->callsign.str() + "\t" + Text("%4ld", static_cast<long>(s->packetsHeard)) + "\t" +
             ListTimeText(s->lastHeard) + "\t" + s->statusText.str();
    case kSubWeatherList: {
      if (s->weatherTime == 0) return {};
      return Text("%-9s>APRS:!%s/%s_%03d/%03d/T%03d/R%03d/P%03d/B%05d/G%03d/H%03d", s->callsign.c_str(),
                  SaveLatitudeText(s->latitude).c_str(), SaveLongitudeText(s->longitude).c_str(), s->windDirection,
                  s->windSpeed, s->temperature, s->rain[0], s->rain[1], s->pressure, s->windGust, s->humidity);
    }
    case kSubFlaggedList: {
      const std::vector<std::string> t = ColumnTexts(*s);
      return t[1] + "\t" + t[2] + "\t" + t[3] + "\t" + t[4] + "\t" + t[5] + "\t" + t[6] + "\t" + t[7];
    }
    default: {
      // The call sign, then the drawn columns after it, in column order.
      const std::vector<std::string> t = ColumnTexts(*s);
      std::string text = s->callsign.str();
      for (std::size_t i = 2; i < t.size(); ++i) text += "\t" + t[i];
      return text;
    }
  }
}

std::string StationListView::GetSaveText(std::int32_t record, std::int32_t sub) {
  const Station* s = StationAt(record);
  if (s == nullptr) return {};
  switch (member_.subKind) {
    case kSubStationList:
    case kSubPositionList:
    case kSubTrackList:
    case kSubFlaggedList:
    case kSubWeatherList: return StationSaveLine(*s);
    default: return GetLineText(record, sub);
  }
}

void StationListView::OpenLine(std::int32_t record, std::int32_t, std::int32_t, std::int32_t, unsigned modifiers) {
  const Station* s = StationAt(record);
  if (s == nullptr) {
    effects().Beep();
    return;
  }
  StationListActions* actions = services_.actions;
  const bool weatherList = member_.subKind == kSubWeatherList;
  if (modifiers & (kModControl | kModCommand)) {
    if (actions == nullptr || !actions->ShowStationOnMap(record)) effects().Beep();
    return;
  }
  if (weatherList || (modifiers & kModAlt)) {
    if (s->buffers.weatherHistory.empty() && s->hasWeather == 0) {
      effects().Alert(kNoWeatherData);
      return;
    }
    if (actions == nullptr || !actions->OpenWeatherChart(record)) effects().Beep();
    return;
  }
  if (modifiers & kModShift) {
    const auto& text = s->buffers.textBuffer;
    if (text.empty() || actions == nullptr ||
        !actions->OpenTextWindow(Text("%s Description", s->callsign.c_str()),
                                 std::string_view(reinterpret_cast<const char*>(text.data()), text.size()))) {
      effects().Beep();
    }
    return;
  }
  CreateStationInfoWindow(services_, record);
}

void StationListView::NoticeRebuild(std::initializer_list<FourCharCode> kinds) {
  for (FourCharCode kind : kinds) NoticeStationListRefresh(services_, kind);
}

bool StationListView::KeyHook(const KeyPress& key) {
  if (key.Has(kModNavigationKey) || key.Has(kModControl) || !HasTableAndStations()) return false;
  const int code = key.code;
  const bool isDelete = code == list_key::kDelete || code == list_key::kBackspace;
  const bool isDigit = code >= '0' && code <= '9';
  const bool isLetter = code > 0 && code < 128 && std::isalpha(static_cast<unsigned char>(code));
  const char letter = isLetter ? static_cast<char>(std::toupper(static_cast<unsigned char>(code))) : 0;
  if (!isDelete && !isDigit && (letter == 0 || std::string_view("ACDFGOTW").find(letter) == std::string_view::npos)) {
    return false;
  }

  static constexpr std::uint16_t kDigitColours[10] = {0, 16, 2, 3, 4, 5, 1, 6, 24, 9};
  bool rebuildThis = false;
  for (std::int32_t i = 0; i < lines().lineCount(); ++i) {
    if (!lines().line(i).selected) continue;
    const std::int32_t index = lines().line(i).record;
    Station* s = StationAt(index);
    if (s == nullptr || !s->inUse()) continue;
    lines().line(i).changed = true;
    if (isDelete) {
      DeleteStation(table(), index);
      if (services_.actions != nullptr) services_.actions->StationDeleted(index);
      rebuildThis = true;
      continue;
    }
    if (isDigit) {
      s->trackColour = kDigitColours[code - '0'];
      continue;
    }
    switch (letter) {
      case 'A': s->movementAlarm = s->movementAlarm != 0 ? 0 : 'A'; break;
      case 'C':
        s->trackFlag = 0;
        s->flaggedFlag = 0;
        s->movementAlarm = 0;
        s->dangerFlag = 0;
        s->warningFlag = 0;
        std::vector<TrackPoint>().swap(s->buffers.track);
        s->buffers.trackAllocated = false;
        s->trackCount = 0;
        s->trackCapacity = 0;
        rebuildThis = true;
        break;
      case 'D': s->dangerFlag = s->dangerFlag != 0 ? 0 : 'D'; break;
      case 'F': s->flaggedFlag = s->flaggedFlag != 0 ? 0 : 'F'; break;
      case 'G':
        if (services_.actions != nullptr) services_.actions->SetNavigationTarget(index);
        break;
      case 'O': s->badgeCode = badge::kObject; break;
      case 'W': s->warningFlag = s->warningFlag != 0 ? 0 : 'W'; break;
      case 'T':
        if (s->badgeCode != badge::kDeletedObjectFrom && s->badgeCode != badge::kDeletedObjectTo &&
            !s->buffers.hasTrack() && services_.receptionEffects != nullptr && services_.clock != nullptr) {
          ReceptionContext context{*services_.reception, *services_.receptionEffects, *services_.clock};
          StartTrack(context, index);
        }
        break;
      default: break;
    }
  }
  if (isDelete) {
    NoticeRebuild({kSubWhenHeardList, kSubWeatherList, kSubFlaggedList, kSubTrackList});
  } else if (letter == 'A') {
    NoticeRebuild({kSubStationList, kSubPositionList, kSubFlaggedList, kSubTrackList, kSubMicEList});
  } else if (letter == 'F') {
    NoticeRebuild({kSubFlaggedList});
  } else if (letter == 'T' || letter == 'C') {
    NoticeRebuild({kSubTrackList, kSubFlaggedList});
  }
  if (rebuildThis) Redraw();
  effects().InvalidateAll();
  return true;
}

void StationListView::SortBy(int column) {
  if (column < 0 || column >= static_cast<int>(member_.columns.size())) return;
  StationSortKey key = member_.columns[static_cast<std::size_t>(column)].key;
  if (member_.subKind == kSubWeatherList && key == K::Callsign && services_.settings.weatherOnlyMode) {
    key = K::StateCountyCity;
  }
  if (key == K::None || !HasTableAndStations()) {
    effects().Beep();
    return;
  }
  StationTable& t = table();
  std::stable_sort(lines().begin(), lines().end(), [&](const ListLine& a, const ListLine& b) {
    const bool va = t.ValidIndex(a.record);
    const bool vb = t.ValidIndex(b.record);
    if (!va || !vb) return va && !vb;
    return StationOrderedBefore(t[a.record], t[b.record], key);
  });
  for (std::int32_t i = 0; i < lines().lineCount(); ++i) lines().line(i).lineNumber = i;
  effects().InvalidateAll();
}

std::int32_t StationListView::FindFrom(std::string_view text, std::int32_t start) {
  if (text.empty()) return -1;
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto search = [&](auto matches) -> std::int32_t {
    for (std::int32_t i = std::max<std::int32_t>(start, 0); i < lines().lineCount(); ++i) {
      const Station* s = StationOfLine(i);
      if (s != nullptr && matches(s->callsign.view())) return i;
    }
    return -1;
  };
  const std::int32_t found = search([&](std::string_view call) { return call.substr(0, upper.size()) == upper; });
  if (found >= 0) return found;
  return search([&](std::string_view call) {
    std::string u(call);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::string_view(u).substr(0, text.size()) == text;
  });
}

// ---- Opening and refresh ----

CWindow* OpenStationList(ListServices& services, FourCharCode subKind) {
  const StationListMember* member = FindStationListMember(subKind);
  if (member == nullptr) return nullptr;
  if (CWindow* open = services.windows.registry.FindWindow(kKindList, subKind, {}, BringToFront::Yes)) return open;
  auto window = std::make_unique<StationListWindow>(services, *member);
  return OpenWindow(std::move(window));
}

void NoticeStationListRefresh(ListServices& services, FourCharCode subKind) {
  services.windows.registry.MarkKindForRebuild(kKindList, subKind);
}

}  // namespace korvane
