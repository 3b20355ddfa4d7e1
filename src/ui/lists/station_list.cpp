#include "ui/lists/station_list.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "ui/lists/list_text_export.hpp"
#include "ui/lists/list_window.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/lists/station_info.hpp"
#include "ui/lists/station_list_window.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

using C = StationCell;
using K = StationSortKey;
using Line = StationLineText;
using Save = StationSaveText;

std::vector<StationListMember> BuildMembers() {
  return {
      {.subKind = kSubStationList, .title = "Station List", .menuItem = kCmdStationList, .saveName = "Stations.LOG",
       .saveText = Save::PositionPacket,
       .columns = {TypeColumn(53), {"Call", 80, C::Call, K::Callsign},
                   {"CAATOFPWDG", 92, C::Flags, K::Symbol, InLineText::No}, {"Pkts", 40, C::Packets, K::PacketsMost},
                   {"Time", 45, C::LastHeard, K::LastHeardNewest}, {"Status-String", 120, C::Status, K::StatusText},
                   {"", 120, C::Blank, K::None, InLineText::No}}},
      {.subKind = kSubPositionList, .title = "Position List", .menuItem = kCmdPositionList, .saveName = nullptr,
       .saveText = Save::PositionPacket,
       .columns = {TypeColumn(58), {"Call", 80, C::Call, K::Callsign}, {"Time", 45, C::LastHeard, K::LastHeardNewest},
                   {"ST Cou City", 100, C::Place, K::StateCountyCity}, {"Grid Sq", 55, C::GridSquare, K::None},
                   {"Latitude", 90, C::Latitude, K::LatitudeLeast}, {"Longitude", 90, C::Longitude, K::LongitudeLeast},
                   {"Alt", 45, C::Altitude, K::AltitudeMost}, {"Dist", 40, C::Distance, K::Distance},
                   {"PHG", 40, C::Phg, K::None}, {"UTM Zone East North", 135, C::Utm, K::None},
                   {"Ambiguity", 90, C::Ambiguity, K::AmbiguityLeast}, {"", 90, C::Blank, K::None}}},
      {.subKind = kSubWhenHeardList, .title = "When Heard List", .menuItem = kCmdWhenHeard, .saveName = nullptr,
       .lineForm = StationLineForm::Stacked, .lineText = Line::ListDefault,
       .columns = {TypeColumn(88), {"Call", 80, C::HeardPlace, K::Callsign}, {"Pkts", 40, C::Packets, K::PacketsMost},
                   {"Msgs", 40, C::Messages, K::MessagesMost}, {"Time", 130, C::HourlyCounts, K::LastHeardNewest},
                   {"Posit/Status/ID-String/Beacon", 200, C::HeardTexts, K::None}}},
      {.subKind = kSubTrackList, .title = "Track List", .menuItem = kCmdTrackList, .saveName = nullptr,
       .saveText = Save::PositionPacket,
       .columns = {TypeColumn(98), {"Call", 80, C::Call, K::Callsign}, {"Time", 60, C::LastHeard, K::LastHeardNewest},
                   {"Pkts", 40, C::Packets, K::PacketsMost}, {"Trk", 40, C::TrackCount, K::TrackCountMost},
                   {"Cse", 40, C::Course, K::CourseLeast}, {"Spd", 40, C::Speed, K::SpeedLeast},
                   {"Alt", 40, C::Altitude, K::AltitudeLeast}, {"Trav", 60, C::TrackDistance, K::TrackDistanceMost},
                   {"Delta", 40, C::TrackDelta, K::TrackDistanceMost}, {"Dist", 50, C::Distance, K::Distance},
                   {"Trk Color", 80, C::TrackColour, K::TrackColourLeast}, {"ID-String", 100, C::IdText, K::IdText},
                   {"", 100, C::Blank, K::None}}},
      {.subKind = kSubWeatherList, .title = "Weather List", .menuItem = kCmdWeatherList, .saveName = nullptr,
       .lineText = Line::WeatherReport, .saveText = Save::PositionPacket,
       .columns = {TypeColumn(53), {"Call", 80, C::WeatherCall, K::CallsignOrPlace},
                   {"Day/Time", 63, C::WeatherTime, K::WeatherTimeNewest},
                   {"Temp", 40, C::Temperature, K::TemperatureMost}, {"rRain", 40, C::RainHour, K::RainHourMost},
                   {"pRain", 40, C::Rain24, K::Rain24Most}, {"Humid", 46, C::Humidity, K::HumidityMost},
                   {"Pres", 60, C::WeatherPressure, K::PressureMost}, {"Wind", 40, C::WindSpeed, K::WindSpeedMost},
                   {"Gust", 40, C::WindGust, K::WindGustMost}, {"Dir", 40, C::WindDirection, K::WindDirectionMost},
                   {"Dist", 45, C::Distance, K::Distance}, {"Alrms", 40, C::WeatherAlarms, K::WeatherAlarmsLeast},
                   {"Brand", 50, C::WeatherStationType, K::WeatherTypeText}, {"", 40, C::Blank, K::None}}},
      {.subKind = kSubFlaggedList, .title = "Flagged Station List", .menuItem = kCmdFlaggedStationList,
       .saveName = nullptr, .saveText = Save::PositionPacket,
       .columns = {TypeColumn(98), {"Call", 80, C::Call, K::Callsign}, {"Time", 45, C::LastHeard, K::LastHeardNewest},
                   {"Pkts", 40, C::Packets, K::PacketsMost}, {"Dist", 45, C::Distance, K::Distance},
                   {"Ver", 45, C::Version, K::VersionMost}, {"Machine Type", 120, C::Platform, K::PlatformMost},
                   {"ID String", 100, C::IdText, K::IdText}, {"", 50, C::Blank, K::None, InLineText::No}}},
      {.subKind = kSubMicEList, .title = "Mic Encoder List", .menuItem = kCmdMicEncList, .saveName = nullptr,
       .columns = {TypeColumn(58), {"Call", 80, C::Call, K::Callsign}, {"Time", 45, C::LastHeard, K::LastHeardNewest},
                   {"Pkts", 40, C::Packets, K::PacketsMost}, {"Trk", 40, C::TrackCount, K::TrackCountMost},
                   {"Cse", 40, C::Course, K::CourseLeast}, {"Spd", 40, C::Speed, K::SpeedLeast},
                   {"Trav", 60, C::TrackDistance, K::TrackDistanceMost}, {"Dist", 50, C::Distance, K::Distance},
                   {"Alarm", 45, C::MovementAlarm, K::None}, {"Mic-E Status", 150, C::MicEStatus, K::None}}},
      {.subKind = kSubRdfList, .title = "RDF List", .menuItem = kCmdRdfList, .saveName = "RDF.LOG",
       .columns = {TypeColumn(58), {"Call", 80, C::Call, K::Callsign}, {"Time", 45, C::LastHeard, K::LastHeardNewest},
                   {"Bearing", 60, C::DfBearing, K::None}, {"Quality", 60, C::DfQuality, K::None},
                   {"Tolerance", 70, C::DfTolerance, K::None}, {"Distance", 65, C::Distance, K::Distance},
                   {"Status", 120, C::Status, K::None}}},
      {.subKind = kSubShelterList, .title = "Shelter List", .menuItem = kCmdShelterList, .saveName = nullptr,
       .columns = {TypeColumn(58), {"Call", 80, C::Call, K::Callsign}, {"Day/Time", 63, C::ShelterTime, K::None},
                   {"Population", 70, C::ShelterValue1, K::None}, {"Staff", 45, C::ShelterValue2, K::None},
                   {"Food", 45, C::ShelterValue3, K::None}, {"Power", 45, C::ShelterValue4, K::None},
                   {"Sanitation", 70, C::ShelterValue5, K::None}, {"Comm", 45, C::ShelterValue6, K::None},
                   {"Damage", 60, C::ShelterValue7, K::None}, {"Special", 55, C::ShelterValue8, K::None},
                   {"Dist", 45, C::Distance, K::Distance}, {"Alrms", 45, C::AlarmCount, K::WeatherAlarmsLeast},
                   {"Status", 60, C::Status, K::None}, {"Other", 60, C::ShelterValue9, K::None}}},
      {.subKind = kSubHurricaneList, .title = "Hurricane List", .menuItem = kCmdHurricaneList, .saveName = nullptr,
       .columns = {TypeColumn(58), {"Call", 80, C::Call, K::Callsign}, {"Day/Time", 63, C::StormTime, K::None},
                   {"Type", 45, C::StormType, K::None}, {"W SPD", 50, C::StormWind, K::None},
                   {"W GUST", 55, C::StormGust, K::None}, {"PRESS", 50, C::StormPressure, K::PressureMost},
                   {"R Trop", 50, C::RadiusTropical, K::None}, {"R Gale", 50, C::RadiusGale, K::None},
                   {"R Hurr", 50, C::RadiusHurricane, K::None}, {"Cse", 40, C::Course, K::CourseLeast},
                   {"Spd", 40, C::Speed, K::SpeedLeast}, {"Dist", 45, C::Distance, K::Distance},
                   {"Size Quads", 100, C::StormText, K::None}}},
      {.subKind = kSubTcpList, .title = "TCP/IP List", .menuItem = 0, .saveName = nullptr,
       .columns = {TypeColumn(53), {"Call", 80, C::Call, K::Callsign}, {"Pkts", 40, C::Packets, K::PacketsMost},
                   {"Time", 45, C::LastHeard, K::LastHeardNewest}, {"Dist", 45, C::Distance, K::Distance},
                   {"Status-String", 160, C::Status, K::StatusText}, {"", 120, C::Blank, K::None}}},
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

}  // namespace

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
  if (member_.lineForm == StationLineForm::Stacked) return kWhenHeardLineHeight;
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
  // Sized by the records in use, not the capacity: a feed-sized table may
  // allow a million records while holding a few thousand.
  std::vector<bool> listed(t.usedCount(), false);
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
  const std::string text = ListText(format, static_cast<long>(lines().lineCount()));
  const int statusLeft = 2 * buttonSize() + 8;
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  const FontMetrics m = canvas.GetFontMetrics();
  canvas.MoveTo(strip.left + statusLeft, strip.bottom - 4 - m.descent);
  canvas.DrawText(text);
}

StationCellContext StationListView::CellContext() const {
  StationCellContext context;
  context.metric = services_.settings.metricUnits ? MetricUnits::Yes : MetricUnits::No;
  context.weatherOnlyMode = services_.settings.weatherOnlyMode;
  if (HasTableAndStations()) {
    const InternalPoint own = services_.reception->settings.ownPosition;
    context.ownPositionKnown = own.x != 0 || own.y != 0;
  }
  const int target = services_.actions != nullptr ? services_.actions->navigationTarget() : -1;
  if (HasTableAndStations() && services_.reception->stations.ValidIndex(target)) {
    context.navigationTarget = &services_.reception->stations[target];
  }
  return context;
}

std::vector<std::string> StationListView::ColumnTexts(const Station& s) const {
  const StationCellContext context = CellContext();
  std::vector<std::string> texts;
  texts.reserve(member_.columns.size());
  for (const StationListColumn& column : member_.columns) texts.push_back(StationCellText(column.cell, s, context));
  return texts;
}

std::uint64_t StationListView::LineFingerprint(std::int32_t record, std::int32_t) {
  const Station* s = StationAt(record);
  if (s == nullptr) return 0;
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](unsigned char byte) {
    hash ^= byte;
    hash *= 1099511628211ull;
  };
  for (const std::string& text : ColumnTexts(*s)) {
    for (char c : text) mix(static_cast<unsigned char>(c));
    mix(0);
  }
  mix(static_cast<unsigned char>(s->symbolTable));
  mix(static_cast<unsigned char>(s->symbolCode));
  mix(static_cast<unsigned char>(s->badgeCode));
  return hash;
}

void StationListView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band, DrawPurpose) {
  const Station* s = StationAt(record);
  if (s == nullptr) return;
  const StationCellContext context = CellContext();
  const FontMetrics m = canvas.GetFontMetrics();
  StationCellBox box;
  box.band = band;
  if (member_.lineForm == StationLineForm::Stacked) {
    box.baseline = band.top + 2 + m.ascent;
    box.rowStep = std::max(m.ascent + m.descent, 12);
  } else {
    box.baseline = band.bottom - 2 - m.descent;
  }
  const int count = static_cast<int>(member_.columns.size());
  for (int i = 0; i < count; ++i) {
    box.left = columns().edge(i);
    // A cell is clipped to its column: a long call or text stops at the next
    // edge (a text may run on over the empty columns after it).
    int next = i + 1;
    while (next < count && member_.columns[static_cast<std::size_t>(next)].cell == StationCell::Blank) ++next;
    const int right = next < count && next <= columns().count() ? columns().edge(next) : band.right;
    canvas.ClipRect({.top = band.top, .left = box.left, .bottom = band.bottom, .right = std::max(right, box.left)});
    DrawStationCell(canvas, member_.columns[static_cast<std::size_t>(i)].cell, *s, box, context);
  }
  canvas.ClipNone();
}

std::string StationListView::GetLineText(std::int32_t record, std::int32_t sub) {
  const Station* s = StationAt(record);
  if (s == nullptr) return {};
  switch (member_.lineText) {
    case StationLineText::ListDefault: return ListView::GetLineText(record, sub);
    case StationLineText::WeatherReport: {
      if (s->weatherTime == 0) return {};
      return ListText("%-9s>APRS:!%s/%s_%03d/%03d/T%03d/R%03d/P%03d/B%05d/G%03d/H%03d", s->callsign.c_str(),
                  SaveLatitudeText(s->latitude).c_str(), SaveLongitudeText(s->longitude).c_str(), s->windDirection,
                  s->windSpeed, s->temperature, s->rain[0], s->rain[1], s->pressure, s->windGust, s->humidity);
    }
    case StationLineText::Columns: {
      // The texts of the columns in the line text, in column order.
      const StationCellContext context = CellContext();
      std::vector<std::string> fields;
      for (const StationListColumn& column : member_.columns) {
        if (column.inLineText == InLineText::Yes) fields.push_back(StationCellText(column.cell, *s, context));
      }
      return TabSeparatedLine(fields);
    }
  }
  return {};
}

std::string StationListView::GetSaveText(std::int32_t record, std::int32_t sub) {
  const Station* s = StationAt(record);
  if (s == nullptr) return {};
  switch (member_.saveText) {
    case StationSaveText::PositionPacket: return StationSaveLine(*s);
    case StationSaveText::LineText: return GetLineText(record, sub);
  }
  return {};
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
        !actions->OpenTextWindow(ListText("%s Description", s->callsign.c_str()),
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
  const StationSortKey key = EffectiveSortKey(member_.columns[static_cast<std::size_t>(column)].key, CellContext());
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
