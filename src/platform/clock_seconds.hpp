// Clock seconds: the program's one time scale.
//
// Every time stamp of Korvane is a count of seconds since 1 January 1904
// 00:00 local time, held as an unsigned 32-bit number because that is what
// every stored file carries. The count wraps on 6 February 2040 06:28:15;
// until then the conversions below are exact. Ages are unsigned differences
// (`now - then`), which stay right across the wrap as long as the two stamps
// are less than 136 years apart.
#pragma once

#include <cstdint>

namespace korvane {

using ClockSeconds = std::uint32_t;

inline constexpr std::uint32_t kSecondsPerDay = 86400;

// The now record: local date and time, every field 16-bit.
// dayOfWeek runs 1..7 with 1 = Sunday.
struct DateTimeRecord {
  std::int16_t year = 1904;
  std::int16_t month = 1;
  std::int16_t day = 1;
  std::int16_t hour = 0;
  std::int16_t minute = 0;
  std::int16_t second = 0;
  std::int16_t dayOfWeek = 6;  // 1 January 1904 was a Friday
  bool operator==(const DateTimeRecord&) const = default;
};

// Date to seconds for years 1905 to 2039 (and 1904 itself): every year
// divisible by 4 has a 29th of February, which is right for this range.
// The day of week of `date` is ignored.
ClockSeconds DateToSeconds(const DateTimeRecord& date);

// Seconds to date, the inverse of DateToSeconds, with the day of week filled.
DateTimeRecord SecondsToDate(ClockSeconds seconds);

// Age of a time stamp, robust against the 32-bit wrap.
constexpr std::uint32_t AgeSeconds(ClockSeconds now, ClockSeconds then) { return now - then; }

// The pause unit: blocking pauses after TNC writes are counted in 16 ms ticks.
inline constexpr int kPauseUnitMilliseconds = 16;

}  // namespace korvane
