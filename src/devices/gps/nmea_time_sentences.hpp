// The sentences read for their time of day alone: BEC (bearing and
// distance to waypoint by dead reckoning) and ZDA (time and date), and the
// time field of BWC and BWR (bearing and distance to waypoint).
#pragma once

#include <cstdint>
#include <optional>

#include "devices/gps/nmea_fields.hpp"

namespace korvane {

// «$GPZDA,201530.00,04,07,2002,00,00*60»  field 1 time -> 20:15:30.
// «$GPBEC,220516,5130.02,N,00046.34,W,213.8,T,218.0,M,0004.6,N,EGLM*33»
//   field 1 time -> 22:05:16; the waypoint fields are not read.
struct TimeSentence {
  std::optional<std::int32_t> time{};
  bool operator==(const TimeSentence&) const = default;
};

TimeSentence ParseTimeSentence(const NmeaFields& fields);

}  // namespace korvane
