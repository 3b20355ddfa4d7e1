#include "devices/gps/gps_initialisation.hpp"

#include <cstdio>

#include "devices/gps/nmea_checksum.hpp"

namespace korvane {

namespace {

char Letter(char hemisphere, char other, char usual) {
  return hemisphere == other || hemisphere == other - 'A' + 'a' ? other : usual;
}

int HundredthsOfMinute(const GpsInitialisationAngle& angle) { return angle.seconds * 100 / 60; }

}  // namespace

std::string InitialisationSentence(const GpsInitialisationValues& v) {
  const GpsInitialisationAngle& lat = v.latitude;
  const GpsInitialisationAngle& lon = v.longitude;
  const DateTimeRecord& t = v.universalTime;
  char text[160];
  std::snprintf(text, sizeof text,
                "$PRWIINIT,V,,,%02d%02d.%02d,%c,%03d%02d.%02d,%c,100.0,0.0,M,0.0,T,%02d%02d%02d,%02d%02d%02d",
                lat.degrees, lat.minutes, HundredthsOfMinute(lat), Letter(lat.hemisphere, 'S', 'N'), lon.degrees,
                lon.minutes, HundredthsOfMinute(lon), Letter(lon.hemisphere, 'W', 'E'), t.hour, t.minute, t.second,
                t.day, t.month, t.year % 100);
  return WithNmeaChecksum(text);
}

}  // namespace korvane
