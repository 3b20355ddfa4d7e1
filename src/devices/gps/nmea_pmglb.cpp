#include "devices/gps/nmea_pmglb.hpp"

#include "devices/gps/nmea_values.hpp"

namespace korvane {

namespace {

constexpr std::int64_t kAltitudeFormat = 2;
constexpr std::int64_t kTimeAndAltitudeFormat = 3;

}  // namespace

PmglbSentence ParsePmglb(const NmeaFields& f) {
  PmglbSentence s;
  const auto format = WholeNumberField(f[1]);
  if (format == kAltitudeFormat) {
    s.altitudeFeet = AltitudeFeetField(f[2], f[3]);
  } else if (format == kTimeAndAltitudeFormat) {
    s.time = TimeOfDayField(f[2]);
    s.altitudeFeet = AltitudeFeetField(f[10], f[11]);
  }
  return s;
}

}  // namespace korvane
