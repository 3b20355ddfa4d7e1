#include "core/station_table.hpp"

#include <cstdio>

#include "core/line_intake.hpp"
#include "core/objects.hpp"
#include "core/port_code.hpp"
#include "core/reception_state.hpp"

namespace korvane {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCallsignCharacter(char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_' || c == '+';
}

// The list kinds told to rebuild when stations come or go.
constexpr FourCharCode kNewStationLists[] = {
    list_kind::kStationList, list_kind::kPositionList, list_kind::kWhenHeardList,
    list_kind::kWeatherList, list_kind::kShelterList,  list_kind::kHurricaneList,
    list_kind::kTrackList,   list_kind::kTcpIpList,    list_kind::kMicEList,
    list_kind::kRdfList,     list_kind::kPathList};
constexpr FourCharCode kAllStationLists[] = {
    list_kind::kStationList, list_kind::kPositionList, list_kind::kWhenHeardList,
    list_kind::kWeatherList, list_kind::kShelterList,  list_kind::kHurricaneList,
    list_kind::kFlaggedList, list_kind::kTrackList,    list_kind::kTcpIpList,
    list_kind::kMicEList,    list_kind::kRdfList,      list_kind::kPathList};

template <std::size_t N>
void NoticeLists(ReceptionEffects& effects, const FourCharCode (&kinds)[N]) {
  for (FourCharCode kind : kinds) effects.NoticeListRefresh(kind);
}

}  // namespace

// The first block is always there: code that falls back on record 0 (a
// window whose station was cleared) finds a record even in an empty table.
StationTable::StationTable(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {
  blocks_.push_back(std::make_unique<Block>());
}

int StationTable::Lookup(std::string_view callsign) const {
  return index_.Find(callsign);
}

int StationTable::Claim(std::string_view callsign) {
  if (used_ >= capacity_) return kStationTableFull;
  if (used_ == blocks_.size() * kStationBlockRecords) blocks_.push_back(std::make_unique<Block>());
  const int index = static_cast<int>(used_);
  Station& station = At(used_);
  station.callsign = callsign;
  index_.Insert(station.callsign.view(), index);
  ++used_;
  return index;
}

bool StationTable::Rename(int index, std::string_view callsign) {
  if (!ValidIndex(index) || callsign.empty() || callsign.size() > kCallsignLength) return false;
  Station& renamed = At(static_cast<std::size_t>(index));
  renamed.callsign = callsign;
  index_.Clear();
  index_.Insert(renamed.callsign.view(), index);
  for (std::size_t i = 0; i < used_; ++i) {
    if (static_cast<int>(i) == index) continue;
    Station& s = At(i);
    if (index_.Find(s.callsign.view()) >= 0) {
      if (s.status == StationStatus::InUse) s.status = StationStatus::Deleted;
      continue;
    }
    index_.Insert(s.callsign.view(), static_cast<std::int32_t>(i));
  }
  return true;
}

void StationTable::ClearAll() {
  blocks_.resize(1);
  for (Station& station : *blocks_.front()) station = Station{};
  used_ = 0;
  index_.Clear();
}

std::size_t StationTable::TrackBytes() const {
  std::size_t bytes = 0;
  for (const Station& s : *this) bytes += s.buffers.track.capacity() * sizeof(TrackPoint);
  return bytes;
}

std::size_t StationTable::BufferBytes() const {
  std::size_t bytes = 0;
  for (const Station& s : *this) bytes += s.buffers.bytes();
  return bytes;
}

std::string_view PlatformName(SoftwareCode code) {
  switch (code) {
    case software_code::kMac: return "Mac";
    case software_code::kWindows: return "Win";
    case software_code::kStAtlas: return "St Atlas";
    case software_code::kXWindows: return "X-Win";
    case software_code::kDos: return "DOS";
    default: return "????";
  }
}

int FindOrAddStation(ReceptionContext& context, std::string_view callsign, FromPort fromPort,
                     char portCode, SoftwareCode softwareCode) {
  return FindOrAddStation(context, callsign, fromPort, portCode, softwareCode, StationNameRule::Callsign);
}

namespace {

std::string_view ObjectNameKey(std::string_view name) {
  name = name.substr(0, name.size() < kCallsignLength ? name.size() : kCallsignLength);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

bool IsObjectNameCharacter(char c) { return c >= 0x20 && c <= 0x7E; }

}  // namespace

int FindObjectStation(const StationTable& table, std::string_view name) {
  const std::string_view key = ObjectNameKey(name);
  for (char c : key) {
    if (!IsObjectNameCharacter(c)) return -1;
  }
  return key.empty() ? -1 : table.Lookup(key);
}

int FindOrAddStation(ReceptionContext& context, std::string_view callsign, FromPort fromPort,
                     char portCode, SoftwareCode softwareCode, StationNameRule rule) {
  if (callsign.empty() || (callsign.front() == ' ' && rule == StationNameRule::Callsign)) {
    return kStationTableFull;
  }
  std::string_view copy;
  if (rule == StationNameRule::ObjectName) {
    copy = ObjectNameKey(callsign);
    if (copy.empty()) return kInvalidCallsign;
    for (char c : copy) {
      if (!IsObjectNameCharacter(c)) return kInvalidCallsign;
    }
  } else {
    std::size_t n = 0;
    while (n < callsign.size() && n < kCallsignLength) {
      const char c = callsign[n];
      if (c == ' ' || c == '>' || c == '*') break;
      ++n;
    }
    copy = callsign.substr(0, n);
    if (copy.empty()) return kInvalidCallsign;
    for (char c : copy) {
      if (!IsCallsignCharacter(c)) return kInvalidCallsign;
    }
  }

  ReceptionState& state = context.state;
  StationTable& table = state.stations;
  int index = table.Lookup(copy);
  if (index < 0) {
    index = table.Claim(copy);
    if (index < 0) return kStationTableFull;
    if (fromPort == FromPort::TncPort) {
      if (context.effects.StationLogOpen()) {
        const std::string_view platform = PlatformName(softwareCode);
        char line[96];
        const int length = std::snprintf(
            line, sizeof line, "%.*s\t%c\t%.*s\t%02d/%02d/%04d", static_cast<int>(copy.size()),
            copy.data(), portCode, static_cast<int>(platform.size()), platform.data(),
            state.nowRecord.month, state.nowRecord.day, state.nowRecord.year);
        if (length > 0) {
          context.effects.WriteStationLog(
              std::string_view(line, static_cast<std::size_t>(length) < sizeof line
                                         ? static_cast<std::size_t>(length)
                                         : sizeof line - 1));
        }
      }
      if (state.settings.newStationSound == Switch::On) {
        context.effects.PlaySoundEvent(sound_event::kNewStation, copy);
      }
    }
    InitStationRecord(table[index], state.now);
    NoticeLists(context.effects, kNewStationLists);
  }

  Station& station = table[index];
  if (station.status != StationStatus::InUse) station.status = StationStatus::InUse;

  const ReceptionSettings& settings = state.settings;
  if ((settings.autoFlagWindows == Switch::On && softwareCode == software_code::kWindows) ||
      (settings.autoFlagMacs == Switch::On && softwareCode == software_code::kMac) ||
      (settings.autoFlagUnix == Switch::On && softwareCode == software_code::kXWindows)) {
    station.flaggedFlag = 'F';
    context.effects.NoticeListRefresh(list_kind::kFlaggedList);
  }
  return index;
}

int FindStation(const StationTable& table, std::string_view callsign) {
  std::size_t n = 0;
  while (n < callsign.size() && n < kCallsignLength) {
    const signed char c = static_cast<signed char>(callsign[n]);
    if (c <= 32 || c == '>' || c == ',' || c == '*') break;
    ++n;
  }
  return table.Lookup(callsign.substr(0, n));
}

void InitStationRecord(Station& station, ClockSeconds now) {
  station.status = StationStatus::InUse;
  station.firstUse = 1;
  station.viewValue = -1;
  station.symbolCode = ' ';
  station.firstHeard = now;
  station.lastHeard = now;
  station.viewBytes.back() = 0;
}

void MarkStationHeard(StationTable& table, int index, ClockSeconds now, int hourOfDay) {
  if (!table.ValidIndex(index)) return;
  Station& station = table[index];
  station.lastHeard = now;
  ++station.packetsHeard;
  if (hourOfDay >= 0 && hourOfDay < static_cast<int>(kHoursPerDay)) {
    ++station.hourlyCounts[static_cast<std::size_t>(hourOfDay)];
  }
}

void SetSoftwareCode(StationTable& table, SoftwareCode code, int index) {
  if (!table.ValidIndex(index)) return;
  Station& station = table[index];
  station.softwareCode = code;
  if (station.badgeCode > 0) return;
  switch (code) {
    case software_code::kDos: station.badgeCode = badge::kNone; break;
    case software_code::kUnknown: station.badgeCode = badge::kUnknownSoftware; break;
    case software_code::kJava: station.badgeCode = badge::kJava; break;
    case software_code::kWinCe: station.badgeCode = badge::kWinCe; break;
    case software_code::kPalm: station.badgeCode = badge::kPalm; break;
    case software_code::kGps: station.badgeCode = badge::kGps; break;
    case software_code::kStAtlas: station.badgeCode = badge::kStAtlas; break;
    case software_code::kGame: station.badgeCode = badge::kGame; break;
    case software_code::kMac: station.badgeCode = badge::kMac; break;
    case software_code::kWindows: station.badgeCode = badge::kWindows; break;
    case software_code::kXWindows: station.badgeCode = badge::kXWindows; break;
    default: break;  // 'KENW', 'SYM ' and others leave the badge
  }
}

void StartTrack(ReceptionContext& context, int index) {
  ReceptionState& state = context.state;
  if (!state.stations.ValidIndex(index)) return;
  Station& station = state.stations[index];
  if (station.buffers.hasTrack()) return;
  const std::int32_t points = state.settings.trackPointsToSave;
  if (points > 0) {
    // The capacity field is 16-bit; a larger setting is held to it.
    station.trackCapacity = static_cast<std::uint16_t>(points > 65535 ? 65535 : points);
    station.buffers.trackAllocated = true;
    station.buffers.track.clear();
    station.trackFlag = 'T';
    station.trackCount = 0;
    // The track's own rule, stricter than having a position: a track never
    // takes a coordinate at or below 0.
    if (station.longitude > 0 && station.latitude > 0) {
      TrackPoint first;
      first.latitude = station.latitude;
      first.longitude = station.longitude;
      first.altitude = station.altitude;
      station.buffers.track.push_back(first);
      station.trackCount = 1;
    }
  } else {
    station.trackFlag = 0;
    station.trackCount = 0;
    station.trackCapacity = 0;
  }
  station.trackColour = state.nextTrackColour;
  state.nextTrackColour = static_cast<std::uint16_t>(state.nextTrackColour >= 14 ? 1 : state.nextTrackColour + 1);
}

int TimeOutStations(StationTable& table, ClockSeconds now, std::int32_t timeoutHours,
                    std::string_view ownCallsign) {
  if (timeoutHours <= 0) return 0;
  const std::uint32_t limit = static_cast<std::uint32_t>(timeoutHours) * 3600u;
  int gone = 0;
  for (int i = 1; table.ValidIndex(i); ++i) {  // record 0 is the own station
    Station& station = table[i];
    if (station.status != StationStatus::InUse || station.lastHeard == 0 || station.lastHeard > now) continue;
    if (!ownCallsign.empty() && station.callsign.view() == ownCallsign) continue;
    // An own object being transmitted is not heard from the air and must
    // not stop going out because it was not.
    if (station.objectState == kOwnObjectState) continue;
    if (AgeSeconds(now, station.lastHeard) <= limit) continue;
    station.status = StationStatus::Deleted;
    station.badgeCode = static_cast<std::int8_t>(station.badgeCode | badge::kHidden);
    station.buffers.ReleaseAll();
    // The track went with its buffer: a revived station starts a new one.
    station.trackFlag = 0;
    station.trackCount = 0;
    station.trackCapacity = 0;
    ++gone;
  }
  return gone;
}

void TimeOutStations(ReceptionContext& context) {
  ReceptionState& state = context.state;
  state.RefreshClock(context.clock);
  const int gone = TimeOutStations(state.stations, state.now, state.settings.stationTimeOutHours,
                                   state.settings.ownCallsign);
  if (gone > 0) NoticeLists(context.effects, kAllStationLists);
}

void ClearHourCount(StationTable& table, int hour) {
  if (hour < 0 || hour >= static_cast<int>(kHoursPerDay)) return;
  for (std::size_t i = 0; i < table.usedCount(); ++i) {
    table[static_cast<int>(i)].hourlyCounts[static_cast<std::size_t>(hour)] = 0;
  }
}

void DeleteStation(StationTable& table, int index) {
  if (!table.ValidIndex(index)) return;
  Station& station = table[index];
  if (station.status != StationStatus::InUse) return;
  station.status = StationStatus::Deleted;
  if (station.badgeCode == badge::kDeletedObjectFrom) {
    station.badgeCode = badge::kDeletedObjectTo;
  } else {
    station.badgeCode = static_cast<std::int8_t>(station.badgeCode | badge::kHidden);
  }
  if (station.objectState == '+') station.objectState = '*';
}

void ClearStations(ReceptionContext& context, std::string_view ownPositionReport) {
  context.state.stations.ClearAll();
  context.state.history.Clear();
  ProcessMonitoredLine(context, ownPositionReport, FromPort::Program, port_code::kProgram);
  NoticeLists(context.effects, kAllStationLists);
}

}  // namespace korvane
