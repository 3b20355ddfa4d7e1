#include "devices/gps/nmea_geographic_position.hpp"

#include "devices/gps/nmea_values.hpp"

namespace korvane {

GeographicPositionSentence ParseGeographicPosition(const NmeaFields& f) {
  return GeographicPositionSentence{TimeOfDayField(f[1]), PositionFields(f[2], f[3], f[4], f[5])};
}

}  // namespace korvane
