#include "tx/position_report.hpp"

#include "tx/report_fields.hpp"

namespace korvane {

std::string FixedPositionReport(const OwnReportValues& values) {
  std::string report = "=";
  report += ReportLatitudeText(values.latitude);
  report += values.symbolTable;
  report += ReportLongitudeText(values.longitude);
  report += values.symbolCode;
  if (values.phgDigits[0] != '\0') {
    report += "PHG";
    report.append(values.phgDigits.begin(), values.phgDigits.end());
    report += '/';
  } else {
    report += ' ';
  }
  report += values.positComment;
  report += ' ';
  report += LocationTrailer(values.state, values.county, values.city);
  report += VersionTrailer(values.systemTypeCode);
  report += '\r';
  return report;
}

}  // namespace korvane
