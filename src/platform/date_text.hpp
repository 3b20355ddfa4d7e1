// Date and time texts in the program's own spellings.
#pragma once

#include <string>

#include "platform/clock_seconds.hpp"

namespace korvane {

enum class DateStyle {
  Numeric = 0,    // "12/18/2026"
  FullNames = 1,  // "Friday Decemember 12/18/2026"
  ShortNames = 2  // "Fri Dec 12/18/2026"
};

std::string DateText(ClockSeconds seconds, DateStyle style);

enum class WithSeconds { No, Yes };
// "%2d:%02d:%02d" or "%2d:%02d".
std::string TimeText(ClockSeconds seconds, WithSeconds withSeconds);

// Day and month names; an index of 0 or less is taken as 1.
const char* WeekdayName(int dayOfWeek);       // 1 = "Sunday" ... 5 = "Thusday"
const char* WeekdayShortName(int dayOfWeek);  // "Sun" ...
const char* MonthName(int month);             // "January", "Feburary", ... "Decemember"
const char* MonthShortName(int month);        // "Jan" ...

}  // namespace korvane
