#include "refdata/airport_file.hpp"

#include <algorithm>

namespace korvane {

namespace {

void PutBigEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xFFu));
  }
}

std::uint32_t GetBigEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

}  // namespace

std::uint32_t PackAirportIdentifier(std::string_view text) {
  std::uint32_t packed = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    packed = (packed << 8) | c;
  }
  return packed;
}

std::uint16_t PackAirportState(std::string_view text) {
  const unsigned char first = !text.empty() ? static_cast<unsigned char>(text[0]) : ' ';
  const unsigned char second = text.size() > 1 ? static_cast<unsigned char>(text[1]) : ' ';
  return static_cast<std::uint16_t>((first << 8) | second);
}

std::string EncodeAirportFileRecord(const AirportFileRecord& record) {
  std::string out;
  out.reserve(kAirportFileRecordSize);
  PutBigEndian(out, record.identifier, 4);
  PutBigEndian(out, static_cast<std::uint32_t>(record.longitudeTenths), 4);
  PutBigEndian(out, static_cast<std::uint32_t>(record.latitudeTenths), 4);
  PutBigEndian(out, static_cast<std::uint16_t>(record.elevation), 2);
  PutBigEndian(out, record.state, 2);
  const std::size_t length = std::min(record.name.size(), kAirportNameLength);
  out.append(record.name, 0, length);
  out.append(kAirportNameField - length, '\0');
  return out;
}

std::vector<AirportFileRecord> DecodeAirportFile(std::string_view bytes) {
  const std::size_t count = bytes.size() / kAirportFileRecordSize;
  std::vector<AirportFileRecord> records;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = i * kAirportFileRecordSize;
    AirportFileRecord r;
    r.identifier = GetBigEndian(bytes, at, 4);
    r.longitudeTenths = static_cast<std::int32_t>(GetBigEndian(bytes, at + 4, 4));
    r.latitudeTenths = static_cast<std::int32_t>(GetBigEndian(bytes, at + 8, 4));
    r.elevation = static_cast<std::int16_t>(GetBigEndian(bytes, at + 12, 2));
    r.state = static_cast<std::uint16_t>(GetBigEndian(bytes, at + 14, 2));
    const std::string_view field = bytes.substr(at + 16, kAirportNameField);
    const std::size_t end = std::min(field.find('\0'), kAirportNameLength);
    r.name = std::string(field.substr(0, end));
    records.push_back(std::move(r));
  }
  return records;
}

}  // namespace korvane
