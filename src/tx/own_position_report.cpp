#include "tx/own_position_report.hpp"

#include "tx/position_report.hpp"

namespace korvane {

std::optional<std::string> OwnPositionReport(const OwnReportValues& own, const GpsReportValues& gps,
                                             const ReportTime& now) {
  if (GpsInUse(gps.sources)) return GpsPositionReport(own, gps, now);
  if (own.position == OwnPosition::Set) return FixedPositionReport(own);
  return std::nullopt;
}

}  // namespace korvane
