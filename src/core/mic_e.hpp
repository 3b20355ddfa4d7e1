// Mic-E decoding: the latitude, three message bits and two direction flags
// travel in the six destination characters; longitude, speed, course and
// symbol sit at the start of the information field as characters offset by
// 28. Two generations are read: the current form (field beginning "`" or
// "'") and the older form (field beginning the control byte 28 or 29).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/dao.hpp"
#include "core/not_decoded.hpp"
#include "core/station.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

// Mic-E needs the six destination characters and, in the field, the data
// type, three longitude bytes, three speed/course bytes and the symbol code
// and table: nine bytes at the least.
inline constexpr std::size_t kMicEDestinationLength = 6;
inline constexpr std::size_t kMicEMinimumFieldLength = 9;
// The status ">" is searched from here on: bytes 1 to 8 are binary position
// data in which a ">" means nothing.
inline constexpr std::size_t kMicEStatusSearchStart = 9;
inline constexpr std::size_t kMicEChannels = 6;
inline constexpr int kMicEEmergency = 7;

enum class MicEForm { Current, Older };

// The first nine bytes of the information field on the wire, named once
// the length check passed (their ranges are checked for the current form
// only: CheckMicEInformation).
struct MicEWire {
  char type = 0;               // I0: "`", "'", 28 or 29
  std::string_view longitude;  // I1..I3: degrees, minutes, hundredths, each + 28
  std::string_view motion;     // I4..I6: SP, DC and SE, each + 28
  char symbolCode = 0;         // I7
  char symbolTable = 0;        // I8: the table (current form) or the telemetry marker 29
  std::string_view rest;       // I9 on: telemetry or the comment
};
// The named bytes of a field of at least nine bytes.
std::optional<MicEWire> MicEWireOf(std::string_view field);

// Why a destination and field are not read as Mic-E: too short (a
// destination of fewer than six characters, a field of fewer than nine
// bytes), a byte out of range (a seventh destination character other than
// the SSID's "-", a data type other than "`", "'", 28 and 29), or None.
NotDecodedReason MicEFieldsRefusal(std::string_view destination, std::string_view field);

struct MicEPosition {
  MicEForm form = MicEForm::Current;
  // Latitude and longitude as read, before conversion.
  int latitudeDegrees = 0;
  int latitudeMinutes = 0;
  int latitudeHundredths = 0;
  char latitudeHemisphere = 'N';
  int longitudeDegrees = 0;
  int longitudeMinutes = 0;
  int longitudeHundredths = 0;
  char longitudeHemisphere = 'E';
  // Internal coordinates, exactly as sent (a hundredth of a minute is 60 units).
  std::int32_t x = 0;
  std::int32_t y = 0;
  int speed = 0;
  int course = 0;
  char symbolCode = 0;
  char symbolTable = 0;  // 0 in the older form, which carries none
  int status = 0;        // message code 0..7 (0: all three bits set)
  // Telemetry channels 1 to 6 when the field carries them.
  std::optional<std::array<std::int16_t, kMicEChannels>> telemetry;
  // ">" and everything after the last ">" at or after byte 9, when found,
  // cut to 127 characters: a view into the decoded field.
  std::optional<std::string_view> statusText;
  // Today's additions, read where the bytes fit the standard form: the
  // blanked digits of position ambiguity (0..4), the altitude (three
  // base-91 characters before "}", in whole feet), the kind of message
  // bits, the comment without type byte, altitude and device suffix (a view
  // into the field) and the !DAO! found in it (still in the view).
  int ambiguity = 0;
  std::optional<std::int32_t> altitudeFeet;
  bool customMessage = false;
  std::string_view comment;
  std::optional<DaoExtension> dao;
  bool operator==(const MicEPosition&) const = default;
};

// Decodes a Mic-E destination and information field, or nothing when
// MicEFieldsRefusal gives a reason. The status text of the
// result views `field`.
//   destination "S32U6T", field "`d+Dr0I>/car>home"
//   -> 33 25.64 N 72 15.40 W, 62 knots on course 45, status 3
//   "Returning", symbol ">" on table "/", status text ">home".
std::optional<MicEPosition> DecodeMicEFields(std::string_view destination, std::string_view field);

// One of the eight status names for code & 7.
std::string_view MicEStatusName(int code);

// The time-stamped position text kept as the station's position text:
//   "@181523z3325.63N/07215.40W>045/062/Mic-E/M3/Returning>home\r"
// cut to the 127 characters of a station text.
StationText MicEPositionText(const MicEPosition& position, const DateTimeRecord& universalTime);

}  // namespace korvane
