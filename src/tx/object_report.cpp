#include "tx/object_report.hpp"

#include <cstdio>

#include "core/objects.hpp"
#include "tx/air_text_sanitiser.hpp"
#include "tx/report_fields.hpp"
#include "tx/report_line.hpp"

namespace korvane {

namespace {

constexpr int kLargestCourse = 360;
constexpr int kLargestThreeDigits = 999;
constexpr long kLargestAltitude = 999'999;  // feet in six digits

int Within(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

}  // namespace

ObjectReportValues ObjectReportValuesOf(const Station& station, ObjectLiveness liveness,
                                        std::optional<InternalPoint> reckonedPosition) {
  ObjectReportValues v;
  v.name = station.callsign.str();
  v.liveness = liveness;
  v.symbolTable = station.symbolTable;
  v.symbolCode = station.symbolCode;
  v.longitude = station.longitude;
  v.latitude = station.latitude;
  v.altitude = station.altitude;
  v.course = station.course;
  v.speed = station.speed;
  v.comment = station.objectComment.str();
  v.objectTime = station.objectTime;
  if (station.deadReckoningOn != 0) v.reckonedPosition = reckonedPosition;
  return v;
}

std::string ObjectReport(const ObjectReportValues& object, const ReportTime& now) {
  const bool reckoned = object.reckonedPosition.has_value();
  const std::int32_t longitude = reckoned ? object.reckonedPosition->x : object.longitude;
  const std::int32_t latitude = reckoned ? object.reckonedPosition->y : object.latitude;
  const ReportTime stamp{reckoned ? now.clockSeconds : object.objectTime, now.utcOffsetHours};

  std::string name = SanitiseAirText(object.name).substr(0, kObjectNameLength);
  name.resize(kObjectNameLength, ' ');

  std::string head = ";";
  head += name;
  head += object.liveness == ObjectLiveness::Killed ? '_' : '*';
  head += DayTimeStamp(stamp);
  head += ReportLatitudeText(latitude);
  head += object.symbolTable == '\\' ? '\\' : '/';
  head += ReportLongitudeText(longitude);
  head += object.symbolCode;

  const bool moving = object.speed > 0;
  if (moving) {
    const int course = object.course >= 0 && object.course <= kLargestCourse ? object.course : 0;
    const int speed = Within(object.speed, 0, kLargestThreeDigits);
    char motion[32];
    if (object.altitude > 0) {
      std::snprintf(motion, sizeof motion, "%03d/%03d/A=%06ld", course, speed,
                    object.altitude > kLargestAltitude ? kLargestAltitude : static_cast<long>(object.altitude));
    } else {
      std::snprintf(motion, sizeof motion, "%03d/%03d", course, speed);
    }
    head += motion;
  }
  head += ' ';
  return FitReportLine(head, SanitiseAirText(object.comment), moving && reckoned ? " DR" : "");
}

}  // namespace korvane
