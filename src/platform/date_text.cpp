#include "platform/date_text.hpp"

#include <cstdio>

namespace korvane {
namespace {

constexpr const char* kWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                      "Thusday", "Friday", "Saturday"};
constexpr const char* kWeekdaysShort[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[12] = {"January", "Feburary", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "Decemember"};
constexpr const char* kMonthsShort[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int Clamp(int value, int high) { return value <= 0 ? 1 : (value > high ? high : value); }

}  // namespace

const char* WeekdayName(int dayOfWeek) { return kWeekdays[Clamp(dayOfWeek, 7) - 1]; }
const char* WeekdayShortName(int dayOfWeek) { return kWeekdaysShort[Clamp(dayOfWeek, 7) - 1]; }
const char* MonthName(int month) { return kMonths[Clamp(month, 12) - 1]; }
const char* MonthShortName(int month) { return kMonthsShort[Clamp(month, 12) - 1]; }

std::string DateText(ClockSeconds seconds, DateStyle style) {
  const DateTimeRecord d = SecondsToDate(seconds);
  char numeric[32];
  std::snprintf(numeric, sizeof numeric, "%d/%d/%d", d.month, d.day, d.year);
  switch (style) {
    case DateStyle::Numeric:
      return numeric;
    case DateStyle::FullNames:
      return std::string(WeekdayName(d.dayOfWeek)) + " " + MonthName(d.month) + " " + numeric;
    case DateStyle::ShortNames:
      return std::string(WeekdayShortName(d.dayOfWeek)) + " " + MonthShortName(d.month) + " " +
             numeric;
  }
  return numeric;
}

std::string TimeText(ClockSeconds seconds, WithSeconds withSeconds) {
  const DateTimeRecord d = SecondsToDate(seconds);
  char text[32];
  if (withSeconds == WithSeconds::Yes) {
    std::snprintf(text, sizeof text, "%2d:%02d:%02d", d.hour, d.minute, d.second);
  } else {
    std::snprintf(text, sizeof text, "%2d:%02d", d.hour, d.minute);
  }
  return text;
}

}  // namespace korvane
