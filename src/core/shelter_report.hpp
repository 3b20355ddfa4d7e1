// Shelter reports ("+"): nine 16-bit values kept per station as 18 bytes,
// little-endian, value 1 first.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr std::size_t kShelterValues = 9;
inline constexpr std::size_t kShelterDataBytes = 2 * kShelterValues;

using ShelterValues = std::array<std::int16_t, kShelterValues>;

// Values 1 and 2: four decimal digits at characters 9-12 and 13-16 (each by
// its low four bits); values 3 to 9: two hexadecimal digits at 17, 21, 25,
// 29, then value 8 at 33, value 7 at 37, value 9 at 41. Characters past the
// end read 0.
//   "+SHELTER 01230045A0  1F  02  03  04  05  06" -> 123, 45, 0xA0, 0x1F, ...
ShelterValues ParseShelterReport(std::string_view field);

// The 18-byte station buffer.
void WriteShelterData(std::vector<std::uint8_t>& data, const ShelterValues& values);
ShelterValues ReadShelterData(const std::vector<std::uint8_t>& data);

}  // namespace korvane
