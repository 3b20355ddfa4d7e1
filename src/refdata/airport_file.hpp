// "Data\airport.dat": the airport data file, a sequence of 34-byte records
// without a header, every number big-endian:
//
//   0  4  identifier, four ASCII characters, the first in the high byte
//         ("LAX " for a three-letter identifier)
//   4  4  longitude in tenths of an arc-second, origin and direction of the
//         internal x (east from 180 W)
//   8  4  latitude in tenths of an arc-second, origin and direction of the
//         internal y (south from 90 N)
//  12  2  elevation in feet, signed
//  14  2  state, two ASCII characters, the first in the high byte
//  16 18  name, zero-terminated
//
// The record count is the file size / 34; a remainder is ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr std::size_t kAirportFileRecordSize = 34;
inline constexpr std::size_t kAirportNameField = 18;
// The longest name the field holds with its terminator.
inline constexpr std::size_t kAirportNameLength = kAirportNameField - 1;

struct AirportFileRecord {
  std::uint32_t identifier = 0;
  std::int32_t longitudeTenths = 0;
  std::int32_t latitudeTenths = 0;
  std::int16_t elevation = 0;
  std::uint16_t state = 0;
  std::string name;  // at most kAirportNameLength bytes
  bool operator==(const AirportFileRecord&) const = default;
};

// The four characters of an identifier or the two of a state as the file
// packs them (missing characters are spaces).
std::uint32_t PackAirportIdentifier(std::string_view text);
std::uint16_t PackAirportState(std::string_view text);

// The 34 bytes of one record; a longer name is cut to 17 bytes.
std::string EncodeAirportFileRecord(const AirportFileRecord& record);
// The whole records of a file's bytes, in file order. A name without its
// terminator within the field is cut at 17 bytes.
std::vector<AirportFileRecord> DecodeAirportFile(std::string_view bytes);

}  // namespace korvane
