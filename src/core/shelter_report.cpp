#include "core/shelter_report.hpp"

#include "core/decoder_handoffs.hpp"
#include "core/field_numbers.hpp"

namespace korvane {

namespace {

int DecimalDigits(std::string_view field, std::size_t pos, std::size_t count) {
  int v = 0;
  for (std::size_t k = 0; k < count; ++k) v = v * 10 + LowBitsDigit(field, pos + k);
  return v;
}

// A hexadecimal letter counts 10-15; any other character by its low four bits.
int HexDigit(std::string_view field, std::size_t pos) {
  if (pos >= field.size()) return 0;
  if (const auto v = HexDigitValue(field[pos]); v && *v >= 10) return *v;
  return LowBitsDigit(field, pos);
}

}  // namespace

ShelterValues ParseShelterReport(std::string_view field) {
  // Positions of values 3 to 9, in value order (8 comes before 7 on the air).
  constexpr std::size_t kHexAt[7] = {17, 21, 25, 29, 37, 33, 41};
  ShelterValues v{};
  v[0] = static_cast<std::int16_t>(DecimalDigits(field, 9, 4));
  v[1] = static_cast<std::int16_t>(DecimalDigits(field, 13, 4));
  for (std::size_t k = 0; k < 7; ++k) {
    v[2 + k] = static_cast<std::int16_t>(HexDigit(field, kHexAt[k]) * 16 + HexDigit(field, kHexAt[k] + 1));
  }
  return v;
}

void WriteShelterData(std::vector<std::uint8_t>& data, const ShelterValues& values) {
  data.assign(kShelterDataBytes, 0);
  for (std::size_t k = 0; k < kShelterValues; ++k) {
    const auto u = static_cast<std::uint16_t>(values[k]);
    data[2 * k] = static_cast<std::uint8_t>(u & 0xFF);
    data[2 * k + 1] = static_cast<std::uint8_t>(u >> 8);
  }
}

ShelterValues ReadShelterData(const std::vector<std::uint8_t>& data) {
  ShelterValues v{};
  if (data.size() != kShelterDataBytes) return v;
  for (std::size_t k = 0; k < kShelterValues; ++k) {
    v[k] = static_cast<std::int16_t>(data[2 * k] | (data[2 * k + 1] << 8));
  }
  return v;
}

}  // namespace korvane

// ---------------------------------------------------------------------------
// The hand-off: the station's shelter data.

namespace korvane {

void DecodeShelter(PacketContext& packet) {
  if (!packet.hasStation()) return;
  packet.report.record.shelter = ParseShelterReport(packet.information.substr(0, kStationTextLength));
}

}  // namespace korvane
