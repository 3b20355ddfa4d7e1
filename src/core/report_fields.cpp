#include "core/report_fields.hpp"

namespace korvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int Two(std::string_view t, std::size_t i) { return (t[i] - '0') * 10 + (t[i + 1] - '0'); }
bool AllDigits(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

}  // namespace

bool IsTimeStampAt(std::string_view text, std::size_t at) {
  if (at > text.size() || text.size() - at < 7 || !AllDigits(text.substr(at, 6))) return false;
  const char letter = text[at + 6];
  return letter == 'z' || letter == 'Z' || letter == '/' || letter == 'h';
}

bool IsStandardDataType(std::string_view info) {
  if (info.empty()) return false;
  switch (info[0]) {
    case '!': case '=': case '/': case '@': case ';': case ')': case ':': case '>': case '<': case '_':
      return true;
    case 'T':
      return info.size() > 1 && info[1] == '#';
    default:
      return false;
  }
}

bool HasStatusStamp(std::string_view s) {
  // ">" first, then the stamp.
  if (s.size() < 1 + kStatusStampLength || s[0] != '>' || s[7] != 'z') return false;
  if (!AllDigits(s.substr(1, 6))) return false;
  const int day = Two(s, 1), hour = Two(s, 3), minute = Two(s, 5);
  return day >= 1 && day <= 31 && hour <= 23 && minute <= 59;
}

bool IsPositionlessWeather(std::string_view info) {
  if (info.size() < 1 + kWeatherStampLength + 4 || info[0] != '_') return false;
  if (!AllDigits(info.substr(1, kWeatherStampLength))) return false;
  const char first = info[1 + kWeatherStampLength];
  return first == 'c' || first == 's' || first == 'g' || first == 't';
}

std::int32_t PositionlessWeatherMinute(std::string_view info) {
  if (!IsPositionlessWeather(info)) return -1;
  const int hour = Two(info, 5), minute = Two(info, 7);
  if (hour > 23 || minute > 59) return -1;
  return hour * 60 + minute;
}

std::string_view ObjectNameOfField(std::string_view nine) {
  std::string_view name = nine.substr(0, nine.size() < 9 ? nine.size() : 9);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

std::optional<ItemHead> ReadItemHead(std::string_view info) {
  NotDecodedReason refusal = NotDecodedReason::None;
  return ReadItemHead(info, refusal);
}

std::optional<ItemHead> ReadItemHead(std::string_view info, NotDecodedReason& refusal) {
  refusal = NotDecodedReason::ByteOutOfRange;
  if (info.empty()) refusal = NotDecodedReason::TooShort;
  if (info.empty() || info[0] != ')') return std::nullopt;
  for (std::size_t i = 1; i < info.size() && i <= kItemNameMaximum + 1; ++i) {
    const char c = info[i];
    if (c == '!' || c == '_') {
      if (i - 1 < kItemNameMinimum) {
        refusal = NotDecodedReason::TooShort;
        return std::nullopt;
      }
      refusal = NotDecodedReason::None;
      return ItemHead{info.substr(1, i - 1), i, c};
    }
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return std::nullopt;
  }
  if (info.size() <= kItemNameMaximum + 1) refusal = NotDecodedReason::TooShort;
  return std::nullopt;
}

std::optional<CourseSpeed> ReadCourseSpeedExtension(std::string_view c) {
  if (c.size() < 7 || c[3] != '/') return std::nullopt;
  const std::string_view course = c.substr(0, 3), speed = c.substr(4, 3);
  const auto unknown = [](std::string_view t) { return t == "..." || t == "   "; };
  if (!(AllDigits(course) || unknown(course)) || !(AllDigits(speed) || unknown(speed))) return std::nullopt;
  CourseSpeed cs;
  if (AllDigits(course)) {
    const int v = (course[0] - '0') * 100 + Two(course, 1);
    if (v > 360) return std::nullopt;
    cs.course = static_cast<std::int16_t>(v);
  }
  if (AllDigits(speed)) cs.speed = static_cast<std::int16_t>((speed[0] - '0') * 100 + Two(speed, 1));
  return cs;
}

bool IsStandardPositionType(std::string_view information) {
  if (information.empty()) return false;
  switch (information[0]) {
    case '!':
      return information.size() < 2 || information[1] != '!';
    case '=':
    case '/':
    case '@':
      return true;
    default:
      return false;
  }
}

bool IsCourseSpeedField(std::string_view c) {
  if (c.size() < 7 || c[3] != '/') return false;
  const auto part = [](std::string_view t) { return AllDigits(t) || t == "..." || t == "   "; };
  return part(c.substr(0, 3)) && part(c.substr(4, 3));
}

std::optional<std::int32_t> ReadAltitudeAt(std::string_view c, std::size_t at) {
  constexpr std::string_view kHead = "/A=";
  constexpr std::size_t kFeetLength = 6;
  if (at > c.size() || c.size() - at < kHead.size() + kFeetLength || c.substr(at, kHead.size()) != kHead) {
    return std::nullopt;
  }
  const std::string_view feet = c.substr(at + kHead.size(), kFeetLength);
  const bool negative = feet[0] == '-';
  if (!AllDigits(feet.substr(negative ? 1 : 0))) return std::nullopt;
  std::int32_t value = 0;
  for (std::size_t i = negative ? 1 : 0; i < feet.size(); ++i) value = value * 10 + (feet[i] - '0');
  return negative ? -value : value;
}

std::optional<std::int32_t> FindAltitude(std::string_view c) {
  for (std::size_t at = c.find("/A="); at != std::string_view::npos; at = c.find("/A=", at + 1)) {
    if (const auto feet = ReadAltitudeAt(c, at)) return feet;
  }
  return std::nullopt;
}

bool IsPhgField(std::string_view c) {
  constexpr std::string_view kHeads[] = {"PHG", "Phg", "phg", "Pwr", "DFS"};
  for (std::string_view head : kHeads) {
    if (c.starts_with(head)) return c.size() >= head.size() + 4 && AllDigits(c.substr(head.size(), 4));
  }
  return false;
}

}  // namespace korvane
