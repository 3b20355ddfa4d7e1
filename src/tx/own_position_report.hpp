// The choice of the own position report: the GPS form while GPS is in use,
// else the fixed form while the own position is set, else none.
#pragma once

#include <optional>
#include <string>

#include "tx/gps_position_report.hpp"
#include "tx/own_report_values.hpp"
#include "tx/report_time.hpp"

namespace korvane {

// GPS in use: the "@" form (GpsPositionReport), which falls back on the
// fixed position without a fix and gives nothing with neither. GPS not in
// use: the fixed "=" form (FixedPositionReport) when the own position is
// set, else nothing: an unset position is never sent.
std::optional<std::string> OwnPositionReport(const OwnReportValues& own, const GpsReportValues& gps,
                                             const ReportTime& now);

}  // namespace korvane
