// The direction-finding report: the last bearing and quality of the own
// direction finder, from the fixed position.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tx/own_report_values.hpp"
#include "tx/report_time.hpp"

namespace korvane {

// The direction-finding reader's last values.
struct DirectionFindingValues {
  std::int16_t bearing = 0;  // degrees
  std::int16_t quality = 0;
  bool operator==(const DirectionFindingValues&) const = default;
};

// «@092345z4903.50N/07201.75W\088/005/» and the carriage return: "@", the
// day-form time stamp, the fixed latitude text, "/", the fixed longitude
// text, the direction-finding symbol "\", bearing "%03d", "/", quality
// "%03d", "/". A bearing outside 0..360 goes out as 0 and the quality is
// kept within its three digits. Nothing while the own position is unset.
std::optional<std::string> DirectionFindingReport(const OwnReportValues& own, const DirectionFindingValues& df,
                                                  const ReportTime& now);

}  // namespace korvane
