// VTG, course over ground and ground speed (NMEA 0183).
#pragma once

#include <cstdint>
#include <optional>

#include "devices/gps/nmea_fields.hpp"

namespace korvane {

// «$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48»
//   field 1 true course, 5 speed, 6 its unit ("N" knots, "K" km/h)
//   -> course 54, 6 mph (5.5 knots).
// The speed in knots is the one read; a receiver that sends the older
// layout without unit letters gives no speed.
struct VtgSentence {
  std::optional<std::int16_t> course{};
  std::optional<std::int16_t> speedMph{};
  bool operator==(const VtgSentence&) const = default;
};

VtgSentence ParseVtg(const NmeaFields& fields);

}  // namespace korvane
