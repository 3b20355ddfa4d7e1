#include "core/position_decoders.hpp"

#include "core/compressed_position.hpp"
#include "core/decoder_handoffs.hpp"
#include "core/external_readers.hpp"
#include "core/position_text.hpp"
#include "core/report_fields.hpp"
#include "core/report_stamp.hpp"
#include "core/standard_reports.hpp"

namespace korvane {

namespace {

// A compressed position in free text is found after a "!" among the first
// 40 characters of the field.
constexpr std::size_t kFreeTextCompressedReach = 40;

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool PositionTextAt(std::string_view info, std::size_t lat, std::size_t table, std::size_t lon) {
  return IsPositionText(CharAt(info, lat), CharAt(info, table), CharAt(info, lon));
}

void SetPositionText(PacketContext& packet, std::size_t offset, char reportType) {
  SplitPositionText(packet.information, offset, packet.report);
  packet.report.positionTextFlag = true;
  packet.report.reportType = reportType;
}

// The short form at `start`, only when its bytes fit it; else the reason.
void SetCompressed(PacketContext& packet, std::size_t start) {
  const std::string_view info = packet.information;
  if (const LayoutCheck check = CheckShortCompressed(info, start); !check.fits()) {
    packet.report.notDecoded = check.reason;
    return;
  }
  const InternalPoint p = ReadShortCompressed(info.substr(start < info.size() ? start : info.size(), 7));
  DecodedReport& r = packet.report;
  // Bytes outside the base-91 digits (or missing ones, read as zeros) can
  // put the point past a pole or beyond 180 degrees: no place on the earth.
  if (p.x < 0 || p.x > kXMax || p.y < 0 || p.y > kYMax) {
    r.record.undecodable = true;
    r.notDecoded = NotDecodedReason::ImpossiblePosition;
    return;
  }
  r.longitude = p.x;
  r.latitude = p.y;
  r.symbolTable = '/';
  r.symbolCode = CharAt(info, start + 6);
  r.positionFlag = true;
}

void SetLocator(PacketContext& packet, std::string_view locator) {
  InternalPoint p;
  if (!LocatorToPosition(locator, p)) {
    packet.report.notDecoded = NotDecodedReason::ByteOutOfRange;  // no field letters
    return;
  }
  DecodedReport& r = packet.report;
  r.longitude = p.x;
  r.latitude = p.y;
  r.symbolTable = '/';
  r.symbolCode = 'G';
  r.positionFlag = true;
}

}  // namespace

// «!4903.50N/07201.75W-Test»; «!!» is weather data; «!/5L!!<*e7>{?!» the
// standard compressed form, «!/abcdefg» the program's short one.
void DecodePlainPosition(PacketContext& packet) {
  const std::string_view info = packet.information;
  // A text position begins with a digit, the compressed form with its
  // table character: the two never fit the same bytes.
  if (CharAt(info, 1) == '!') {
    DecodeBangWeather(packet);
  } else if (ReadStandardCompressed(packet, 1, '!')) {
    // read into the report
  } else if (PositionTextAt(info, 8, 9, 18)) {
    SetPositionText(packet, 0, '!');
  } else if (PositionTextAt(info, 15, 16, 25)) {
    SetPositionText(packet, 7, '!');
  } else if (CharAt(info, 1) == '/') {
    SetCompressed(packet, 2);
  } else {
    packet.report.record.undecodable = true;
    packet.report.notDecoded = PositionRefusalAt(info, 1);
  }
}

// «=4903.50N/07201.75W-Parked»: course and speed are set to 0, unless the
// comment carries the course/speed extension («=4903.50N/07201.75W>088/036»)
// that the station update reads; «=/5L!!<*e7>7@ » in the compressed form.
void DecodeMessagingPosition(PacketContext& packet) {
  DecodedReport& r = packet.report;
  if (ReadStandardCompressed(packet, 1, '=')) {
    // A weather symbol's "cs" is the wind, read with its comment.
    const bool weather = r.symbolCode == '_' || r.symbolCode == 'W';
    if (!r.courseSpeedFlag && !weather) {
      r.courseSpeedFlag = true;
      r.course = 0;
      r.speed = 0;
    }
    return;
  }
  if (!PositionTextAt(packet.information, 8, 9, 18)) {
    r.notDecoded = PositionRefusalAt(packet.information, 1);
    return;
  }
  SetPositionText(packet, 0, '=');
  const unsigned char symbol = static_cast<unsigned char>(r.symbolCode);
  const bool readsMotion = symbol != 'W' && symbol != '_' && symbol != '@' && symbol != '\\' && symbol != 'l';
  if (readsMotion && ReadCourseSpeedExtension(r.comment.view())) return;
  r.courseSpeedFlag = true;
  r.course = 0;
  r.speed = 0;
}

// «@092345z4903.50N/07201.75W>088/036/A=001234», «/092345/4903.50N/...»,
// «@123456h...», and «/092345z/abcdefg>» in the short compressed form.
void DecodeTimedPosition(PacketContext& packet) {
  const std::string_view info = packet.information;
  const char letter = CharAt(info, 7);
  const bool stampLetter = letter == '/' || letter == 'z' || letter == 'Z' || letter == 'h';
  if (IsTimeStampAt(info, 1) && ReadStandardCompressed(packet, 8, letter)) {
    ReadReportStamp(packet.state(), packet.report, info.substr(1, 6), letter);
  } else if (CharAt(info, 8) == '/') {
    SetCompressed(packet, 9);
  } else if (stampLetter && PositionTextAt(info, 15, 16, 25)) {
    SetPositionText(packet, 7, letter);
    ReadReportStamp(packet.state(), packet.report, info.substr(1, 6), letter);
  } else if (info.size() < 8) {
    packet.report.notDecoded = NotDecodedReason::TooShort;
  } else {
    packet.report.notDecoded = stampLetter ? PositionRefusalAt(info, 8) : NotDecodedReason::ByteOutOfRange;
  }
}

// «$GPRMC,...» sent raw: the device layer's NMEA reader fills the report.
void DecodeNmeaPosition(PacketContext& packet) {
  ExternalReaders* readers = packet.reception.readers;
  if (readers == nullptr || !packet.hasStation()) return;
  DecodedReport& r = packet.report;
  RecordValues& record = r.record;
  const int fix = readers->ReadNmeaForStation(packet.information, r);
  record.badgeCode = fix == 2 ? badge::kNmeaNoFix : badge::kGps;
  if (r.course > 0 && r.speed > 0) {
    record.motion = ReportMotion{r.course, r.speed};
    r.courseSpeedStored = true;
  }
  if (r.altitude != 0) r.altitudeFlag = true;
  if (r.longitude != 0 && r.latitude != 0) {
    r.positionFlag = true;
  } else {
    r.notDecoded = NotDecodedReason::NoPositionForm;
  }
  const char ssidSymbol = packet.settings().ssidSymbols[r.ssid & 15];
  if (r.symbolFromDestination && r.symbolTable != 0 && r.symbolCode != 0) {
    record.symbolTable = r.symbolTable;
    record.symbolCode = r.symbolCode;
  } else {
    r.symbolTable = '/';
    r.symbolCode = ssidSymbol;
  }
  record.symbolCodeWhenBlank = ssidSymbol;
  record.startTrack = true;
}

// «_EM29]» and «_EM29QE]»; «_10090556c220s004...» is weather without a
// position; other "_" fields are not positions.
void DecodeLocatorPosition(PacketContext& packet) {
  if (DecodePositionlessWeather(packet)) return;
  const std::string_view head = packet.information.substr(0, 8);
  if (CharAt(head, 3) == ']' || CharAt(head, 5) == ']' || CharAt(head, 7) == ']') {
    SetLocator(packet, head.substr(1));
  } else {
    packet.report.notDecoded = head.size() < 4 ? NotDecodedReason::TooShort : NotDecodedReason::NoPositionForm;
  }
}

// «Hello [EM29] there», «some text !4903.50N/07201.75W-» and
// «hello!/I0-X;T_Wv&{-A».
void DecodeFreeTextPosition(PacketContext& packet) {
  const std::string_view info = packet.information;
  if (const std::size_t open = info.find('['); open != std::string_view::npos) {
    const std::string_view eight = info.substr(open, 8);
    if (IsAsciiLetter(CharAt(eight, 1)) && IsAsciiLetter(CharAt(eight, 2)) && IsAsciiDigit(CharAt(eight, 3)) &&
        IsAsciiDigit(CharAt(eight, 4)) && (CharAt(eight, 5) == ']' || CharAt(eight, 7) == ']')) {
      SetLocator(packet, eight);
    }
  }
  if (const std::size_t bang = info.find('!'); bang != std::string_view::npos) {
    packet.information = info.substr(bang);
    if (PositionTextAt(packet.information, 8, 9, 18)) {
      SetPositionText(packet, 0, '!');
      packet.report.notDecoded = NotDecodedReason::None;  // whatever a "[" before it was
    } else if (bang < kFreeTextCompressedReach && ReadStandardCompressed(packet, 1, '!')) {
      // «hello!/I0-X;T_Wv&{-A»: the compressed form, as stations place it
      // within the first 40 characters.
      packet.report.notDecoded = NotDecodedReason::None;
    } else if (!packet.report.positionFlag && packet.report.notDecoded == NotDecodedReason::None) {
      packet.report.notDecoded = packet.information.size() < 19 ? NotDecodedReason::TooShort
                                                                 : NotDecodedReason::ByteOutOfRange;
    }
  }
  if (!packet.report.positionFlag && !packet.report.positionTextFlag &&
      packet.report.notDecoded == NotDecodedReason::None) {
    packet.report.notDecoded = NotDecodedReason::NoPositionForm;
  }
}

// Destination «EM29QE».
void DecodeLocatorDestination(PacketContext& packet) {
  const std::string_view d = packet.header.destination.view();
  if (IsAsciiLetter(CharAt(d, 0)) && IsAsciiLetter(CharAt(d, 1)) && IsAsciiDigit(CharAt(d, 2)) &&
      IsAsciiDigit(CharAt(d, 3)) && IsAsciiLetter(CharAt(d, 4)) && IsAsciiLetter(CharAt(d, 5))) {
    SetLocator(packet, d.substr(0, 6));
  } else {
    packet.report.notDecoded = NotDecodedReason::ByteOutOfRange;  // a "]" field to no locator
  }
}

// «%...»: the device layer's direction-finder reader, which the station
// update runs (it reads the station's position and course).
void DecodeDirectionFinding(PacketContext& packet) {
  if (!packet.hasStation()) return;
  packet.report.record.directionFinding = true;
}

}  // namespace korvane
