// GLL, geographic position (NMEA 0183): position, time, status.
#pragma once

#include <cstdint>
#include <optional>

#include "core/coordinates.hpp"
#include "devices/gps/nmea_fields.hpp"

namespace korvane {

// «$GPGLL,4916.45,N,12311.12,W,225444,A,*1D»
//   fields 1 to 4 position, 5 time, 6 status ("A" valid)
//   -> 49 16' 27" N 123 11' 7.2" W at 22:54:44, valid.
// Early receivers send only the four position fields («$GPGLL,4916.45,N,
// 12311.12,W»): without a status field the position counts as valid.
struct GllSentence {
  std::optional<InternalPoint> position{};
  std::optional<std::int32_t> time{};  // only from a time field longer than 2 characters
  char status = 0;                   // the status letter; 0 when the field is empty
  bool operator==(const GllSentence&) const = default;
};

GllSentence ParseGll(const NmeaFields& fields);

}  // namespace korvane
