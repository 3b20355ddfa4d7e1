#include "tx/gps_position_report.hpp"

#include <cmath>
#include <cstdio>

#include "tx/report_fields.hpp"

namespace korvane {

namespace {

constexpr double kKnotsPerMph = 0.8689779524944695;
constexpr int kLargestThreeDigits = 999;
constexpr int kLargestCourse = 360;

bool HasGpsPosition(const GpsReportValues& gps) {
  return gps.fix == GpsFix::Held && gps.longitude >= 1 && gps.latitude != 0;
}

}  // namespace

bool GpsInUse(const GpsSources& s) {
  return s.gpsPortOpen || (s.gpsOnHfInput && s.hfTncOpen) || (s.gpsOnVhfInput && s.vhfTncOpen);
}

int KnotsFromMph(int milesPerHour) { return static_cast<int>(std::trunc(milesPerHour * kKnotsPerMph)); }

std::optional<std::string> GpsPositionReport(const OwnReportValues& own, const GpsReportValues& gps,
                                             const ReportTime& now) {
  std::int32_t longitude = 0;
  std::int32_t latitude = 0;
  if (HasGpsPosition(gps)) {
    longitude = gps.longitude;
    latitude = gps.latitude;
  } else if (own.position == OwnPosition::Set) {
    longitude = own.longitude;
    latitude = own.latitude;
  } else {
    return std::nullopt;
  }
  const int course = gps.course >= 0 && gps.course <= kLargestCourse ? gps.course : 0;
  int knots = KnotsFromMph(gps.speedMph);
  if (knots < 0) knots = 0;
  if (knots > kLargestThreeDigits) knots = kLargestThreeDigits;

  std::string report = "@";
  report += DayTimeStamp(now);
  report += ReportLatitudeText(latitude);
  report += own.symbolTable;
  report += ReportLongitudeText(longitude);
  report += own.symbolCode;
  char motion[16];
  std::snprintf(motion, sizeof motion, "%03d/%03d/ ", course, knots);
  report += motion;
  report += VersionTrailer(own.systemTypeCode);
  report += '\r';
  return report;
}

}  // namespace korvane
