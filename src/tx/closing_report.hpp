// The closing report: the beacon text a TNC keeps when its port is closed,
// saying that the station has gone off the air.
#pragma once

#include <optional>
#include <string>

#include "tx/own_report_values.hpp"
#include "tx/report_time.hpp"

namespace korvane {

// «!4903.50N/07201.75W- Korvane QRT @092345z» and the carriage return: "!",
// the fixed latitude text, table, longitude text, code, a space and
// "Korvane QRT @" with the day-form time stamp of the moment of closing.
// Nothing while the own position is unset: no beacon of an empty position.
std::optional<std::string> ClosingReport(const OwnReportValues& own, const ReportTime& closing);

}  // namespace korvane
