// The geographic-position sentences of the other navigation systems:
// GDA, GDF, GDP (dead reckoning), GLA, GLF, GLP (Loran-C), GOA, GOF, GOP
// (Omega) and GXA, GXF, GXP (Transit). All carry a time and a position in
// the same fields.
#pragma once

#include <cstdint>
#include <optional>

#include "core/coordinates.hpp"
#include "devices/gps/nmea_fields.hpp"

namespace korvane {

// «$LCGLF,123519,4807.038,N,01131.000,E*5A»
//   field 1 time, 2 to 5 position -> 12:35:19, 48 7' 2.28" N 11 31' E.
struct GeographicPositionSentence {
  std::optional<std::int32_t> time{};
  std::optional<InternalPoint> position{};
  bool operator==(const GeographicPositionSentence&) const = default;
};

GeographicPositionSentence ParseGeographicPosition(const NmeaFields& fields);

}  // namespace korvane
