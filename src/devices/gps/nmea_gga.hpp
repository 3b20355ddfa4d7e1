// GGA, GPS fix data (NMEA 0183): time, position, fix quality, altitude.
#pragma once

#include <cstdint>
#include <optional>

#include "core/coordinates.hpp"
#include "devices/gps/nmea_fields.hpp"

namespace korvane {

// The fix qualities the reader tells apart; every quality field but "1"
// and "2" (0 none, 6 estimated, 8 simulator, an empty field) is no fix.
enum class GgaFixQuality : std::uint8_t { None = 0, Gps = 1, Differential = 2 };

// «$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47»
//   field 1 time, 2 to 5 position, 6 fix quality, 9 altitude, 10 its unit
//   -> 12:35:19, 48 7' 2.28" N 11 31' E, GPS fix, 1788 feet.
struct GgaSentence {
  std::optional<std::int32_t> time{};  // seconds since midnight
  std::optional<InternalPoint> position{};
  GgaFixQuality quality = GgaFixQuality::None;
  std::optional<std::int32_t> altitudeFeet{};
  bool operator==(const GgaSentence&) const = default;
};

GgaSentence ParseGga(const NmeaFields& fields);

}  // namespace korvane
