#include "devices/gps/nmea_rmc.hpp"

#include "devices/gps/nmea_values.hpp"

namespace korvane {

RmcSentence ParseRmc(const NmeaFields& f) {
  RmcSentence s;
  s.time = TimeOfDayField(f[1]);
  if (!f[2].empty()) s.status = f[2].front();
  s.position = PositionFields(f[3], f[4], f[5], f[6]);
  s.speedMph = SpeedMphField(f[7], "N");
  s.course = CourseField(f[8]);
  return s;
}

}  // namespace korvane
