// RMA, recommended minimum specific Loran-C data (NMEA 0183): position,
// speed and course. Speed and course are read as whole numbers with no
// unit conversion, as the Loran receivers that send it give them.
#pragma once

#include <cstdint>
#include <optional>

#include "core/coordinates.hpp"
#include "devices/gps/nmea_fields.hpp"

namespace korvane {

struct RmaMotion {
  std::int16_t course = 0;
  std::int16_t speed = 0;
  bool operator==(const RmaMotion&) const = default;
};

// «$GPRMA,A,4917.24,N,12309.57,W,1000.0,2000.0,12,345,1.5,E*56»
//   field 1 status, 2 to 5 position, 6 and 7 time differences,
//   8 speed, 9 course -> 49 17' 14.4" N 123 9' 34.2" W, 12 at 345.
// Course and speed are there only when both fields are non-empty.
struct RmaSentence {
  std::optional<InternalPoint> position{};
  std::optional<RmaMotion> motion{};
  bool operator==(const RmaSentence&) const = default;
};

RmaSentence ParseRma(const NmeaFields& fields);

}  // namespace korvane
