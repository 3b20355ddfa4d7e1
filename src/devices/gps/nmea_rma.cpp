#include "devices/gps/nmea_rma.hpp"

#include "devices/gps/nmea_values.hpp"

namespace korvane {

RmaSentence ParseRma(const NmeaFields& f) {
  RmaSentence s;
  s.position = PositionFields(f[2], f[3], f[4], f[5]);
  if (!f[8].empty() && !f[9].empty()) {
    s.motion = RmaMotion{CourseField(f[9]).value_or(0), CourseField(f[8]).value_or(0)};
  }
  return s;
}

}  // namespace korvane
