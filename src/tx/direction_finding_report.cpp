#include "tx/direction_finding_report.hpp"

#include <cstdio>

#include "tx/report_fields.hpp"

namespace korvane {

namespace {

constexpr int kLargestBearing = 360;
constexpr int kLargestThreeDigits = 999;

}  // namespace

std::optional<std::string> DirectionFindingReport(const OwnReportValues& own, const DirectionFindingValues& df,
                                                  const ReportTime& now) {
  if (own.position != OwnPosition::Set) return std::nullopt;
  const int bearing = df.bearing >= 0 && df.bearing <= kLargestBearing ? df.bearing : 0;
  const int quality = df.quality < 0 ? 0 : df.quality > kLargestThreeDigits ? kLargestThreeDigits : df.quality;
  std::string report = "@";
  report += DayTimeStamp(now);
  report += ReportLatitudeText(own.latitude);
  report += '/';
  report += ReportLongitudeText(own.longitude);
  char tail[32];
  std::snprintf(tail, sizeof tail, "\\%03d/%03d/\r", bearing, quality);
  report += tail;
  return report;
}

}  // namespace korvane
