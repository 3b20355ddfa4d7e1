// HDM, magnetic heading (NMEA 0183): the heading is read as the course,
// and a course read from a compass is always trusted.
#pragma once

#include <cstdint>
#include <optional>

#include "devices/gps/nmea_fields.hpp"

namespace korvane {

// «$HCHDM,238,M*3E»  field 1 heading -> course 238.
struct HdmSentence {
  std::optional<std::int16_t> heading{};
  bool operator==(const HdmSentence&) const = default;
};

HdmSentence ParseHdm(const NmeaFields& fields);

}  // namespace korvane
