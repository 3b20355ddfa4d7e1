#include "tx/status_line.hpp"

#include "tx/air_text_sanitiser.hpp"
#include "tx/report_line.hpp"

namespace korvane {

std::string StatusLine(std::string_view statusText, const ReportTime& saved) {
  const std::string text = SanitiseAirText(statusText);
  if (text.empty()) return {};
  std::string line = FitReportLine(">" + DayTimeStamp(saved), text);
  line.pop_back();  // the line is kept without its carriage return
  return line;
}

std::optional<std::string> StatusReport(std::string_view statusLine) {
  if (statusLine.size() <= kEmptyStatusLineLength) return std::nullopt;
  return FitReportLine({}, statusLine);
}

}  // namespace korvane
