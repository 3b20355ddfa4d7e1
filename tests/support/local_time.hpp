// Local dates and clock seconds for test tables, from plain numbers.
#pragma once

#include <cstdint>

#include "platform/clock_seconds.hpp"

namespace korvane::testing {

inline DateTimeRecord LocalDate(int year, int month, int day, int hour, int minute, int second = 0) {
  DateTimeRecord d;
  d.year = static_cast<std::int16_t>(year);
  d.month = static_cast<std::int16_t>(month);
  d.day = static_cast<std::int16_t>(day);
  d.hour = static_cast<std::int16_t>(hour);
  d.minute = static_cast<std::int16_t>(minute);
  d.second = static_cast<std::int16_t>(second);
  return d;
}

inline ClockSeconds LocalSeconds(int year, int month, int day, int hour, int minute, int second = 0) {
  return DateToSeconds(LocalDate(year, month, day, hour, minute, second));
}

}  // namespace korvane::testing
