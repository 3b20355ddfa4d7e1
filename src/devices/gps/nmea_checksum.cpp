#include "devices/gps/nmea_checksum.hpp"

namespace korvane {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The characters after the "$" (the whole text when it has none).
std::string_view AfterDollar(std::string_view sentence) {
  if (!sentence.empty() && sentence.front() == '$') sentence.remove_prefix(1);
  return sentence;
}

}  // namespace

std::uint8_t ExclusiveOrOf(std::string_view text) {
  unsigned value = 0;
  for (const char c : text) value ^= static_cast<unsigned char>(c);
  return static_cast<std::uint8_t>(value);
}

NmeaChecksum CheckNmeaChecksum(std::string_view sentence) {
  const std::string_view body = AfterDollar(sentence);
  const std::size_t star = body.find('*');
  if (star == std::string_view::npos) return NmeaChecksum::Absent;
  if (body.size() < star + 3) return NmeaChecksum::Wrong;
  const int high = HexValue(body[star + 1]);
  const int low = HexValue(body[star + 2]);
  if (high < 0 || low < 0) return NmeaChecksum::Wrong;
  return high * 16 + low == ExclusiveOrOf(body.substr(0, star)) ? NmeaChecksum::Correct : NmeaChecksum::Wrong;
}

std::string WithNmeaChecksum(std::string_view sentence) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  const std::uint8_t sum = ExclusiveOrOf(AfterDollar(sentence));
  std::string text(sentence);
  text += '*';
  text += kHexDigits[sum >> 4];
  text += kHexDigits[sum & 0x0F];
  text += "\r\n";
  return text;
}

}  // namespace korvane
