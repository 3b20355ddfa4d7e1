#include "devices/gps/nmea_gga.hpp"

#include "devices/gps/nmea_values.hpp"

namespace korvane {

GgaSentence ParseGga(const NmeaFields& f) {
  GgaSentence s;
  s.time = TimeOfDayField(f[1]);
  s.position = PositionFields(f[2], f[3], f[4], f[5]);
  if (f[6] == "1") s.quality = GgaFixQuality::Gps;
  if (f[6] == "2") s.quality = GgaFixQuality::Differential;
  s.altitudeFeet = AltitudeFeetField(f[9], f[10]);
  return s;
}

}  // namespace korvane
