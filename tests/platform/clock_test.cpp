#include <gtest/gtest.h>

#include "platform/clock.hpp"
#include "platform/clock_seconds.hpp"
#include "platform/date_text.hpp"

namespace korvane {
namespace {

DateTimeRecord Date(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  DateTimeRecord r;
  r.year = static_cast<std::int16_t>(y);
  r.month = static_cast<std::int16_t>(mo);
  r.day = static_cast<std::int16_t>(d);
  r.hour = static_cast<std::int16_t>(h);
  r.minute = static_cast<std::int16_t>(mi);
  r.second = static_cast<std::int16_t>(s);
  return r;
}

struct DateVector {
  const char* name;
  DateTimeRecord date;
  ClockSeconds seconds;
  int dayOfWeek;
};

TEST(ClockSeconds, KnownDates) {
  const DateVector cases[] = {
      {"epoch", Date(1904, 1, 1), 0, 6},
      {"1 January 1905", Date(1905, 1, 1), 31622400u, 1},
      {"2 January 1905", Date(1905, 1, 2), 31708800u, 2},
      {"leap day 1908", Date(1908, 2, 29), 31622400u + (3 * 365 + 31 + 28) * 86400u, 7},
      {"1 March 2000", Date(2000, 3, 1, 12, 30, 15), 3034758615u, 4},
      {"1 January 2026 noon", Date(2026, 1, 1, 12), 3850113600u, 5},
      {"last second before the wrap", Date(2040, 2, 6, 6, 28, 15), 4294967295u, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DateToSeconds(c.date), c.seconds);
    DateTimeRecord back = SecondsToDate(c.seconds);
    EXPECT_EQ(back.dayOfWeek, c.dayOfWeek);
    back.dayOfWeek = c.date.dayOfWeek;
    EXPECT_EQ(back, c.date);
  }
}

TEST(ClockSeconds, RoundTripEveryDay1905To2039) {
  int previousDow = 0;
  for (ClockSeconds s = DateToSeconds(Date(1905, 1, 1, 13, 7, 9));
       s < DateToSeconds(Date(2039, 12, 31, 23, 59, 59)); s += kSecondsPerDay) {
    const DateTimeRecord d = SecondsToDate(s);
    ASSERT_EQ(DateToSeconds(d), s) << d.year << "-" << d.month << "-" << d.day;
    ASSERT_EQ(d.hour, 13);
    if (previousDow != 0) {
      ASSERT_EQ(d.dayOfWeek, previousDow % 7 + 1);
    }
    previousDow = d.dayOfWeek;
  }
}

TEST(ClockSeconds, AgesAreUnsignedDifferencesAcrossTheWrap) {
  EXPECT_EQ(AgeSeconds(5u, 4294967290u), 11u);
  EXPECT_EQ(AgeSeconds(100u, 40u), 60u);
}

TEST(DateText, StylesAndTheProgramsSpellings) {
  const ClockSeconds thursday = DateToSeconds(Date(2026, 12, 17, 9, 5, 7));
  EXPECT_EQ(DateText(thursday, DateStyle::Numeric), "12/17/2026");
  EXPECT_EQ(DateText(thursday, DateStyle::FullNames), "Thusday Decemember 12/17/2026");
  EXPECT_EQ(DateText(thursday, DateStyle::ShortNames), "Thu Dec 12/17/2026");
  EXPECT_EQ(DateText(DateToSeconds(Date(2027, 2, 1)), DateStyle::FullNames),
            "Monday Feburary 2/1/2027");
  EXPECT_EQ(TimeText(thursday, WithSeconds::Yes), " 9:05:07");
  EXPECT_EQ(TimeText(thursday, WithSeconds::No), " 9:05");
}

TEST(DateText, NamesClampIndicesBelowOne) {
  EXPECT_STREQ(WeekdayName(0), "Sunday");
  EXPECT_STREQ(WeekdayName(-3), "Sunday");
  EXPECT_STREQ(MonthName(0), "January");
  EXPECT_STREQ(MonthShortName(12), "Dec");
}

TEST(ManualClock, DelayIsRecordedNotSlept) {
  ManualClock clock(1000);
  clock.Delay(10);
  clock.Delay(-2);
  EXPECT_EQ(clock.delayedTicks(), 10);
  EXPECT_EQ(clock.CurrentSeconds(), 1000u);
  clock.Advance(61);
  EXPECT_EQ(clock.CurrentTime().minute, 17);
}

}  // namespace
}  // namespace korvane
