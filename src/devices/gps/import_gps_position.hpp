// The GPS position of a log import: the own position at the start of the
// import, then the position of the last NMEA line imported, with the
// course of the last one whose course was above 10 degrees (else 0).
// Direction-finding lines later in the import are read against it.
#pragma once

#include <cstdint>

#include "core/coordinates.hpp"
#include "devices/gps/nmea_reading.hpp"

namespace korvane {

inline constexpr std::int16_t kImportCourseAbove = 10;

struct ImportGpsPosition {
  InternalPoint position;
  std::int16_t course = 0;

  void Start(InternalPoint ownPosition) {
    position = ownPosition;
    course = 0;
  }
  void Take(const NmeaReading& reading) {
    if (reading.position) position = *reading.position;
    if (reading.motion && reading.motion->course > kImportCourseAbove) course = reading.motion->course;
  }
};

}  // namespace korvane
