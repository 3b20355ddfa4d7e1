#include "platform/clock_seconds.hpp"

namespace korvane {
namespace {

constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsLeap(int year) { return year % 4 == 0; }

int DaysBeforeMonth(int year, int month) {
  int days = 0;
  for (int m = 1; m < month && m <= 12; ++m) days += kMonthDays[m - 1];
  if (IsLeap(year) && month > 2) days += 1;
  return days;
}

}  // namespace

ClockSeconds DateToSeconds(const DateTimeRecord& date) {
  // Days counted from 1 January 1904 = day 0: the program's own formula
  // (year - 1905) / 4 + year * 365 - 694960 + months + day counts leap days
  // from 1908 on and is one high in the day, which together give the days
  // since 1 January 1904 for every year from 1905 on. 1904 itself (with its
  // own leap day) is counted directly.
  const int year = date.year;
  const int month = date.month < 1 ? 1 : (date.month > 12 ? 12 : date.month);
  std::int64_t days;
  if (year <= 1904) {
    days = DaysBeforeMonth(1904, month) + date.day - 1;
  } else {
    days = (year - 1905) / 4 + static_cast<std::int64_t>(year) * 365 - 694960 +
           DaysBeforeMonth(year, month) + date.day;
  }
  const std::int64_t seconds =
      days * kSecondsPerDay + date.hour * 3600 + date.minute * 60 + date.second;
  return static_cast<ClockSeconds>(seconds);
}

DateTimeRecord SecondsToDate(ClockSeconds seconds) {
  DateTimeRecord date;
  std::uint32_t days = seconds / kSecondsPerDay;
  const std::uint32_t rest = seconds % kSecondsPerDay;
  date.hour = static_cast<std::int16_t>(rest / 3600);
  date.minute = static_cast<std::int16_t>(rest % 3600 / 60);
  date.second = static_cast<std::int16_t>(rest % 60);
  date.dayOfWeek = static_cast<std::int16_t>((days + 5) % 7 + 1);

  int year = 1904;
  for (;;) {
    const std::uint32_t yearDays = IsLeap(year) ? 366 : 365;
    if (days < yearDays) break;
    days -= yearDays;
    ++year;
  }
  int month = 1;
  for (; month < 12; ++month) {
    std::uint32_t monthDays = static_cast<std::uint32_t>(kMonthDays[month - 1]) + ((month == 2 && IsLeap(year)) ? 1u : 0u);
    if (days < monthDays) break;
    days -= monthDays;
  }
  date.year = static_cast<std::int16_t>(year);
  date.month = static_cast<std::int16_t>(month);
  date.day = static_cast<std::int16_t>(days + 1);
  return date;
}

}  // namespace korvane
