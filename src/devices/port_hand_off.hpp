// The hand-off of each completed line (or block) by the role of its port.
//
//   1 HF TNC   raw display kind 3; "$" lines to the NMEA and direction-finding
//              logs and the NMEA reader when GPS is allowed on HF, else
//              dropped; every other line to the APRS log and the line intake
//              with port code "1".
//   2 VHF TNC  the same with kind 6, port code "2" and the VHF permission;
//              a "%" line goes to the direction-finding log and reader only.
//   3 GPS      a leading space before "$" is dropped; NMEA log,
//              direction-finding log, NMEA reader.
//   4 weather  to the reader of the weather station type; manual entry
//              (type 1) ignores the data.
//   5 RDF      raw display kind 0; "%" lines and lines of exactly three
//              digits (a bearing) to the direction-finding log and reader;
//              "$" lines to the NMEA and direction-finding logs and the NMEA
//              reader; any other line to the APRS log and the line intake
//              with port code "2".
//   0, 6 to 9  nothing.
// Empty lines are passed over on every role but the weather port.
#pragma once

#include <string_view>

#include "devices/port_targets.hpp"

namespace korvane {

void HandOffLine(PortRole role, std::string_view line, PortTargets& targets);

}  // namespace korvane
