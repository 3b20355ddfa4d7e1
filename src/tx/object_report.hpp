// The object report: one own object (a station record whose object state
// is "+") in the standard object form, so that today's stations read it as
// an object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/coordinates.hpp"
#include "core/station.hpp"
#include "tx/report_time.hpp"

namespace korvane {

// Whether the object is reported live ("*") or killed ("_").
enum class ObjectLiveness : std::uint8_t { Live, Killed };

// What the object report is built from.
struct ObjectReportValues {
  std::string name;
  ObjectLiveness liveness = ObjectLiveness::Live;
  char symbolTable = '/';
  char symbolCode = 0;
  std::int32_t longitude = 0;  // internal x of the stored position
  std::int32_t latitude = 0;   // internal y of the stored position
  std::int32_t altitude = 0;   // feet
  std::int16_t course = 0;     // degrees
  std::int16_t speed = 0;
  std::string comment;
  ClockSeconds objectTime = 0;  // when the operator set the object
  // Present when the object is marked for dead reckoning: its position
  // advanced to the present moment by the maps' dead reckoning.
  std::optional<InternalPoint> reckonedPosition;
  bool operator==(const ObjectReportValues&) const = default;
};

// The values of a station record. The reckoned position is taken only when
// the record is marked for dead reckoning; a marked record without one is
// reported at its stored position and time, without the " DR" mark.
ObjectReportValues ObjectReportValuesOf(const Station& station, ObjectLiveness liveness,
                                        std::optional<InternalPoint> reckonedPosition);

// «;LEADER   *092345z4903.50N/07201.75W>088/036 Convoy» and the carriage
// return: ";", the name (without control bytes or stream switches) cut and
// padded to 9, "*" ("_" when killed), the day-form time stamp, latitude
// text, table ("\" when the record's table is a back-slash, else "/"),
// longitude text and code; then by speed and altitude:
//   speed > 0, altitude > 0: "%03d/%03d/A=%06ld", course, speed, altitude;
//   speed > 0 otherwise:     "%03d/%03d", course, speed;
//   speed 0 or less:         nothing, and no dead-reckoning suffix;
// then a space, the comment (without control bytes or stream switches,
// cut only at the line limit) and, for a dead-reckoned object, " DR". A
// course outside 0..360 goes out as 0; speed and altitude are kept within
// their digits. A dead-reckoned object goes out at its reckoned position
// with the time stamp of now; any other at its stored position with the
// time the operator set it.
std::string ObjectReport(const ObjectReportValues& object, const ReportTime& now);

}  // namespace korvane
