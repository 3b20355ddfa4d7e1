#include "tx/grid_square_report.hpp"

#include "core/maidenhead.hpp"

namespace korvane {

std::optional<std::string> GridSquareReport(const OwnReportValues& own) {
  if (own.position != OwnPosition::Set) return std::nullopt;
  const std::string locator = MaidenheadLocator(own.longitude, own.latitude);
  if (locator.empty()) return std::nullopt;
  return "[" + locator + "]\r";
}

}  // namespace korvane
