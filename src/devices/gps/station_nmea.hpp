// The NMEA reader for the packets of other stations («$GPRMC,...» or
// «$GPGGA,...» as the information field, with or without a checksum): the
// sentence fills the station's report and changes nothing else, neither
// the GPS state nor the own station nor the maps.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/decoded_report.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

// The fix code when the sentence carries none (every sentence but GGA).
inline constexpr int kNoFixCode = -1;

// The clock the position time is reckoned against.
struct PositionTimeBase {
  ClockSeconds now = 0;             // local clock seconds
  std::int32_t utcOffsetHours = 0;  // universal time = now - offset x 3600
};

// The clock seconds of a universal time of day (seconds since midnight)
// near `base.now`: on the universal date of now, or on the day before or
// after when that lies within 12 hours of now (a fix just before midnight
// heard just after it).
ClockSeconds PositionClockSeconds(std::int32_t timeOfDay, PositionTimeBase base);

// Fills the report's time (clock seconds of the position), longitude,
// latitude, altitude, course and speed (miles per hour) from what the
// sentence carries; returns the fix code: for GGA 0 (no fix), 1 (GPS) or 2
// (differential), kNoFixCode for every other sentence and for a line that
// is no usable sentence (a wrong checksum included).
int ReadNmeaForStation(std::string_view sentence, DecodedReport& report, PositionTimeBase base);

}  // namespace korvane
