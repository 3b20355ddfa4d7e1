// The fixed position report: the own position as entered by the operator,
// sent when no GPS is in use, and the information field of the own line.
#pragma once

#include <string>

#include "tx/own_report_values.hpp"

namespace korvane {

// «=4903.50N/07201.75W-PHG5132/Korvane 2.2.7 -NJMIDTrenton -227-<730>» and
// the carriage return: "=", latitude text, table, longitude text, code, then
// with PHG "PHG", the four digits and "/", without PHG a space; then the
// posit comment, a space, the location trailer and the version trailer.
// The comment goes out without control bytes or stream switches; a comment
// of the 127 characters the settings hold fits whole, and only a comment
// that would carry the line past its limit (report_line.hpp) is cut.
std::string FixedPositionReport(const OwnReportValues& values);

}  // namespace korvane
