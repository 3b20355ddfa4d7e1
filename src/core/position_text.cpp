#include "core/position_text.hpp"

#include <cmath>

#include "core/compressed_position.hpp"

namespace korvane {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) {
  return IsAsciiDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
int HexValue(char c) {
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c & 0x0F;
}
int LowDigit(char c) { return c & 0x0F; }

// Two decimal digits at `i`, or -1 when either is no digit.
int TwoDigits(std::string_view text, std::size_t i) {
  const char a = CharAt(text, i), b = CharAt(text, i + 1);
  if (!IsAsciiDigit(a) || !IsAsciiDigit(b)) return -1;
  return (a - '0') * 10 + (b - '0');
}

// Character at a signed index from the end-based arithmetic of the trailer:
// 0 when outside the text.
char TrailerAt(std::string_view text, long i) {
  return i >= 0 && static_cast<std::size_t>(i) < text.size() ? text[static_cast<std::size_t>(i)] : '\0';
}

std::string_view TrailerSlice(std::string_view text, long start, std::size_t length) {
  if (start < 0 || static_cast<std::size_t>(start) >= text.size()) return {};
  return text.substr(static_cast<std::size_t>(start), length);
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && year % 4 == 0) return 29;
  return kDays[(month - 1) % 12];
}

}  // namespace

bool IsPositionText(char latitudeHemisphere, char symbolTable, char longitudeHemisphere) {
  const bool lat = latitudeHemisphere == 'N' || latitudeHemisphere == 'S' ||
                   latitudeHemisphere == 'n' || latitudeHemisphere == 's';
  const bool lon = longitudeHemisphere == 'E' || longitudeHemisphere == 'W' ||
                   longitudeHemisphere == 'e' || longitudeHemisphere == 'w';
  const bool table = symbolTable == '/' || symbolTable == '\\' || symbolTable == '!' ||
                     symbolTable == '+' || symbolTable == '*' || symbolTable == '?' ||
                     IsAsciiDigit(symbolTable) || IsAsciiLetter(symbolTable);
  return lat && lon && table;
}

NotDecodedReason PositionRefusalAt(std::string_view text, std::size_t at) {
  // Latitude (8), table, longitude (9): the hemisphere letters end it.
  constexpr std::size_t kTextPositionBytes = 18;
  if (at >= text.size()) return NotDecodedReason::TooShort;
  if (IsAsciiDigit(text[at])) {
    return text.size() - at < kTextPositionBytes ? NotDecodedReason::TooShort : NotDecodedReason::ByteOutOfRange;
  }
  const LayoutCheck compressed = CheckCompressedPosition(text, at);
  if (compressed.fits()) return NotDecodedReason::ByteOutOfRange;  // refused for its stamp
  if (compressed.reason == NotDecodedReason::ByteOutOfRange && compressed.at == at) {
    return NotDecodedReason::NoPositionForm;  // no table character either
  }
  return compressed.reason;
}

void SplitPositionText(std::string_view text, std::size_t k, DecodedReport& report) {
  const auto slice = [&](std::size_t start, std::size_t length) {
    return start < text.size() ? text.substr(start, length) : std::string_view{};
  };
  report.latitudeText = slice(k + 1, 8);
  report.symbolTable = static_cast<char>(CharAt(text, k + 9) & 0x7F);
  report.longitudeText = slice(k + 10, 9);
  report.symbolCode = static_cast<char>(CharAt(text, k + 19) & 0x7F);
  report.comment = slice(k + 20, kCommentLength);
}

// «4903.50N» and «07201.75W» give x = 38 869 500, y = 14 739 000;
// «4903.51N» gives y = 14 738 940, 0.01 minute (60 units) further north.
PositionRead ReadPositionText(std::string_view longitudeText, std::string_view latitudeText) {
  PositionRead result;
  char lon[9], lat[8];
  if (longitudeText.size() < 9 || latitudeText.size() < 8) return result;
  for (std::size_t i = 0; i < 9; ++i) lon[i] = longitudeText[i];
  for (std::size_t i = 0; i < 8; ++i) lat[i] = latitudeText[i];

  std::uint16_t lonBlanks = 0, latBlanks = 0;
  for (std::size_t i = 3; i <= 7; ++i) {
    if (lon[i] == ' ' || IsAsciiLetter(lon[i])) {
      lon[i] = '0';
      ++lonBlanks;
    }
  }
  for (std::size_t i = 3; i <= 6; ++i) {
    if (lat[i] == ' ' || IsAsciiLetter(lat[i])) {
      lat[i] = '0';
      ++latBlanks;
    }
  }
  // Ambiguity 4 (degrees only): the tens of minutes blank as well, with
  // every digit after it blank.
  if (lat[2] == ' ' && latBlanks == 3) {
    lat[2] = '0';
    ++latBlanks;
  }
  const auto digits = [](const char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      if (!IsAsciiDigit(p[i])) return false;
    }
    return true;
  };
  if (!digits(lon, 5) || lon[5] != '.' || !digits(lon + 6, 2)) return result;
  if (!digits(lat, 4) || lat[4] != '.' || !digits(lat + 5, 2)) return result;

  const int lonDegrees = (lon[0] - '0') * 100 + (lon[1] - '0') * 10 + (lon[2] - '0');
  const int lonMinutes = (lon[3] - '0') * 10 + (lon[4] - '0');
  const int lonHundredths = (lon[6] - '0') * 10 + (lon[7] - '0');
  const int latDegrees = (lat[0] - '0') * 10 + (lat[1] - '0');
  const int latMinutes = (lat[2] - '0') * 10 + (lat[3] - '0');
  const int latHundredths = (lat[5] - '0') * 10 + (lat[6] - '0');

  // Minutes past 59 or a place beyond the poles or the antimeridian are no
  // position: reading them would put the station somewhere it is not.
  if (lonMinutes > 59 || latMinutes > 59) return result;
  // The hundredths count too: 90 00.92 N lies past the North Pole.
  if (latDegrees * 10000 + latMinutes * 100 + latHundredths > 900000 ||
      lonDegrees * 10000 + lonMinutes * 100 + lonHundredths > 1800000) {
    return result;
  }

  // Exactly as sent: a hundredth of a minute is 60 units (0.6 arc-second).
  result.x = XFromMinutes(lonDegrees, lonMinutes, lonHundredths, lon[8]);
  result.y = YFromMinutes(latDegrees, latMinutes, latHundredths, lat[7]);
  result.ambiguity = lonBlanks > latBlanks ? lonBlanks : latBlanks;
  result.ok = true;
  return result;
}

InternalPoint ReadShortCompressed(std::string_view c) {
  const auto a = [&](std::size_t i) { return static_cast<double>(static_cast<unsigned char>(CharAt(c, i))) - 33.0; };
  const int c6 = static_cast<unsigned char>(CharAt(c, 6));
  const double latitude = (a(0) * 8281 + a(1) * 91 + a(2)) * 180.0 / 753480.0 +
                          ((c6 >> 3) & 7) * 180.0 / 6027840.0 - 90.0;
  const double longitude =
      180.0 - ((a(3) * 8281 + a(4) * 91 + a(5)) * 360.0 / 753480.0 + (c6 & 7) * 360.0 / 6027840.0);
  InternalPoint p;
  p.y = static_cast<std::int32_t>(std::trunc(kYAtEquator - latitude * kUnitsPerDegree));
  p.x = static_cast<std::int32_t>(std::trunc(longitude * kUnitsPerDegree + kXAtGreenwich));
  return p;
}

TimeStamp ReadTimeStamp(std::string_view six, StampZone zone, ClockSeconds now, std::int32_t utcOffsetHours) {
  const std::int64_t offset = zone == StampZone::Utc ? static_cast<std::int64_t>(utcOffsetHours) * 3600 : 0;
  return ReadTimeStamp(six, zone, SecondsToDate(static_cast<ClockSeconds>(static_cast<std::int64_t>(now) - offset)),
                       utcOffsetHours);
}

TimeStamp ReadTimeStamp(std::string_view six, StampZone zone, const DateTimeRecord& today,
                        std::int32_t utcOffsetHours) {
  TimeStamp stamp;
  const int day = TwoDigits(six, 0), hour = TwoDigits(six, 2), minute = TwoDigits(six, 4);
  if (day < 0 || hour < 0 || minute < 0) return stamp;
  stamp.minuteOfDay = hour * 60 + minute;
  if (day < 1 || day > 31 || hour > 23 || minute > 59) return stamp;

  // `today` is in the stamp's own calendar: local for "/" stamps, UTC for "z".
  const std::int64_t offset = zone == StampZone::Utc ? static_cast<std::int64_t>(utcOffsetHours) * 3600 : 0;
  DateTimeRecord date;
  date.year = today.year;
  date.month = today.month;
  if (day > today.day) {
    // A day after today's was sent last month.
    if (--date.month < 1) {
      date.month = 12;
      --date.year;
    }
  }
  if (date.year < 1904) return stamp;
  if (day > DaysInMonth(date.year, date.month)) return stamp;
  date.day = static_cast<std::int16_t>(day);
  date.hour = static_cast<std::int16_t>(hour);
  date.minute = static_cast<std::int16_t>(minute);
  date.second = 0;
  stamp.reportTime = static_cast<ClockSeconds>(static_cast<std::int64_t>(DateToSeconds(date)) + offset);
  return stamp;
}

ClockSeconds ReadHmsStamp(std::string_view six, ClockSeconds now, std::int32_t utcOffsetHours,
                          DateTimeRecord& stampFields) {
  const std::int64_t offset = static_cast<std::int64_t>(utcOffsetHours) * 3600;
  return ReadHmsStamp(six, SecondsToDate(static_cast<ClockSeconds>(static_cast<std::int64_t>(now) - offset)),
                      utcOffsetHours, stampFields);
}

ClockSeconds ReadHmsStamp(std::string_view six, const DateTimeRecord& utcToday, std::int32_t utcOffsetHours,
                          DateTimeRecord& stampFields) {
  const int hour = TwoDigits(six, 0), minute = TwoDigits(six, 2), second = TwoDigits(six, 4);
  if (hour < 0 || minute < 0 || second < 0 || hour > 23 || minute > 59 || second > 59) return 0;
  const std::int64_t offset = static_cast<std::int64_t>(utcOffsetHours) * 3600;
  DateTimeRecord date = utcToday;
  date.hour = static_cast<std::int16_t>(hour);
  date.minute = static_cast<std::int16_t>(minute);
  date.second = static_cast<std::int16_t>(second);
  stampFields.hour = date.hour;
  stampFields.minute = date.minute;
  stampFields.second = date.second;
  return static_cast<ClockSeconds>(static_cast<std::int64_t>(DateToSeconds(date)) + offset);
}

// «GPSC12» gives "/" and ","; «GPSBB» gives "/" and "!".
bool SymbolFromDestination(std::string_view suffix, char& symbolTable, char& symbolCode) {
  if (suffix.size() < 2) return false;
  const unsigned char y = static_cast<unsigned char>(suffix[1]);
  const auto lower = [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  };
  const auto plus = [](unsigned char c, int delta) { return static_cast<char>((c + delta) & 0xFF); };
  switch (suffix[0]) {
    case 'A': symbolTable = '\\'; symbolCode = static_cast<char>(y); return true;
    case 'B': symbolTable = '/'; symbolCode = plus(y, -33); return true;
    case 'C':
      symbolTable = '/';
      symbolCode = plus(static_cast<unsigned char>(LowDigit(suffix[1]) * 10 + LowDigit(CharAt(suffix, 2))), 32);
      return true;
    case 'D': symbolTable = '\\'; symbolCode = plus(y, 8); return true;
    case 'H': symbolTable = '/'; symbolCode = plus(y, 8); return true;
    case 'J': symbolTable = '/'; symbolCode = plus(y, 74); return true;
    case 'L': symbolTable = '/'; symbolCode = lower(y); return true;
    case 'M': symbolTable = '/'; symbolCode = plus(y, -24); return true;
    case 'N': symbolTable = '\\'; symbolCode = plus(y, -24); return true;
    case 'O': symbolTable = '\\'; symbolCode = plus(y, -33); return true;
    case 'P': symbolTable = '/'; symbolCode = static_cast<char>(y); return true;
    case 'Q': symbolTable = '\\'; symbolCode = plus(y, 74); return true;
    case 'S': symbolTable = '\\'; symbolCode = lower(y); return true;
    default: return false;
  }
}

// «EM29» is the square 96..94 W, 39..40 N; its centre 95 W, 39.5 N.
bool LocatorToPosition(std::string_view text, InternalPoint& point) {
  if (!text.empty() && text.front() == '[') text.remove_prefix(1);
  if (const std::size_t close = text.find(']'); close != std::string_view::npos) text = text.substr(0, close);
  const auto upper = [&](std::size_t i) {
    const char c = CharAt(text, i);
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  };
  const char f0 = upper(0), f1 = upper(1);
  if (f0 < 'A' || f0 > 'R' || f1 < 'A' || f1 > 'R') return false;
  double lon = -180.0 + (f0 - 'A') * 20.0;
  double lat = -90.0 + (f1 - 'A') * 10.0;
  double lonSize = 20.0, latSize = 10.0;
  const char s0 = upper(2), s1 = upper(3);
  if (IsAsciiDigit(s0) && IsAsciiDigit(s1)) {
    lon += (s0 - '0') * 2.0;
    lat += (s1 - '0') * 1.0;
    lonSize = 2.0;
    latSize = 1.0;
    const char u0 = upper(4), u1 = upper(5);
    if (u0 >= 'A' && u0 <= 'X' && u1 >= 'A' && u1 <= 'X') {
      lon += (u0 - 'A') * 5.0 / 60.0;
      lat += (u1 - 'A') * 2.5 / 60.0;
      lonSize = 5.0 / 60.0;
      latSize = 2.5 / 60.0;
    }
  }
  point = PointFromDegrees(lat + latSize / 2.0, lon + lonSize / 2.0);
  return true;
}

// «-CALAXLOSANGEL-227-<0A3>» gives state CA, county LAX, city LOSANGEL,
// version 227 and platform 163.
CommentTrailer ReadCommentTrailer(std::string_view comment) {
  CommentTrailer t;
  const long n = static_cast<long>(comment.size());
  const auto at = [&](long i) { return TrailerAt(comment, i); };
  const auto threeDigits = [&](long i) {
    return static_cast<std::uint16_t>(LowDigit(at(i)) * 100 + LowDigit(at(i + 1)) * 10 + LowDigit(at(i + 2)));
  };
  if (n >= 5 && at(n - 5) == '<' && at(n - 1) == '>' && IsHexDigit(at(n - 4)) && IsHexDigit(at(n - 3)) &&
      IsHexDigit(at(n - 2))) {
    t.platformCode = static_cast<std::uint16_t>(
        (HexValue(at(n - 4)) * 256 + HexValue(at(n - 3)) * 16 + HexValue(at(n - 2))) & 4095);
    if (n >= 10 && at(n - 10) == '-' && at(n - 6) == '-') {
      t.version = threeDigits(n - 9);
      if (n >= 24 && at(n - 24) == '-') {
        t.state = TrailerSlice(comment, n - 23, 2);
        t.county = TrailerSlice(comment, n - 21, 3);
        t.city = TrailerSlice(comment, n - 18, 8);
      } else if (n >= 16 && at(n - 16) == '-') {
        t.state = TrailerSlice(comment, n - 15, 2);
        t.county = TrailerSlice(comment, n - 13, 3);
      }
    }
  } else if (n >= 4 && at(n - 4) == '<' && at(n - 1) == '>' && IsHexDigit(at(n - 3)) && IsHexDigit(at(n - 2))) {
    t.platformCode = static_cast<std::uint16_t>(HexValue(at(n - 3)) * 16 + HexValue(at(n - 2)));
    if (n >= 9 && at(n - 9) == '-' && at(n - 5) == '-') t.version = threeDigits(n - 8);
  } else if (n >= 5 && at(n - 5) == '-' && at(n - 1) == '-' && IsAsciiDigit(at(n - 4)) &&
             IsAsciiDigit(at(n - 3)) && IsAsciiDigit(at(n - 2))) {
    t.version = threeDigits(n - 4);
  }
  return t;
}

}  // namespace korvane
