#include "core/mic_e.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/comment_telemetry.hpp"
#include "core/coordinates.hpp"
#include "core/dao.hpp"
#include "core/decoder_handoffs.hpp"
#include "core/mic_e_standard.hpp"
#include "core/telemetry.hpp"

namespace korvane {

namespace {

constexpr int kCharacterOffset = 28;
constexpr unsigned char kFlagBit = 0x40;
constexpr char kCurrentFormGrave = '`';
constexpr char kCurrentFormApostrophe = '\'';
constexpr unsigned char kOlderForm = 28;
constexpr unsigned char kOlderFormTelemetry = 29;

unsigned char Byte(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

int LowDigit(unsigned char c) { return c & 0x0F; }

// A byte of the wire less the offset of 28.
int Offset(char c) { return static_cast<unsigned char>(c) - kCharacterOffset; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Two hexadecimal digits at `i` as a telemetry value ("FF" 255, "1a" 26),
// or -1 when they are not two hexadecimal digits.
int HexPair(std::string_view bytes, std::size_t i) {
  if (i + 2 > bytes.size()) return -1;
  const int high = HexValue(bytes[i]);
  const int low = HexValue(bytes[i + 1]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// The hexadecimal pairs after a telemetry type byte, at most `count`: they
// end at the first pair that is not two hexadecimal digits. Returns how
// many were read.
std::size_t ReadHexPairs(std::string_view bytes, std::size_t count, std::array<int, 5>& values) {
  std::size_t n = 0;
  while (n < count) {
    const int v = HexPair(bytes, 1 + 2 * n);
    if (v < 0) break;
    values[n++] = v;
  }
  return n;
}

bool IsMicEDestinationCharacter(char c, std::size_t position) {
  if ((c >= '0' && c <= '9') || c == 'L' || (c >= 'P' && c <= 'Z')) return true;
  return position < 3 && c >= 'A' && c <= 'K';
}

}  // namespace

std::optional<MicEWire> MicEWireOf(std::string_view field) {
  if (field.size() < kMicEMinimumFieldLength) return std::nullopt;
  MicEWire w;
  w.type = field[0];
  w.longitude = field.substr(1, 3);
  w.motion = field.substr(4, 3);
  w.symbolCode = field[7];
  w.symbolTable = field[8];
  w.rest = field.substr(kMicEMinimumFieldLength);
  return w;
}

NotDecodedReason MicEFieldsRefusal(std::string_view destination, std::string_view field) {
  // A destination of exactly six characters, or six followed by an SSID.
  if (destination.size() < kMicEDestinationLength) return NotDecodedReason::TooShort;
  if (destination.size() > kMicEDestinationLength && destination[kMicEDestinationLength] != '-') {
    return NotDecodedReason::ByteOutOfRange;
  }
  // Every destination character must be one of the table's: digits, "A".."L"
  // and "P".."Z" in the first three, digits, "L" and "P".."Z" in the last
  // three. Anything else ("M" in "SX1MS6") is no Mic-E destination.
  for (std::size_t i = 0; i < kMicEDestinationLength; ++i) {
    if (!IsMicEDestinationCharacter(destination[i], i)) return NotDecodedReason::ByteOutOfRange;
  }
  if (field.size() < kMicEMinimumFieldLength) return NotDecodedReason::TooShort;
  const unsigned char type = Byte(field, 0);
  if (type != kCurrentFormGrave && type != kCurrentFormApostrophe && type != kOlderForm &&
      type != kOlderFormTelemetry) {
    return NotDecodedReason::ByteOutOfRange;
  }
  return NotDecodedReason::None;
}

std::optional<MicEPosition> DecodeMicEFields(std::string_view destination, std::string_view field) {
  if (MicEFieldsRefusal(destination, field) != NotDecodedReason::None) return std::nullopt;
  const MicEWire w = *MicEWireOf(field);
  MicEPosition p;
  p.form = w.type == kCurrentFormGrave || w.type == kCurrentFormApostrophe ? MicEForm::Current : MicEForm::Older;

  unsigned char d[kMicEDestinationLength];
  for (std::size_t i = 0; i < kMicEDestinationLength; ++i) d[i] = Byte(destination, i);
  p.latitudeDegrees = LowDigit(d[0]) * 10 + LowDigit(d[1]);
  p.latitudeMinutes = LowDigit(d[2]) * 10 + LowDigit(d[3]);
  p.latitudeHundredths = LowDigit(d[4]) * 10 + LowDigit(d[5]);
  p.latitudeHemisphere = (d[3] & kFlagBit) ? 'N' : 'S';
  p.longitudeHemisphere = (d[5] & kFlagBit) ? 'W' : 'E';
  const bool a = (d[0] & kFlagBit) != 0;
  const bool b = (d[1] & kFlagBit) != 0;
  const bool c = (d[2] & kFlagBit) != 0;
  p.status = (a ? 0 : 4) + (b ? 0 : 2) + (c ? 0 : 1);
  // The standard destination table, where every character fits it: "A".."J"
  // read as digits, "K", "L" and "Z" as blanks, "L" with the flags of a digit.
  const auto standard = ReadMicEDestination(destination);
  if (standard) {
    p.latitudeDegrees = standard->latitudeDegrees();
    p.latitudeMinutes = standard->latitudeMinutes();
    p.latitudeHundredths = standard->latitudeHundredths();
    p.latitudeHemisphere = standard->north ? 'N' : 'S';
    p.longitudeHemisphere = standard->west ? 'W' : 'E';
    p.status = standard->messageCode();
    p.customMessage = standard->messageKind == MicEMessageKind::Custom;
    p.ambiguity = standard->ambiguity;
  }
  const bool longitudeOffset = standard ? standard->longitudeOffset : (d[4] & kFlagBit) != 0;

  const bool current = p.form == MicEForm::Current;
  p.longitudeDegrees = Offset(w.longitude[0]) + (longitudeOffset ? 100 : 0);
  p.longitudeMinutes = Offset(w.longitude[1]);
  if (current) {
    if (p.longitudeDegrees >= 190 && p.longitudeDegrees <= 199) {
      p.longitudeDegrees -= 190;
    } else if (p.longitudeDegrees >= 180 && p.longitudeDegrees <= 189) {
      p.longitudeDegrees -= 80;
    }
    if (p.longitudeMinutes >= 60) p.longitudeMinutes -= 60;
  }
  p.longitudeHundredths = Offset(w.longitude[2]);

  const int sp = Offset(w.motion[0]);
  const int dc = Offset(w.motion[1]);
  const int se = Offset(w.motion[2]);
  p.speed = sp * 10 + dc / 10;
  p.course = (dc % 10) * 100 + se;
  if (current) {
    if (p.speed >= 800) p.speed -= 800;
    if (p.course >= 400) p.course -= 400;
  }
  p.symbolCode = w.symbolCode;

  // Ambiguity blanks the same digits of the longitude minutes.
  if (p.ambiguity >= 1) p.longitudeHundredths -= p.longitudeHundredths % 10;
  if (p.ambiguity >= 2) p.longitudeHundredths = 0;
  if (p.ambiguity >= 3) p.longitudeMinutes -= p.longitudeMinutes % 10;
  if (p.ambiguity >= 4) p.longitudeMinutes = 0;

  std::array<std::int16_t, kMicEChannels> channels{};
  // The comment after the symbol table: type byte, altitude, text, suffix.
  const MicEComment comment = ReadMicEComment(w.rest);
  const bool altitudeAtStart = comment.altitudeMetres.has_value();
  if (current && altitudeAtStart) {
    p.altitudeFeet = static_cast<std::int32_t>(*comment.altitudeMetres / 0.3048);
  }
  if (current) {
    p.comment = comment.text;
    p.dao = FindDao(p.comment);
  }
  const std::optional<DaoExtension>& dao = p.dao;
  if (current) {
    p.symbolTable = w.symbolTable;
    // Two values (channels 1 and 3) after "`", five (channels 1 to 5) after
    // "'"; a field too short for its values carries none. Where the
    // altitude follows the type byte, the bytes are the altitude instead.
    // A "`" type byte with a "_" device suffix at the end of the comment is
    // the device code of today's radios, not a telemetry marker.
    // The values are hexadecimal pairs, all of them ("`" two, "'" five):
    // bytes that are not hexadecimal are comment text, not channels, and
    // the telemetry bytes leave the comment.
    const bool deviceCode = comment.typeByte == '`' && !comment.suffix.empty() && comment.suffix[0] == '_';
    const bool marker = !w.rest.empty() && (w.rest[0] == '`' || w.rest[0] == '\'');
    if (!altitudeAtStart && !deviceCode && marker) {
      const bool two = w.rest[0] == '`';
      std::array<int, 5> values{};
      const std::size_t wanted = two ? 2 : 5;
      const std::size_t pairs = ReadHexPairs(w.rest, wanted, values);
      if (pairs == wanted) {
        if (two) {
          channels[0] = static_cast<std::int16_t>(values[0]);
          channels[2] = static_cast<std::int16_t>(values[1]);
        } else {
          for (std::size_t k = 0; k < pairs; ++k) channels[k] = static_cast<std::int16_t>(values[k]);
        }
        p.telemetry = channels;
        // The comment began after the type byte: the pairs are not text.
        p.comment = p.comment.substr(std::min(p.comment.size(), 2 * pairs));
        p.dao = FindDao(p.comment);
      }
    }
  } else if (w.rest.size() >= kMicEChannels && static_cast<unsigned char>(w.symbolTable) == kOlderFormTelemetry) {
    for (std::size_t k = 0; k < kMicEChannels; ++k) channels[k] = static_cast<std::int16_t>(Offset(w.rest[k]));
    p.telemetry = channels;
  }

  // Exactly as sent: a hundredth of a minute is 60 units.
  p.y = YFromMinutes(p.latitudeDegrees, p.latitudeMinutes, p.latitudeHundredths, p.latitudeHemisphere);
  p.x = XFromMinutes(p.longitudeDegrees, p.longitudeMinutes, p.longitudeHundredths, p.longitudeHemisphere);
  if (dao && p.ambiguity == 0 && p.longitudeDegrees <= 180 && p.longitudeMinutes < 60 &&
      p.longitudeHundredths >= 0 && p.longitudeHundredths <= 99) {
    // !DAO! makes the position exact, as for a text position.
    const std::int32_t ty =
        ExactUnits(p.latitudeDegrees, p.latitudeMinutes, p.latitudeHundredths, dao->latitudeExtra);
    const std::int32_t tx =
        ExactUnits(p.longitudeDegrees, p.longitudeMinutes, p.longitudeHundredths, dao->longitudeExtra);
    p.y = p.latitudeHemisphere == 'N' ? kYAtEquator - ty : kYAtEquator + ty;
    p.x = p.longitudeHemisphere == 'W' ? kXAtGreenwich - tx : kXAtGreenwich + tx;
  }

  // The status text follows the last ">", searched backwards but never into
  // the binary bytes 1 to 8, where ">" is just a longitude or speed value.
  for (std::size_t i = field.size(); i-- > kMicEStatusSearchStart;) {
    if (field[i] == '>') {
      p.statusText = field.substr(i, kStationTextLength);
      break;
    }
  }
  return p;
}

std::string_view MicEStatusName(int code) {
  static constexpr std::string_view kNames[8] = {"Off duty",  "Enroute", "In Service", "Returning",
                                                 "Committed", "Special", "PRIORITY",   "EMERGENCY!"};
  return kNames[code & 7];
}

namespace {

// Writes `value` as printf's "%0<width>d" would (zero-padded, a minus sign
// counted in the width) at `out`, which has room for it; returns the end.
char* PutPadded(char* out, int value, int width) {
  if (value >= 0 && value < 100 && width == 2) {  // the common case, at once
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
  }
  if (value >= 0 && value < 1000 && width == 3) {
    out[0] = static_cast<char>('0' + value / 100);
    out[1] = static_cast<char>('0' + value / 10 % 10);
    out[2] = static_cast<char>('0' + value % 10);
    return out + 3;
  }
  char digits[12];
  int n = 0;
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) {
    *out++ = '-';
    --width;
  }
  for (int pad = width - n; pad > 0; --pad) *out++ = '0';
  while (n > 0) *out++ = digits[--n];
  return out;
}

}  // namespace

StationText MicEPositionText(const MicEPosition& p, const DateTimeRecord& universalTime) {
  // The numbers need at most 11 characters each, the fixed part is short and
  // the status text at most 127: the text is built whole, then cut.
  char head[320];
  char* o = head;
  *o++ = '@';
  o = PutPadded(o, universalTime.day % 100, 2);
  o = PutPadded(o, universalTime.hour % 100, 2);
  o = PutPadded(o, universalTime.minute % 100, 2);
  *o++ = 'z';
  o = PutPadded(o, p.latitudeDegrees, 2);
  o = PutPadded(o, p.latitudeMinutes, 2);
  *o++ = '.';
  o = PutPadded(o, (p.latitudeHundredths * 60 / 100) * 100 / 60, 2);
  *o++ = p.latitudeHemisphere;
  // The older form carries no symbol table; the text shows the primary one.
  *o++ = p.symbolTable != 0 ? p.symbolTable : '/';
  o = PutPadded(o, p.longitudeDegrees, 3);
  o = PutPadded(o, p.longitudeMinutes, 2);
  *o++ = '.';
  o = PutPadded(o, (p.longitudeHundredths * 60 / 100) * 100 / 60, 2);
  *o++ = p.longitudeHemisphere;
  *o++ = p.symbolCode;
  o = PutPadded(o, p.course, 3);
  *o++ = '/';
  o = PutPadded(o, p.speed, 3);
  // Custom message bits ("A".."K" in the destination) name no standard
  // status: "C3/Custom-3"; all bits clear is the emergency in both kinds.
  const bool custom = p.customMessage && (p.status & 7) != kMicEEmergency;
  for (char c : std::string_view(custom ? "/Mic-E/C" : "/Mic-E/M")) *o++ = c;
  *o++ = static_cast<char>('0' + (p.status & 7));
  *o++ = '/';
  if (custom) {
    for (char c : std::string_view("Custom-")) *o++ = c;
    *o++ = static_cast<char>('0' + (p.status & 7));
  } else {
    for (char c : MicEStatusName(p.status)) *o++ = c;
  }
  *o++ = '>';
  if (p.statusText && !p.statusText->empty()) {
    for (char c : p.statusText->substr(1)) *o++ = c;
  }
  *o++ = '\r';
  return StationText(std::string_view(head, static_cast<std::size_t>(o - head)));  // cut to 127
}

}  // namespace korvane

// ---------------------------------------------------------------------------
// The hand-off: the Mic-E values in the report, for the station update.

namespace korvane {

void DecodeMicE(PacketContext& packet) {
  if (!packet.hasStation()) return;
  DecodedReport& report = packet.report;
  const std::string_view destination = packet.header.destination.view();
  const auto decoded = DecodeMicEFields(destination, packet.information);
  if (!decoded) {
    report.kind = ReportKind::None;  // too short or no Mic-E: not decoded
    report.notDecoded = MicEFieldsRefusal(destination, packet.information);
    return;
  }
  RecordValues& record = report.record;
  record.startTrack = true;  // a Mic-E station moves

  report.longitude = decoded->x;
  report.latitude = decoded->y;
  report.speed = static_cast<std::int16_t>(decoded->speed);
  report.course = static_cast<std::int16_t>(decoded->course);
  report.symbolCode = decoded->symbolCode;
  report.symbolTable = decoded->symbolTable;
  report.ambiguity = static_cast<std::uint16_t>(decoded->ambiguity);
  record.ambiguity = report.ambiguity;
  if (decoded->altitudeFeet) {
    report.altitude = *decoded->altitudeFeet;
    report.altitudeFlag = true;
  }
  {
    // The comment without !DAO! and base-91 telemetry; the telemetry goes
    // to the station's current set.
    std::string text(decoded->comment);
    if (decoded->dao) text = CommentWithoutDao(text, *decoded->dao);
    if (const auto telemetry = FindCommentTelemetry(text)) {
      record.telemetrySet = TelemetryTextFrom(*telemetry);
      record.telemetrySource = TelemetrySource::Comment;
      text = CommentWithoutTelemetry(text, *telemetry);
    }
    report.comment = text;
  }

  if (decoded->statusText) {
    // A ">" that is the type byte (a radio that takes messages) is
    // followed by the altitude and the text: the status is that text,
    // without altitude and device suffix.
    const bool typeByte = decoded->form == MicEForm::Current && decoded->statusText->data() ==
                                                                     packet.information.data() + kMicEStatusSearchStart;
    StationText& status = record.statusText.emplace();
    if (typeByte && (decoded->altitudeFeet || !decoded->comment.empty())) {
      status = ">";
      status.append(report.comment.view());
    } else {
      status = *decoded->statusText;
    }
  }
  record.capabilitiesFromField = true;  // cut to the station text
  // A current-form field whose bytes lie outside their ranges (a symbol
  // table that is none, a minutes byte below 10) reads as no position.
  const LayoutCheck check =
      decoded->form == MicEForm::Older ? LayoutCheck{} : CheckMicEInformation(packet.information);
  if (!check.fits()) {
    report.notDecoded = check.reason;
  } else if (report.longitude > 0 && report.latitude > 0 && report.longitude <= kXMax &&
             report.latitude <= kYMax) {
    // Beyond a pole or past 180 degrees (non-standard destination bytes
    // read as digits) is no place on the earth either.
    report.positionFlag = true;
  } else {
    report.notDecoded = NotDecodedReason::ImpossiblePosition;
  }

  record.symbolCode = report.symbolCode;
  record.badgeCode = badge::kMicE;
  record.micEStatus = static_cast<std::int16_t>(decoded->status);
  record.motion = ReportMotion{report.course, report.speed};
  if (decoded->telemetry) record.micETelemetry = *decoded->telemetry;
  if (report.positionFlag) record.positionText = MicEPositionText(*decoded, packet.state().UtcNowRecord());
}

}  // namespace korvane
