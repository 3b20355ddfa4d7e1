#include "tx/own_line.hpp"

#include "tx/position_report.hpp"
#include "tx/report_fields.hpp"

namespace korvane {

std::string OwnLine(const OwnReportValues& values) {
  std::string line = values.callSign;
  line += '>';
  line += VersionDestination(values);
  line += ':';
  if (values.position == OwnPosition::Set) line += FixedPositionReport(values);
  return line;
}

}  // namespace korvane
