#include "core/objects.hpp"

#include "core/decoder_handoffs.hpp"
#include "core/position_text.hpp"
#include "core/report_fields.hpp"
#include "core/report_stamp.hpp"
#include "core/standard_reports.hpp"
#include "core/station_table.hpp"
#include "core/station_update.hpp"

namespace korvane {

namespace {

constexpr std::string_view kCreatedBy = "Object created by ";

bool IsObjectStateForPosition(char c) { return c == '*' || c == '@'; }

// The record an object or item report may change, or why there is none.
struct ObjectLookup {
  int index = -1;
  NotDecodedReason refusal = NotDecodedReason::None;
};

// The lookup of an object's record, with the takeover guard: no record
// when the name is rejected by the table or names a record the sender may
// not change.
ObjectLookup FindOrAddObjectStation(PacketContext& packet, std::string_view name) {
  const ObjectSender sender =
      packet.ownPacket == OwnPacket::Yes ? ObjectSender::Program : ObjectSender::Other;
  StationTable& table = packet.state().stations;
  const int existing = FindObjectStation(table, name);
  if (existing >= 0 && !MayUpdateObjectRecord(table[existing], existing, sender)) {
    return {-1, NotDecodedReason::RefusedObjectTakeover};
  }
  // A record in use gains nothing from the full lookup (no revival, no
  // flagging without a software code): spare the second search.
  if (existing >= 0 && table[existing].inUse()) return {existing};
  const std::size_t usedBefore = table.usedCount();
  const int index = FindOrAddStation(packet.reception, name, packet.fromPort, packet.portCode,
                                     software_code::kNone, StationNameRule::ObjectName);
  if (index < 0) return {-1, NotDecodedReason::RejectedObjectName};
  // A record that existed before this packet must pass the guard, whatever
  // the lookup matched it by; a record made just now is the object's own.
  if (static_cast<std::size_t>(index) < usedBefore && index != existing &&
      !MayUpdateObjectRecord(table[index], index, sender)) {
    return {-1, NotDecodedReason::RefusedObjectTakeover};
  }
  return {index};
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

StationText CreatedBy(std::string_view source) {
  StationText text(kCreatedBy);
  text.append(source);
  return text;
}

enum class ObjectPosition { Text, Compressed };

void ReadObjectStamp(PacketContext& packet, std::string_view digits, char letter, ObjectPosition form) {
  DecodedReport& r = packet.report;
  ReadReportStamp(packet.state(), r, digits, letter);
  r.timeFlag = true;
  r.positionTextFlag = form == ObjectPosition::Text;
  r.reportType = letter;
}

// Marks the object's record heard and gives the context of its own station
// update, with the object's report: it begins as the packet's report did
// (the source SSID, a symbol from the destination) and is kept with the
// packet's reports for the line outcome.
PacketContext ObjectContext(PacketContext& packet, PacketReports& reports, int objectIndex) {
  DecodedReport& report = reports.object.emplace(packet.report);
  reports.objectIndex = objectIndex;
  MarkStationHeard(packet.state().stations, objectIndex, packet.now(), packet.state().nowRecord.hour);
  return PacketContext{packet.reception, packet.header,   report,       packet.information, objectIndex,
                       packet.portCode,  packet.fromPort, packet.depth, packet.ownPacket,   packet.destination};
}

// What an object or item report tells its record besides the position.
void SetObjectRecord(PacketContext& packet, RecordValues& record, char state) {
  record.badgeCode = badge::kObject;
  if (packet.ownPacket == OwnPacket::No) record.objectState = state;
}

// The object's station update. The line's kind is what that update made
// of it (an object with a weather symbol is weather); the object's name
// stays with the packet's report for the decode tool.
void UpdateObjectStation(PacketContext& packet, PacketContext& object, std::string_view name) {
  object.report.objectName = name;
  object.report.record.statusText = CreatedBy(packet.header.source.view());
  object.report.record.adoptPortCode = true;
  ApplyReportToStation(object);
  packet.report.kind = object.report.kind;
  packet.report.objectName = name;
}

// The ";" object's position: the compressed form after the stamp, or the
// text position, both from character 18.
void ReadObjectPosition(PacketContext& packet) {
  const std::string_view info = packet.information;
  const char letter = CharAt(info, 17);
  if (IsTimeStampAt(info, 11) && ReadStandardCompressed(packet, 18, letter)) {
    ReadObjectStamp(packet, info.substr(11, 6), letter, ObjectPosition::Compressed);
  } else if (IsPositionText(CharAt(info, 25), CharAt(info, 26), CharAt(info, 35))) {
    SplitPositionText(info, 17, packet.report);
    ReadObjectStamp(packet, info.substr(11, 6), letter, ObjectPosition::Text);
  } else {
    packet.report.notDecoded = PositionRefusalAt(info, 18);
  }
}

// The live item's position after its name: compressed or text.
void ReadItemPosition(PacketContext& packet, std::size_t stateAt) {
  const std::string_view info = packet.information;
  if (ReadStandardCompressed(packet, stateAt + 1, '!')) return;
  if (IsPositionText(CharAt(info, stateAt + 8), CharAt(info, stateAt + 9), CharAt(info, stateAt + 18))) {
    SplitPositionText(info, stateAt, packet.report);
    packet.report.positionTextFlag = true;
    packet.report.reportType = '!';
  } else {
    packet.report.notDecoded = PositionRefusalAt(info, stateAt + 1);
  }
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

bool ClaimRecordForStation(Station& station, int index) {
  if (index == kOwnStationIndex || !IsObjectRecord(station)) return false;
  station.objectState = 0;
  station.badgeCode = 0;
  if (station.statusText.view().starts_with(kCreatedBy)) station.statusText = StationText();
  // The object's track is not the station's: the station's begins now.
  station.buffers.track.clear();
  station.trackCount = 0;
  station.trackDistance = 0.0;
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
  if (NamesItsSender(packet, name)) {
    // A station reporting itself as an object: its own position.
    if (IsObjectStateForPosition(state)) ReadObjectPosition(packet);
    packet.report.objectName = name;
    return;
  }
  const ObjectLookup lookup = FindOrAddObjectStation(packet, name);
  if (lookup.index < 0 || packet.reports == nullptr) {
    packet.report.notDecoded = lookup.refusal;
    return;
  }
  PacketContext object = ObjectContext(packet, *packet.reports, lookup.index);
  if (IsObjectStateForPosition(state)) ReadObjectPosition(object);
  SetObjectRecord(packet, object.report.record, state);
  UpdateObjectStation(packet, object, name);
}

// «LEADER   *092345z4903.50N/07201.75W>»: name (0-8), state (9), time stamp
// (10-15) and its letter (16), position from 17.
void DecodeOldObject(PacketContext& packet) {
  const std::string_view info = packet.information;
  const std::string_view name = ObjectNameOf(info);
  const ObjectLookup lookup = FindOrAddObjectStation(packet, name);
  if (lookup.index < 0 || packet.reports == nullptr) {
    packet.report.notDecoded = lookup.refusal;
    return;
  }
  PacketContext object = ObjectContext(packet, *packet.reports, lookup.index);
  const char letter = CharAt(info, 16);
  if ((letter == '/' || letter == 'z' || letter == 'Z') &&
      IsPositionText(CharAt(info, 24), CharAt(info, 25), CharAt(info, 34))) {
    SplitPositionText(info, 16, object.report);
    ReadObjectStamp(object, info.substr(10, 6), letter, ObjectPosition::Text);
    SetObjectRecord(packet, object.report.record, CharAt(info, 9));
  } else {
    object.report.notDecoded = NotDecodedReason::ByteOutOfRange;  // the stamp's letter
  }
  UpdateObjectStation(packet, object, name);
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
  NotDecodedReason refusal = NotDecodedReason::None;
  const auto head = ReadItemHead(info, refusal);
  if (!head) {
    packet.report.objectName = info.substr(info.empty() ? 0 : 1, kObjectNameLength);
    SplitPositionText(info, 10, packet.report);
    packet.report.notDecoded = refusal;
    return;
  }
  const bool live = head->state == '!';
  if (NamesItsSender(packet, head->name)) {
    if (live) ReadItemPosition(packet, head->stateAt);
    packet.report.objectName = head->name;
    return;
  }
  const ObjectLookup lookup = FindOrAddObjectStation(packet, head->name);
  if (lookup.index < 0 || packet.reports == nullptr) {
    packet.report.notDecoded = lookup.refusal;
    return;
  }
  PacketContext item = ObjectContext(packet, *packet.reports, lookup.index);
  if (live) ReadItemPosition(item, head->stateAt);
  SetObjectRecord(packet, item.report.record, head->state);
  UpdateObjectStation(packet, item, head->name);
}

}  // namespace korvane
