#include "core/alert_expiry_default.hpp"

#include <gtest/gtest.h>

#include "support/local_time.hpp"

namespace korvane {
namespace {

DateTimeRecord Date(int year, int month, int day, int hour, int minute, int second = 0) {
  return testing::LocalDate(year, month, day, hour, minute, second);
}

TEST(AlertExpiryDefault, TwoHoursAheadWithTheMinuteRounded) {
  struct Row {
    const char* name;
    DateTimeRecord now;
    DateTimeRecord offered;
  };
  const Row rows[] = {
      {"on the hour", Date(2026, 10, 9, 10, 0, 0), Date(2026, 10, 9, 12, 10)},
      {"minute 1 rounds to 15", Date(2026, 10, 9, 10, 1, 30), Date(2026, 10, 9, 12, 15)},
      {"minute 30 rounds to 40", Date(2026, 10, 9, 10, 30), Date(2026, 10, 9, 12, 40)},
      {"minute 45 reaches the next hour", Date(2026, 10, 9, 10, 46), Date(2026, 10, 9, 13, 0)},
      {"minute 59 carries into the hour, never 70", Date(2026, 10, 9, 10, 59, 59), Date(2026, 10, 9, 13, 10)},
      {"hour 22 reaches midnight, never hour 24", Date(2026, 10, 9, 22, 20), Date(2026, 10, 10, 0, 30)},
      {"23:50 gives 02:00 of the next day, never 25:60", Date(2026, 10, 9, 23, 50), Date(2026, 10, 10, 2, 0)},
      {"end of the month", Date(2026, 9, 30, 23, 5), Date(2026, 10, 1, 1, 15)},
      {"end of February in a leap year", Date(2028, 2, 29, 22, 55), Date(2028, 3, 1, 1, 5)},
      {"end of the year", Date(2026, 12, 31, 23, 59), Date(2027, 1, 1, 2, 10)},
  };
  for (const Row& r : rows) {
    const DateTimeRecord offered = SecondsToDate(AlertExpiryDefault(DateToSeconds(r.now)));
    EXPECT_EQ(offered.year, r.offered.year) << r.name;
    EXPECT_EQ(offered.month, r.offered.month) << r.name;
    EXPECT_EQ(offered.day, r.offered.day) << r.name;
    EXPECT_EQ(offered.hour, r.offered.hour) << r.name;
    EXPECT_EQ(offered.minute, r.offered.minute) << r.name;
    EXPECT_EQ(offered.second, 0) << r.name;
  }
}

TEST(AlertExpiryDefault, AlwaysAValidTimeAheadOfNow) {
  // Every minute of the last day of a year.
  const ClockSeconds start = DateToSeconds(Date(2026, 12, 31, 0, 0));
  for (ClockSeconds now = start; now < start + kSecondsPerDay; now += 60) {
    const ClockSeconds offered = AlertExpiryDefault(now);
    const DateTimeRecord d = SecondsToDate(offered);
    EXPECT_LE(d.hour, 23) << now;
    EXPECT_EQ(d.minute % 5, 0) << now;
    EXPECT_GE(offered - now, 2u * 3600u + 10u * 60u - 59u) << now;
    EXPECT_LE(offered - now, 2u * 3600u + 14u * 60u) << now;
  }
}

}  // namespace
}  // namespace korvane
