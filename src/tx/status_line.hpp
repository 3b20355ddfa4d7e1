// The own status: the status line, built from the status text when the
// settings are saved, and the status report sent from it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tx/report_time.hpp"

namespace korvane {

// A status line of this length or less carries no text and is not sent.
inline constexpr std::size_t kEmptyStatusLineLength = 8;

// «>092345zNet control tonight»: ">", the day-form time stamp (universal
// time, "z") of the moment the settings are saved, and the status text
// without control bytes or stream switches, cut only at the line limit.
// An empty status text gives an empty line.
std::string StatusLine(std::string_view statusText, const ReportTime& saved);

// The status line and a carriage return; nothing when the line is not
// longer than 8 characters (an empty status text sends nothing). The time
// in it is that of the last edit, not of the sending.
std::optional<std::string> StatusReport(std::string_view statusLine);

}  // namespace korvane
