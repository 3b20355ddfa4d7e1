#include "tx/position_report.hpp"

#include "tx/air_text_sanitiser.hpp"
#include "tx/report_fields.hpp"
#include "tx/report_line.hpp"

namespace korvane {

std::string FixedPositionReport(const OwnReportValues& values) {
  std::string head = "=";
  head += ReportLatitudeText(values.latitude);
  head += values.symbolTable;
  head += ReportLongitudeText(values.longitude);
  head += values.symbolCode;
  if (values.phgDigits[0] != '\0') {
    head += "PHG";
    head.append(values.phgDigits.begin(), values.phgDigits.end());
    head += '/';
  } else {
    head += ' ';
  }
  std::string tail = " ";
  tail += LocationTrailer(values.state, values.county, values.city);
  tail += VersionTrailer(values.systemTypeCode);
  return FitReportLine(head, SanitiseAirText(values.positComment), tail);
}

}  // namespace korvane
