#include "core/objects.hpp"

#include "core/decoder_handoffs.hpp"
#include "core/line_intake.hpp"
#include "core/position_text.hpp"
#include "core/report_fields.hpp"
#include "core/standard_reports.hpp"
#include "core/station_table.hpp"
#include "core/station_update.hpp"

namespace korvane {

namespace {

constexpr std::string_view kCreatedBy = "Object created by ";

bool IsObjectStateForPosition(char c) { return c == '*' || c == '@'; }

// The lookup of an object's record, with the takeover guard: -1 when the
// name is rejected by the table or names a record the sender may not change.
int FindOrAddObjectStation(PacketContext& packet, std::string_view name) {
  const ObjectSender sender =
      packet.ownPacket == OwnPacket::Yes ? ObjectSender::Program : ObjectSender::Other;
  StationTable& table = packet.state().stations;
  const int existing = FindObjectStation(table, name);
  if (existing >= 0 && !MayUpdateObjectRecord(table[existing], existing, sender)) return -1;
  // A record in use gains nothing from the full lookup (no revival, no
  // flagging without a software code): spare the second search.
  if (existing >= 0 && table[existing].inUse()) return existing;
  const std::size_t usedBefore = table.usedCount();
  const int index = FindOrAddStation(packet.reception, name, packet.fromPort, packet.portCode,
                                     software_code::kNone, StationNameRule::ObjectName);
  if (index < 0) return -1;
  // A record that existed before this packet must pass the guard, whatever
  // the lookup matched it by; a record made just now is the object's own.
  if (static_cast<std::size_t>(index) < usedBefore && index != existing &&
      !MayUpdateObjectRecord(table[index], index, sender)) {
    return -1;
  }
  return index;
}

// An object or item named exactly as its sender, whose record is the
// sender's own station (not an object record): the station reports its own
// position in object form. It moves that station as a position report
// would, and makes no object of it; the takeover guard is not involved.
bool NamesItsSender(PacketContext& packet, std::string_view name) {
  if (!packet.hasStation() || name != packet.header.source.view()) return false;
  if (packet.stationIndex == kOwnStationIndex) return false;
  return !IsObjectRecord(packet.station());
}

void SetCreatedBy(Station& object, std::string_view source) {
  object.statusText = kCreatedBy;
  object.statusText.append(source);
}

void AdoptPortCode(Station& object, char portCode) {
  if (object.portCode == 0 || object.portCode == '3') object.portCode = portCode;
}

enum class ObjectPosition { Text, Compressed };

void ReadObjectStamp(PacketContext& packet, std::string_view digits, char letter,
                     ObjectPosition form = ObjectPosition::Text) {
  DecodedReport& r = packet.report;
  const std::int32_t offset = packet.settings().utcOffsetHours;
  ReceptionState& state = packet.state();
  if (letter == 'h') {
    r.reportTime = ReadHmsStamp(digits, state.UtcNowRecord(), offset, r.stampTime);
  } else {
    const bool local = letter == '/';
    const TimeStamp stamp = ReadTimeStamp(digits, local ? StampZone::Local : StampZone::Utc,
                                          local ? state.nowRecord : state.UtcNowRecord(), offset);
    r.minuteOfDay = stamp.minuteOfDay;
    r.reportTime = stamp.reportTime;
  }
  r.timeFlag = true;
  r.positionTextFlag = form == ObjectPosition::Text;
  r.reportType = letter;
}

// The station update for the object, then the report is cleared so that the
// sender's own update that follows changes nothing from it. The kind and
// the object name stay for the decode tool.
void UpdateObjectStation(PacketContext& packet, int objectIndex, std::string_view name) {
  PacketContext object{packet.reception, packet.header,    packet.report, packet.information,
                       objectIndex,      packet.portCode,  packet.fromPort, packet.depth,
                       packet.ownPacket, packet.destination};
  ApplyReportToStation(object);
  if (LineOutcome* outcome = packet.reception.outcome; outcome != nullptr && packet.depth == 0) {
    outcome->objectReported = true;
    outcome->objectReport = packet.report;
    outcome->objectReport.objectName = name;
    if (packet.report.courseSpeedStored) {
      // As the dispatcher does for a station: the course and speed stored.
      outcome->objectReport.course = packet.state().stations[objectIndex].course;
      outcome->objectReport.speed = packet.state().stations[objectIndex].speed;
    }
  }
  const ReportKind kind = packet.report.kind;
  packet.report.Clear();
  packet.report.kind = kind;
  packet.report.objectName = name;
}

}  // namespace

bool IsObjectRecord(const Station& station) {
  const auto badge = static_cast<std::uint8_t>(station.badgeCode) & 0x7F;
  return badge == static_cast<std::uint8_t>(badge::kObject) || station.objectState != 0;
}

bool MayUpdateObjectRecord(const Station& station, int index, ObjectSender sender) {
  if (index == kOwnStationIndex) return false;
  if (!IsObjectRecord(station)) return false;
  if (station.objectState == kOwnObjectState && sender != ObjectSender::Program) return false;
  return true;
}

std::string_view ObjectNameOf(std::string_view nine) {
  std::string_view name = nine.substr(0, kObjectNameLength);
  const std::size_t space = name.find(' ');
  return space == std::string_view::npos ? name : name.substr(0, space);
}

// «;LEADER   *092345z4903.50N/07201.75W>088/036»: name (1-9, trailing
// spaces dropped, spaces and "." inside kept), state (10), time stamp
// (11-16) and its letter (17), position from 18, comment from 37; or the
// compressed position «;LEADER   *092345z/5L!!<*e7>{?!» from 18.
void DecodeObject(PacketContext& packet) {
  const std::string_view info = packet.information;
  const std::string_view name = ObjectNameOfField(info.substr(info.empty() ? 0 : 1));
  const char state = CharAt(info, 10);
  const auto readPosition = [&] {
    if (!IsObjectStateForPosition(state)) return;
    const char letter = CharAt(info, 17);
    if (IsTimeStampAt(info, 11) && ReadStandardCompressed(packet, 18, letter)) {
      ReadObjectStamp(packet, info.substr(11, 6), letter, ObjectPosition::Compressed);
    } else if (IsPositionText(CharAt(info, 25), CharAt(info, 26), CharAt(info, 35))) {
      SplitPositionText(info, 17, packet.report);
      ReadObjectStamp(packet, info.substr(11, 6), letter);
    }
  };
  if (NamesItsSender(packet, name)) {
    // A station reporting itself as an object: its own position.
    readPosition();
    packet.report.objectName = name;
    return;
  }
  const int index = FindOrAddObjectStation(packet, name);
  if (index < 0) return;
  MarkStationHeard(packet.state().stations, index, packet.now(), packet.state().nowRecord.hour);
  Station& object = packet.state().stations[index];
  readPosition();
  object.badgeCode = badge::kObject;
  if (packet.ownPacket == OwnPacket::No) object.objectState = state;
  SetCreatedBy(object, packet.header.source.view());
  AdoptPortCode(object, packet.portCode);
  UpdateObjectStation(packet, index, name);
}

// «LEADER   *092345z4903.50N/07201.75W>»: name (0-8), state (9), time stamp
// (10-15) and its letter (16), position from 17.
void DecodeOldObject(PacketContext& packet) {
  const std::string_view info = packet.information;
  const std::string_view name = ObjectNameOf(info);
  const int index = FindOrAddObjectStation(packet, name);
  if (index < 0) return;
  Station& object = packet.state().stations[index];
  SetCreatedBy(object, packet.header.source.view());
  MarkStationHeard(packet.state().stations, index, packet.now(), packet.state().nowRecord.hour);
  AdoptPortCode(object, packet.portCode);

  const char letter = CharAt(info, 16);
  if ((letter == '/' || letter == 'z' || letter == 'Z') &&
      IsPositionText(CharAt(info, 24), CharAt(info, 25), CharAt(info, 34))) {
    SplitPositionText(info, 16, packet.report);
    ReadObjectStamp(packet, info.substr(10, 6), letter);
    object.badgeCode = badge::kObject;
    if (packet.ownPacket == OwnPacket::No) object.objectState = CharAt(info, 9);
  }
  UpdateObjectStation(packet, index, name);
}

bool IsOldObjectField(std::string_view info) {
  const char state = CharAt(info, 9);
  if (state != '-' && state != '+' && state != '*' && state != '@') return false;
  return IsPositionText(CharAt(info, 24), CharAt(info, 25), CharAt(info, 34));
}

// «)AID #2!4903.50N/07201.75WA»: a name of 3 to 9 bytes ending at "!"
// (live) or "_" (killed), then a text or compressed position. An item is a
// station of its own as an object is, under the same takeover guard; a
// killed item moves nothing. A field without that head is read into the
// report only, as before.
void DecodeItem(PacketContext& packet) {
  const std::string_view info = packet.information;
  const auto head = ReadItemHead(info);
  if (!head) {
    packet.report.objectName = info.substr(info.empty() ? 0 : 1, kObjectNameLength);
    SplitPositionText(info, 10, packet.report);
    return;
  }
  const std::size_t at = head->stateAt;
  const auto readPosition = [&] {
    if (head->state != '!') return;
    if (!ReadStandardCompressed(packet, at + 1, '!')) {
      if (IsPositionText(CharAt(info, at + 8), CharAt(info, at + 9), CharAt(info, at + 18))) {
        SplitPositionText(info, at, packet.report);
        packet.report.positionTextFlag = true;
        packet.report.reportType = '!';
      }
    }
  };
  if (NamesItsSender(packet, head->name)) {
    readPosition();
    packet.report.objectName = head->name;
    return;
  }
  const int index = FindOrAddObjectStation(packet, head->name);
  if (index < 0) return;
  MarkStationHeard(packet.state().stations, index, packet.now(), packet.state().nowRecord.hour);
  Station& item = packet.state().stations[index];
  readPosition();
  item.badgeCode = badge::kObject;
  if (packet.ownPacket == OwnPacket::No) item.objectState = head->state;
  SetCreatedBy(item, packet.header.source.view());
  AdoptPortCode(item, packet.portCode);
  UpdateObjectStation(packet, index, head->name);
}

}  // namespace korvane
