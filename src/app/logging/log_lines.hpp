// The text lines of the logs, formatted from plain values.
//
// Each function returns the line without its end; the log adds carriage
// return and line feed when it writes it. The station table composes the
// station log's line for each new station itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock_seconds.hpp"

namespace korvane {

// The station log's header, written each time the log is opened:
// "12/18/2026\t15:21:36\tPelmark Version\t2.2.7\tNTS msgs".
std::string StationLogHeaderLine(const DateTimeRecord& now);

// A message heard on a port: "12/18/2026\t15:21\tK1ABC\t:N0CALL   :hello{1".
std::string MessageLogLine(const DateTimeRecord& now, std::string_view source,
                           std::string_view messageField);

// The hourly statistics line: "2026\t12\t18\t15\t120\t4\t0" with the date, the
// hour that starts and the VHF, HF and TCP/IP counts of the hour that ended.
std::string StatisticsLogLine(const DateTimeRecord& now, std::int32_t vhf, std::int32_t hf,
                              std::int32_t tcpip);

}  // namespace korvane
