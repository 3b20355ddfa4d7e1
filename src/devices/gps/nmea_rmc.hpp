// RMC, recommended minimum specific GNSS data (NMEA 0183): time, status,
// position, speed over ground in knots, course over ground.
#pragma once

#include <cstdint>
#include <optional>

#include "core/coordinates.hpp"
#include "devices/gps/nmea_fields.hpp"

namespace korvane {

// «$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A»
//   field 1 time, 2 status ("A" valid, "V" void), 3 to 6 position,
//   7 speed in knots, 8 course
//   -> 12:35:19, valid, 48 7' 2.28" N 11 31' E, 25 mph, course 84.
struct RmcSentence {
  std::optional<std::int32_t> time{};
  char status = 0;  // the status letter; 0 when the field is empty
  std::optional<InternalPoint> position{};
  std::optional<std::int16_t> speedMph{};
  std::optional<std::int16_t> course{};
  bool operator==(const RmcSentence&) const = default;
};

RmcSentence ParseRmc(const NmeaFields& fields);

}  // namespace korvane
