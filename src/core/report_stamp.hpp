// The time stamp of a position, object or item report, read into its
// report with the packet time of the reception state.
#pragma once

#include <string_view>

#include "core/decoded_report.hpp"
#include "core/reception_state.hpp"

namespace korvane {

// «092345z», «092345/», «101112h»: the six digits and their letter. A
// day-hour-minute stamp ("/" local time, "z" and every other letter UTC)
// sets the minute of day and the report time; an "h" stamp sets the stamp
// fields and the report time, and the time flag when the time reads.
void ReadReportStamp(ReceptionState& state, DecodedReport& report, std::string_view sixDigits, char letter);

}  // namespace korvane
