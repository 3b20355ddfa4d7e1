// The time stamps of the outgoing reports, always in universal time.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock_seconds.hpp"

namespace korvane {

// A moment as the program holds it: clock seconds (local time) and the UTC
// offset of the settings (whole hours local time is ahead of UTC).
struct ReportTime {
  ClockSeconds clockSeconds = 0;
  std::int32_t utcOffsetHours = 0;
  bool operator==(const ReportTime&) const = default;
};

// Universal time: clock seconds minus the offset x 3600.
ClockSeconds UniversalSeconds(const ReportTime& time);

// «092345z»: "%02d%02d%02dz" with day of month, hour and minute of
// universal time.
std::string DayTimeStamp(const ReportTime& time);

// «10090556»: "%02d%02d%02d%02d" with month, day, hour and minute of
// universal time.
std::string MonthTimeStamp(const ReportTime& time);

}  // namespace korvane
