#include "tx/closing_report.hpp"

#include "tx/report_fields.hpp"

namespace korvane {

std::optional<std::string> ClosingReport(const OwnReportValues& own, const ReportTime& closing) {
  if (own.position != OwnPosition::Set) return std::nullopt;
  std::string report = "!";
  report += ReportLatitudeText(own.latitude);
  report += own.symbolTable;
  report += ReportLongitudeText(own.longitude);
  report += own.symbolCode;
  report += " Korvane QRT @";
  report += DayTimeStamp(closing);
  report += '\r';
  return report;
}

}  // namespace korvane
