// The own line: the program's own station as a monitored line, handed to
// the line intake (never transmitted) so that the own station is entered in
// the station table, as record 0 when the table is empty.
#pragma once

#include <string>

#include "tx/own_report_values.hpp"

namespace korvane {

// «N0CALL>KVX227:=4903.50N/07201.75W-PHG0000/Korvane 2.2.7 -227-<730>» and
// the carriage return: "%s>%s:" with the callsign and the version
// destination, then the fixed position report. While the own position is
// unset the information field is empty («N0CALL>KVX227:»): the station is
// entered without a position.
std::string OwnLine(const OwnReportValues& values);

}  // namespace korvane
