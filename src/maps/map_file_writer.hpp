// Writes a binary map file of fixed records (type APRS, version '2.00',
// positions in internal units). The program itself never writes maps; the
// map converter tool uses this to make the base maps Korvane ships.
#pragma once

#include <cstdint>
#include <string>

#include "maps/map_records.hpp"

namespace korvane {

struct MapFileHeader {
  std::string mapName;      // cut to 31 characters
  std::string creator;      // cut to 7 characters
  std::uint32_t date = 0;   // seconds since 1904
};

// The file's bytes: the 256-byte header with the points' bounds and the
// counts, then 10-byte point and 44-byte label records. Kind 0 never appears
// in a point record written here (it would end the list early).
std::string WriteBinaryMap(const MapFileHeader& header, const MapData& data);

}  // namespace korvane
