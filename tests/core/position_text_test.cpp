// Reading position texts, compressed positions, time stamps, symbols from
// the destination, locators and the comment trailer.
#include <gtest/gtest.h>

#include <string>

#include "core/position_text.hpp"

namespace korvane {
namespace {

// Checks the readers that turn report text into positions, symbols, clock times and trailer
// fields, using tables for the formats with many variants and plain tests for the rest. Positions
// are integers with 360000 units to a degree and 6000 to a minute. They count from 180 west and 90
// north, so the prime meridian is x = 64800000, the equator is y = 32400000, and y grows
// southwards. The time tests share a fixture with a fixed clock, so their results do not depend on
// the day they run.
struct PositionTextCase {
  const char* name;
  std::string latitude;
  std::string longitude;
  bool ok;
  std::int32_t x;
  std::int32_t y;
  int ambiguity;
};

class ReadPositionTextTable : public ::testing::TestWithParam<PositionTextCase> {};

TEST_P(ReadPositionTextTable, Reads) {
  const PositionTextCase& c = GetParam();
  // The longitude text goes first, the reverse of the order in the table; both are strings, so the
  // compiler would not notice a swap.
  const PositionRead r = ReadPositionText(c.longitude, c.latitude);
  EXPECT_EQ(r.ok, c.ok);
  // A text that does not read ends the test here, so the zeros in the failing rows are only
  // fillers.
  if (!c.ok) return;
  EXPECT_EQ(r.x, c.x);
  EXPECT_EQ(r.y, c.y);
  EXPECT_EQ(r.ambiguity, c.ambiguity);
}

// NorthWest traced: 49 degrees 3.50 minutes is 17640000 + 21000 = 17661000, and 32400000 less that
// is 14739000. Blanked digits count as zero, and the ambiguity is the larger of the two texts'
// counts: AmbiguityThree has two blanks in the latitude and three in the longitude. In HighByte
// the literal is split after \xB3 because a hex escape would otherwise take in the 3 that follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadPositionTextTable,
    ::testing::Values(
        PositionTextCase{"NorthWest", "4903.50N", "07201.75W", true, 38869500, 14739000, 0},
        PositionTextCase{"SouthEastLowerCase", "3351.00s", "15112.00e", true,
                         64800000 + 151 * 360000 + 12 * 6000, 32400000 + 33 * 360000 + 51 * 6000, 0},
        // A hundredth of a minute is 60 units exactly: never cut to whole seconds.
        PositionTextCase{"HundredthsOfAMinuteExactly", "0000.99N", "00000.01E", true, 64800000 + 60,
                         32400000 - 5940, 0},
        PositionTextCase{"HundredthsApartStayApartNorth", "4903.51N", "07201.76W", true,
                         64800000 - (72 * 360000 + 1 * 6000 + 76 * 60), 32400000 - (49 * 360000 + 3 * 6000 + 51 * 60),
                         0},
        PositionTextCase{"HundredthsApartStayApartSouth", "4903.49S", "07201.74E", true,
                         64800000 + (72 * 360000 + 1 * 6000 + 74 * 60), 32400000 + (49 * 360000 + 3 * 6000 + 49 * 60),
                         0},
        PositionTextCase{"LastHundredthOfAMinute", "8959.99N", "17959.99W", true, 64800000 - (179 * 360000 + 59 * 6000 + 5940),
                         32400000 - (89 * 360000 + 59 * 6000 + 5940), 0},
        PositionTextCase{"AmbiguityOne", "4903.5 N", "07201.7 W", true, 64800000 - (72 * 360000 + 6000 + 4200),
                         32400000 - (49 * 360000 + 3 * 6000 + 3000), 1},
        PositionTextCase{"AmbiguityThree", "4903.  N", "0720 .  W", true, 64800000 - 72 * 360000,
                         32400000 - (49 * 360000 + 3 * 6000), 3},
        PositionTextCase{"AmbiguityByLetters", "490X.XXN", "072XX.XXW", true, 64800000 - 72 * 360000,
                         32400000 - 49 * 360000, 4},
        // Ambiguity 4 blanks the minutes whole; a blank with digits after it does not read.
        PositionTextCase{"AmbiguityFourBlanksTheMinutes", "49  .  N", "072  .  W", true, 64800000 - 72 * 360000,
                         32400000 - 49 * 360000, 4},
        PositionTextCase{"TensBlankBeforeDigits", "49 3.50N", "07201.75W", false, 0, 0, 0},
        PositionTextCase{"NoDot", "4903,50N", "07201.75W", false, 0, 0, 0},
        PositionTextCase{"Short", "4903.5", "07201.75W", false, 0, 0, 0},
        PositionTextCase{"HighByte", "49\xB3" "3.50N", "07201.75W", false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Either letter case is accepted, but each hemisphere letter must suit its place: 'N' where the
// longitude's letter belongs is refused.
TEST(PositionText, IsPositionTextChecksHemispheresAndTable) {
  EXPECT_TRUE(IsPositionText('N', '/', 'W'));
  EXPECT_TRUE(IsPositionText('s', '\\', 'e'));
  for (char table : {'!', '+', '*', '?', '0', '9', 'A', 'z'}) EXPECT_TRUE(IsPositionText('N', table, 'E')) << table;
  EXPECT_FALSE(IsPositionText('X', '/', 'W'));
  EXPECT_FALSE(IsPositionText('N', '/', 'N'));
  EXPECT_FALSE(IsPositionText('N', '#', 'W'));
  EXPECT_FALSE(IsPositionText('N', '\0', 'W'));
}

TEST(PositionText, SplitAtOffsetZeroAndSeven) {
  DecodedReport r;
  // The offset counts the characters between the leading type character and the latitude. With 0
  // the latitude starts at index 1; with 7, the length of "092345z", it starts at index 8.
  SplitPositionText("!4903.50N/07201.75W-Test", 0, r);
  EXPECT_EQ(r.latitudeText, "4903.50N");
  EXPECT_EQ(r.symbolTable, '/');
  EXPECT_EQ(r.longitudeText, "07201.75W");
  EXPECT_EQ(r.symbolCode, '-');
  EXPECT_EQ(r.comment, "Test");
  DecodedReport t;
  // The literal is broken after \xAF and \xBE because the digits that follow would be read as part
  // of the escape. Clearing bit 7 turns 0xAF into 0x2F, '/', and 0xBE into 0x3E, '>'.
  SplitPositionText("@092345z4903.50N\xAF" "07201.75W\xBE" "088/036", 7, t);
  EXPECT_EQ(t.symbolTable, '/');  // bit 7 cleared
  EXPECT_EQ(t.symbolCode, '>');
  EXPECT_EQ(t.comment, "088/036");
  DecodedReport s;
  SplitPositionText("!4903.50N/07201.75W", 0, s);  // no symbol code, no comment
  EXPECT_EQ(s.symbolCode, 0);
  EXPECT_TRUE(s.comment.empty());
}

TEST(PositionText, ShortCompressedForm) {
  EXPECT_EQ(ReadShortCompressed("5L!!<*e"), (InternalPoint{129175735, 50219956}));
  // '!' is the lowest digit, and seven of them land 22 units short of 129600000 (360 degrees) in x
  // and 44 short of 64800000 (180 degrees) in y. Higher digits lower the values, as the line above
  // shows.
  EXPECT_EQ(ReadShortCompressed("!!!!!!!"), (InternalPoint{129599978, 64799956}));
  // Fewer than seven characters read as zeros, never past the text.
  const InternalPoint p = ReadShortCompressed("5L");
  EXPECT_GT(p.x, 0);
}

struct SymbolCase {
  const char* name;
  std::string suffix;
  bool set;
  char table;
  char code;
};

class SymbolFromDestinationTable : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(SymbolFromDestinationTable, Derives) {
  const SymbolCase& c = GetParam();
  char table = 0, code = 0;
  EXPECT_EQ(SymbolFromDestination(c.suffix, table, code), c.set);
  // When no symbol is derived, the contents of table and code are not checked.
  if (!c.set) return;
  EXPECT_EQ(table, c.table);
  EXPECT_EQ(code, c.code);
}

// The first letter picks the table and how the second character is shifted. In these rows B and O
// subtract 33, D and H add 8, J and Q add 74, L and S add 32, M and N subtract 24, while A and P
// take it unchanged. HA thus gives 'A' + 8 = 'I'. C reads two digits and adds 32, so C12 is 44,
// the comma.
INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolFromDestinationTable,
    ::testing::Values(SymbolCase{"C12", "C12", true, '/', ','}, SymbolCase{"BB", "BBx", true, '/', '!'},
                      SymbolCase{"A", "A>", true, '\\', '>'}, SymbolCase{"D", "DA", true, '\\', 'I'},
                      SymbolCase{"H", "HA", true, '/', 'I'}, SymbolCase{"J", "J!", true, '/', 'k'},
                      SymbolCase{"L", "LK", true, '/', 'k'}, SymbolCase{"M", "MY", true, '/', 'A'},
                      SymbolCase{"N", "NY", true, '\\', 'A'}, SymbolCase{"O", "OB", true, '\\', '!'},
                      SymbolCase{"P", "PZ", true, '/', 'Z'}, SymbolCase{"Q", "Q!", true, '\\', 'k'},
                      SymbolCase{"S", "SK", true, '\\', 'k'}, SymbolCase{"OtherLetter", "XA", false, 0, 0},
                      SymbolCase{"TooShort", "C", false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PositionText, LocatorsReadAsTheCentreOfWhatTheyName) {
  InternalPoint p;
  // E and M give 100 west and 30 north, the digits 2 and 9 add 4 and 9 degrees, and half a square
  // of 2 by 1 degrees leads to the centre at 39.5, -95.
  ASSERT_TRUE(LocatorToPosition("EM29", p));
  EXPECT_EQ(p, PointFromDegrees(39.5, -95.0));
  ASSERT_TRUE(LocatorToPosition("[em29]", p));
  EXPECT_EQ(p, PointFromDegrees(39.5, -95.0));
  ASSERT_TRUE(LocatorToPosition("JO", p));
  EXPECT_EQ(p, PointFromDegrees(55.0, 10.0));
  // A closing bracket alone is tolerated. Q and E add 16 steps of 5 minutes east and 4 steps of
  // 2.5 minutes north, then half a step each way.
  ASSERT_TRUE(LocatorToPosition("EM29QE]", p));
  EXPECT_EQ(p, PointFromDegrees(39.0 + 4 * 2.5 / 60 + 1.25 / 60, -96.0 + 16 * 5.0 / 60 + 2.5 / 60));
  // Field letters end at R, so S names no field.
  EXPECT_FALSE(LocatorToPosition("SM29", p));
  EXPECT_FALSE(LocatorToPosition("[", p));
  EXPECT_FALSE(LocatorToPosition("", p));
}

// The clock: Friday 18 December 2026, 15:00 local, five hours behind UTC.
class TimeStamps : public ::testing::Test {
 protected:
  // Expected times go through DateToSeconds, so the tests compare calendar dates and need no raw
  // second counts.
  static ClockSeconds At(int year, int month, int day, int hour, int minute, int second = 0) {
    DateTimeRecord d;
    d.year = static_cast<std::int16_t>(year);
    d.month = static_cast<std::int16_t>(month);
    d.day = static_cast<std::int16_t>(day);
    d.hour = static_cast<std::int16_t>(hour);
    d.minute = static_cast<std::int16_t>(minute);
    d.second = static_cast<std::int16_t>(second);
    return DateToSeconds(d);
  }
  const ClockSeconds now = At(2026, 12, 18, 15, 0);
  // Hours added to UTC to get local time: 23:45 UTC becomes 18:45.
  static constexpr std::int32_t kOffset = -5;
};

// The six digits are day, hour and minute, so 092345 is the 9th at 23:45.
TEST_F(TimeStamps, DayHourMinuteTakesTodaysYearAndMonth) {
  const TimeStamp local = ReadTimeStamp("092345", StampZone::Local, now, kOffset);
  EXPECT_EQ(local.minuteOfDay, 23 * 60 + 45);
  EXPECT_EQ(local.reportTime, At(2026, 12, 9, 23, 45));
}

TEST_F(TimeStamps, UtcStampsMoveToLocalTime) {
  const TimeStamp z = ReadTimeStamp("092345", StampZone::Utc, now, kOffset);
  // The minute of day stays as written, in UTC; only reportTime is moved to local time.
  EXPECT_EQ(z.minuteOfDay, 23 * 60 + 45);
  EXPECT_EQ(z.reportTime, At(2026, 12, 9, 18, 45));
}

TEST_F(TimeStamps, ADayAfterTodayBelongsToThePreviousMonth) {
  // Day 25 is later than the 18th, so the stamp cannot be from this month and falls in November.
  // In January the same step also goes back a year.
  EXPECT_EQ(ReadTimeStamp("250100", StampZone::Local, now, 0).reportTime, At(2026, 11, 25, 1, 0));
  const ClockSeconds january = At(2027, 1, 5, 12, 0);
  EXPECT_EQ(ReadTimeStamp("281200", StampZone::Local, january, 0).reportTime, At(2026, 12, 28, 12, 0));
  // 31 November does not exist: no time, but the minute of day is read.
  const TimeStamp bad = ReadTimeStamp("311200", StampZone::Local, now, 0);
  EXPECT_EQ(bad.reportTime, 0u);
  EXPECT_EQ(bad.minuteOfDay, 12 * 60);
}

TEST_F(TimeStamps, UtcDateDecidesTheMonthNearMidnight) {
  // 21:00 local on 31 December is 02:00 on 1 January UTC (offset -5): a "z"
  // stamp of day 31 is yesterday in UTC terms, so still December.
  const ClockSeconds newYearsEve = At(2026, 12, 31, 21, 0);
  // Day 31 is later than the UTC day, 1, so the month steps back to December 2026; 23:30 UTC less
  // five hours is 18:30 on the same day.
  EXPECT_EQ(ReadTimeStamp("312330", StampZone::Utc, newYearsEve, kOffset).reportTime,
            At(2026, 12, 31, 18, 30));
}

TEST_F(TimeStamps, InvalidStampsGiveNoTime) {
  // In turn: too short, a letter among the digits, day 99, day 0, hour 24 with minute 60, and hour
  // 30. A time of 0 stands for no time.
  for (const char* text : {"0923", "09x345", "992345", "002345", "092460", "093000"}) {
    EXPECT_EQ(ReadTimeStamp(text, StampZone::Utc, now, kOffset).reportTime, 0u) << text;
  }
}

TEST_F(TimeStamps, HourMinuteSecondStampIsTodayInUtc) {
  DateTimeRecord fields;
  // 19:45:17 UTC less five hours is 14:45:17 local. The fields receive the time as written, so the
  // hour stays 19.
  EXPECT_EQ(ReadHmsStamp("194517", now, kOffset, fields), At(2026, 12, 18, 14, 45, 17));
  EXPECT_EQ(fields.hour, 19);
  EXPECT_EQ(fields.minute, 45);
  EXPECT_EQ(fields.second, 17);
  EXPECT_EQ(ReadHmsStamp("246000", now, kOffset, fields), 0u);
}

struct TrailerCase {
  const char* name;
  std::string comment;
  int platform;
  int version;
  std::string state, county, city;
};

class CommentTrailerTable : public ::testing::TestWithParam<TrailerCase> {};

TEST_P(CommentTrailerTable, ReadsWhatIsThere) {
  const TrailerCase& c = GetParam();
  const CommentTrailer t = ReadCommentTrailer(c.comment);
  EXPECT_EQ(t.platformCode, c.platform);
  EXPECT_EQ(t.version, c.version);
  EXPECT_EQ(std::string(t.state), c.state);
  EXPECT_EQ(std::string(t.county), c.county);
  EXPECT_EQ(std::string(t.city), c.city);
}

// The trailer sits at the end of the comment: a state of two letters, a county of three and a city
// of eight, then a decimal version between dashes and a hexadecimal platform in angle brackets.
// 0A3 is 10 * 16 + 3 = 163, and A3 reads the same. Leading parts may be missing, and the version
// also reads without a platform. Whatever is absent or malformed stays 0 or empty, so <0G3> gives
// no partial number.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommentTrailerTable,
    ::testing::Values(
        TrailerCase{"Full", "Hello-CALAXLOSANGEL-227-<0A3>", 163, 227, "CA", "LAX", "LOSANGEL"},
        TrailerCase{"FullExactLength", "-CALAXLOSANGEL-227-<0A3>", 163, 227, "CA", "LAX", "LOSANGEL"},
        TrailerCase{"StateAndCounty", "-CALAX-227-<0A3>", 163, 227, "CA", "LAX", ""},
        TrailerCase{"VersionAndPlatform", "-227-<0A3>", 163, 227, "", "", ""},
        TrailerCase{"PlatformOnly", "<0A3>", 163, 0, "", "", ""},
        TrailerCase{"PlatformMasked", "x<FFF>", 4095, 0, "", "", ""},
        TrailerCase{"TwoDigitPlatform", "-227-<A3>", 163, 227, "", "", ""},
        TrailerCase{"TwoDigitPlatformShort", "<A3>", 163, 0, "", "", ""},
        TrailerCase{"VersionOnly", "text-227-", 0, 227, "", "", ""},
        TrailerCase{"OneCharacter", "x", 0, 0, "", "", ""},
        TrailerCase{"Empty", "", 0, 0, "", "", ""},
        TrailerCase{"NotHex", "<0G3>", 0, 0, "", "", ""},
        TrailerCase{"JustBrackets", "<>", 0, 0, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvane
