#include "tx/report_time.hpp"

#include <gtest/gtest.h>

#include "support/local_time.hpp"

namespace korvane {
namespace {

ClockSeconds Local(int year, int month, int day, int hour, int minute, int second = 0) {
  return testing::LocalSeconds(year, month, day, hour, minute, second);
}

TEST(ReportTime, StampsInUniversalTime) {
  struct Row {
    const char* name;
    ReportTime time;
    const char* day;
    const char* month;
  };
  const Row rows[] = {
      {"no offset", {Local(2026, 10, 9, 5, 56, 59), 0}, "090556z", "10090556"},
      {"behind UTC: universal is later", {Local(2026, 10, 9, 0, 56), -5}, "090556z", "10090556"},
      {"ahead of UTC: universal is earlier", {Local(2026, 10, 9, 10, 56), 5}, "090556z", "10090556"},
      {"into the next day", {Local(2026, 10, 8, 21, 30), -5}, "090230z", "10090230"},
      {"back into the previous month", {Local(2026, 10, 1, 0, 15), 2}, "302215z", "09302215"},
      {"into the next year", {Local(2026, 12, 31, 23, 59), -1}, "010059z", "01010059"},
      {"leap day", {Local(2028, 2, 29, 12, 0), 0}, "291200z", "02291200"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(DayTimeStamp(r.time), r.day) << r.name;
    EXPECT_EQ(MonthTimeStamp(r.time), r.month) << r.name;
  }
}

TEST(ReportTime, UniversalSeconds) {
  const ClockSeconds t = Local(2026, 10, 9, 0, 0);
  EXPECT_EQ(UniversalSeconds({t, 0}), t);
  EXPECT_EQ(UniversalSeconds({t, -5}), t + 5 * 3600);
  EXPECT_EQ(UniversalSeconds({t, 10}), t - 10 * 3600);
}

}  // namespace
}  // namespace korvane
