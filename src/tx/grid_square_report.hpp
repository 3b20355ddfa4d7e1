// The grid-square report: the Maidenhead locator of the fixed position.
#pragma once

#include <optional>
#include <string>

#include "tx/own_report_values.hpp"

namespace korvane {

// «[FN39XB]» and the carriage return: "[", the six-character locator of the
// fixed position, "]". Nothing while the own position is unset or lies
// outside the coordinates.
std::optional<std::string> GridSquareReport(const OwnReportValues& own);

}  // namespace korvane
