#include "devices/gps/nmea_gll.hpp"

#include "devices/gps/nmea_values.hpp"

namespace korvane {

GllSentence ParseGll(const NmeaFields& f) {
  GllSentence s;
  s.position = PositionFields(f[1], f[2], f[3], f[4]);
  if (f[5].size() > 2) s.time = TimeOfDayField(f[5]);
  if (!f[6].empty()) s.status = f[6].front();
  return s;
}

}  // namespace korvane
