#include "core/station_update.hpp"

#include <cstdlib>

#include "core/coordinates.hpp"
#include "core/decoder_handoffs.hpp"
#include "core/external_readers.hpp"
#include "core/messaging/own_messages.hpp"
#include "core/mic_e.hpp"
#include "core/position_text.hpp"
#include "core/report_fields.hpp"
#include "core/standard_reports.hpp"
#include "core/station_table.hpp"
#include "core/telemetry.hpp"

namespace korvane {

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of `text` as the C library reads it: leading
// blanks, an optional sign, then digits (held to 32 bits).
std::int32_t NumberAt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t value = 0;
  while (i < text.size() && IsAsciiDigit(text[i])) {
    if (value < 2147483647) value = value * 10 + (text[i] - '0');
    ++i;
  }
  if (value > 2147483647) value = 2147483647;
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::string_view From(std::string_view text, std::size_t start) {
  return start < text.size() ? text.substr(start) : std::string_view{};
}

bool IsMovingSymbol(char code) {
  switch (code) {
    case '\'': case '<': case '=': case '>': case '@': case 'C': case 'O': case 'P': case 'R':
    case 'S': case 'T': case 'U': case 'X': case 'Y': case '[': case '^': case 'a': case 'b':
    case 'f': case 'g': case 'j': case 'k': case 's': case 'u': case 'v':
      return true;
    default:
      return false;
  }
}

// Never on the prime meridian or the equator, never zero or negative.
bool IsTrackablePosition(std::int32_t x, std::int32_t y) {
  return x > 0 && y > 0 && x != kXAtGreenwich && y != kYAtEquator;
}

ClockSeconds PointTime(const DecodedReport& report, ClockSeconds now) {
  return report.time == 0 || report.time == 0xFFFFFFFFu ? now : report.time;
}

void SetAltitude(DecodedReport& report, Station& station, std::int32_t feet) {
  report.altitude = feet;
  station.altitude = feet;
  report.altitudeFlag = true;
}

void StartTrackIfAuto(PacketContext& packet, Station& station) {
  if (packet.settings().autoTrackMovingStations != Switch::On || station.buffers.hasTrack()) return;
  StartTrack(packet.reception, packet.stationIndex);
  packet.effects().NoticeListRefresh(list_kind::kTrackList);
}

void StoreTelemetry(PacketContext& packet, Station& station, const RecordValues& v) {
  if (v.telemetrySet) {
    const TelemetryHalves halves =
        StoreTelemetrySet(station.buffers.telemetry, *v.telemetrySet, packet.now(), station.altitude);
    if (halves == TelemetryHalves::Moved && v.telemetrySource == TelemetrySource::Report) {
      packet.effects().NoticeListRefresh(list_kind::kTelemetry);
    }
    packet.effects().NoticeListRefresh(list_kind::kTelemetry);
  }
  if (v.micETelemetry) {
    WriteMicETelemetry(station.buffers.telemetry, station.telemetrySlot, packet.now(), *v.micETelemetry);
    packet.effects().NoticeListRefresh(list_kind::kTelemetry);
  }
}

void StoreMicEStatus(PacketContext& packet, Station& station, std::int16_t status) {
  const DecodedReport& r = packet.report;
  if (status != station.micEStatus && status == kMicEEmergency) {
    // The map opens where the emergency is reported, not where the station
    // was before (its position is stored only in step 4).
    const InternalPoint where = r.positionFlag ? InternalPoint{r.longitude, r.latitude}
                                               : InternalPoint{station.longitude, station.latitude};
    packet.effects().OpenMapCentredOn(packet.stationIndex, where);
  }
  station.micEStatus = status;
  packet.effects().NoticeListRefresh(list_kind::kMicEList);
}

// Step 1: the record values the decoder read.
void StoreRecordValues(PacketContext& packet, Station& station) {
  const RecordValues& v = packet.report.record;
  if (v.undecodable) ++station.undecodableCount;
  if (v.startTrack) StartTrackIfAuto(packet, station);
  if (v.adoptPortCode && (station.portCode == 0 || station.portCode == '3')) station.portCode = packet.portCode;
  if (v.badgeCode) station.badgeCode = *v.badgeCode;
  if (v.objectState) station.objectState = *v.objectState;
  if (v.symbolTable) station.symbolTable = *v.symbolTable;
  if (v.symbolCode) station.symbolCode = *v.symbolCode;
  if (v.symbolCodeWhenBlank && (station.symbolCode == 0 || station.symbolCode == ' ')) {
    station.symbolTable = '/';
    station.symbolCode = *v.symbolCodeWhenBlank;
  }
  if (v.ambiguity) station.ambiguity = *v.ambiguity;
  if (v.motion) {
    station.course = v.motion->course;
    station.speed = v.motion->speed;
  }
  if (v.statusText) station.statusText = *v.statusText;
  if (v.capabilitiesFromField) station.capabilitiesText = packet.information;  // cut to 127
  if (v.positionText) station.positionText = *v.positionText;
  if (v.directionFinding) {
    if (ExternalReaders* readers = packet.reception.readers) readers->ReadDirectionFinding(packet.information, station);
    station.dfTime = packet.now();
  }
  if (v.weather) StoreWeatherReading(packet, station, *v.weather, station.distance);
  StoreTelemetry(packet, station, v);
  if (v.shelter) {
    WriteShelterData(station.buffers.shelterData, *v.shelter);
    station.shelterTime = packet.now();
  }
  if (v.micEStatus) StoreMicEStatus(packet, station, *v.micEStatus);
}

// Step 3: a position text still to be read, and the comment values.
void ApplyPositionText(PacketContext& packet, Station& station) {
  DecodedReport& r = packet.report;
  station.symbolTable = r.symbolTable;
  station.symbolCode = r.symbolCode;
  station.reportType = r.reportType;
  station.positionText = packet.information;

  const PositionRead read = ReadPositionText(r.longitudeText.view(), r.latitudeText.view());
  if (!read.ok) {
    r.positionFlag = false;
    r.notDecoded = NotDecodedReason::ByteOutOfRange;  // a digit that is none
    return;
  }
  r.longitude = read.x;
  r.latitude = read.y;
  r.ambiguity = read.ambiguity;
  station.ambiguity = read.ambiguity;
  r.positionFlag = true;
  // !DAO! and base-91 telemetry leave the comment before it is read.
  ApplyCommentExtensions(packet, station);
  const InternalPoint own = packet.settings().ownPosition;
  r.distance = DistanceMiles(own.x, own.y, r.longitude, r.latitude).miles;

  const std::string_view comment = r.comment.view();
  r.courseText = comment.substr(0, 3);
  r.speedText = From(comment, 4).substr(0, 3);

  const unsigned char symbol = static_cast<unsigned char>(r.symbolCode);
  if (IsPhgField(comment)) {
    station.phg = From(comment, 3).substr(0, 4);
  } else if (symbol == 'W' || symbol == '_' || symbol == ('W' | 0x80) || symbol == ('_' | 0x80)) {
    DecodePositionCommentWeather(packet, comment, r.distance);
  } else if (symbol == '@' || symbol == ('@' | 0x80)) {
    DecodeStormReport(packet, comment);
  } else if (symbol == '\\') {
    station.dfBearing = static_cast<std::int16_t>(NumberAt(r.courseText.view()));
    station.dfQuality = static_cast<std::int16_t>(NumberAt(r.speedText.view()));
  } else {
    // "ccc/sss" only with its six digits (or the unknown "..."); "/A=" only
    // with its six characters of feet.
    const bool courseForm = IsCourseSpeedField(comment) && symbol != 'l';
    if (courseForm) {
      station.course = static_cast<std::int16_t>(NumberAt(r.courseText.view()));
      station.speed = static_cast<std::int16_t>(NumberAt(r.speedText.view()));
      r.courseSpeedStored = true;
    }
    std::optional<std::int32_t> feet = courseForm ? ReadAltitudeAt(comment, 7) : std::nullopt;
    if (!feet) feet = FindAltitude(comment);
    if (feet) SetAltitude(r, station, *feet);
  }

  const CommentTrailer trailer = ReadCommentTrailer(comment);
  if (!trailer.state.empty()) station.state = trailer.state;
  if (!trailer.county.empty()) station.county = trailer.county;
  if (!trailer.city.empty()) station.city = trailer.city;
  if (trailer.version != 0) {
    station.version = trailer.version;
    r.version = trailer.version;
  }
  if (trailer.platformCode != 0) {
    station.platformCode = trailer.platformCode;
    r.platformCode = trailer.platformCode;
  }
}

// Step 4: proximity and movement, the first that applies.
void RaiseAlarms(PacketContext& packet, Station& station) {
  const ReceptionSettings& s = packet.settings();
  const DecodedReport& r = packet.report;
  if (station.dangerFlag != 0 && s.dangerRadiusMiles > 0 && station.distance < s.dangerRadiusMiles) {
    packet.effects().PlaySoundEvent(sound_event::kProximityDanger, station.callsign.view());
  } else if (station.warningFlag != 0 && s.warningRadiusMiles > 0 && station.distance < s.warningRadiusMiles) {
    packet.effects().PlaySoundEvent(sound_event::kProximityWarning, station.callsign.view());
  } else if (station.movementAlarm == 'A' &&
             (std::abs(static_cast<std::int64_t>(r.longitude) - station.longitude) > s.alarmDelta ||
              std::abs(static_cast<std::int64_t>(r.latitude) - station.latitude) > s.alarmDelta)) {
    packet.effects().PlaySoundEvent(sound_event::kStationMoved, station.callsign.view());
    station.movementAlarm = '*';
  }
}

TrackPoint MakePoint(const DecodedReport& r, const Station& station, std::int32_t altitude, ClockSeconds now) {
  TrackPoint p;
  p.latitude = r.latitude;
  p.longitude = r.longitude;
  p.altitude = altitude;
  p.time = PointTime(r, now);
  p.course = station.course;
  p.speed = station.speed;
  return p;
}

// Step 4: track growth, or the start of a track for a moving station.
void GrowTrack(PacketContext& packet, Station& station) {
  const ReceptionSettings& s = packet.settings();
  const DecodedReport& r = packet.report;
  const bool valid = IsTrackablePosition(r.longitude, r.latitude);
  if (station.trackFlag == 'T') {
    const bool moved = std::abs(static_cast<std::int64_t>(r.longitude) - station.longitude) > s.trackDelta ||
                       std::abs(static_cast<std::int64_t>(r.latitude) - station.latitude) > s.trackDelta;
    std::vector<TrackPoint>& track = station.buffers.track;
    if (moved && station.buffers.hasTrack() && station.trackCount < station.trackCapacity && valid) {
      if (!track.empty()) {
        const TrackPoint& last = track.back();
        station.trackDistance += DistanceMiles(last.longitude, last.latitude, r.longitude, r.latitude).exact;
      }
      track.push_back(MakePoint(r, station, r.altitudeFlag ? r.altitude : station.altitude, packet.now()));
      station.trackCount = static_cast<std::uint16_t>(track.size());
    }
    return;
  }
  if (s.autoTrackMovingStations == Switch::On && !station.buffers.hasTrack() && IsMovingSymbol(station.symbolCode)) {
    StartTrack(packet.reception, packet.stationIndex);
    packet.effects().NoticeListRefresh(list_kind::kTrackList);
    if (station.buffers.hasTrack() && valid && station.trackCapacity > 0) {
      std::vector<TrackPoint>& track = station.buffers.track;
      track.clear();
      track.push_back(MakePoint(r, station, r.altitude, packet.now()));
      station.trackCount = 1;
    }
  }
}

}  // namespace

void ApplyReportToStation(PacketContext& packet) {
  if (!packet.hasStation()) return;
  Station& station = packet.station();
  DecodedReport& r = packet.report;

  StoreRecordValues(packet, station);                  // 1
  if (r.timeFlag) station.reportTime = r.reportTime;  // 2
  if (r.positionTextFlag) ApplyPositionText(packet, station);  // 3
  if (r.compressedPosition && r.positionFlag) {
    station.reportType = r.reportType;
    station.positionText = packet.information;
    station.ambiguity = 0;
    const InternalPoint own = packet.settings().ownPosition;
    r.distance = DistanceMiles(own.x, own.y, r.longitude, r.latitude).miles;
    ApplyCompressedComment(packet, station);
  }

  if (r.positionFlag) {  // 4
    if (r.symbolTable != 0 && r.symbolCode != 0) {
      station.symbolTable = r.symbolTable;
      station.symbolCode = r.symbolCode;
    }
    if (r.positionTextFlag) {
      station.distance = r.distance;  // the same distance, read with the text
    } else {
      const InternalPoint own = packet.settings().ownPosition;
      station.distance = DistanceMiles(own.x, own.y, r.longitude, r.latitude).miles;
    }
    RaiseAlarms(packet, station);
    GrowTrack(packet, station);
    station.longitude = r.longitude;
    station.latitude = r.latitude;
    if (station.symbolCode == 0 || station.symbolCode == ' ') station.symbolCode = r.symbolCode;
    r.redrawFlag = true;
  }
  if (r.courseSpeedFlag) {  // 5
    station.course = r.course;
    station.speed = r.speed;
    r.courseSpeedStored = true;
  }
  if (r.altitudeFlag) station.altitude = r.altitude;  // 6
  if (r.redrawFlag) packet.effects().RedrawStationOnMaps(packet.stationIndex);  // 7
  if (packet.fromPort == FromPort::TncPort && station.messagesPending > 0) {
    packet.effects().CheckMessageResend(packet.stationIndex);
    ResendOnHearing(packet.reception, packet.stationIndex);
  }
}

}  // namespace korvane
