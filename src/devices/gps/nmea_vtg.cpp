#include "devices/gps/nmea_vtg.hpp"

#include "devices/gps/nmea_values.hpp"

namespace korvane {

VtgSentence ParseVtg(const NmeaFields& f) {
  VtgSentence s;
  s.course = CourseField(f[1]);
  s.speedMph = SpeedMphField(f[5], f[6]);
  return s;
}

}  // namespace korvane
