#include "tx/report_time.hpp"

#include <cstdio>

namespace korvane {

ClockSeconds UniversalSeconds(const ReportTime& time) {
  const std::int64_t universal =
      static_cast<std::int64_t>(time.clockSeconds) - static_cast<std::int64_t>(time.utcOffsetHours) * 3600;
  // Clock seconds are unsigned 32-bit and wrap; so does universal time.
  return static_cast<ClockSeconds>(static_cast<std::uint64_t>(universal) & 0xFFFF'FFFFu);
}

std::string DayTimeStamp(const ReportTime& time) {
  const DateTimeRecord utc = SecondsToDate(UniversalSeconds(time));
  char text[32];
  std::snprintf(text, sizeof text, "%02d%02d%02dz", utc.day, utc.hour, utc.minute);
  return text;
}

std::string MonthTimeStamp(const ReportTime& time) {
  const DateTimeRecord utc = SecondsToDate(UniversalSeconds(time));
  char text[32];
  std::snprintf(text, sizeof text, "%02d%02d%02d%02d", utc.month, utc.day, utc.hour, utc.minute);
  return text;
}

}  // namespace korvane
