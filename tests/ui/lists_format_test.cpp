// The station lists' texts: positions, grid squares, UTM, times, save lines.
#include <gtest/gtest.h>

#include "core/coordinates.hpp"
#include "ui/lists/station_list_format.hpp"

namespace korvane {
namespace {

TEST(StationListFormat, PositionTexts) {
  // 45 31.20 N, 122 40.80 W.
  const std::int32_t y = YFromDms(45, 31, 12, 0, 'N');
  const std::int32_t x = XFromDms(122, 40, 48, 0, 'W');
  EXPECT_EQ(SaveLatitudeText(y), "4531.20N");
  EXPECT_EQ(SaveLongitudeText(x), "12240.80W");
  EXPECT_EQ(ShownLatitudeText(y), "45 31.20N");
  EXPECT_EQ(ShownLongitudeText(x), "122 40.80W");
  EXPECT_EQ(SaveLatitudeText(YFromDms(33, 0, 59, 0, 'S')), "3300.99S") << "59 seconds read back as 59";
  EXPECT_EQ(SaveLongitudeText(XFromDms(0, 0, 1, 0, 'E')), "00000.02E") << "1 second reads back as 1";
  EXPECT_EQ(ListGridSquareText(x, y), "CN85pm");
  const std::string utm = ListUtmText(x, y);
  ASSERT_EQ(utm.substr(0, 4), "10T ") << utm;
  const long east = std::stol(utm.substr(4, 6));
  const long north = std::stol(utm.substr(11));
  EXPECT_NEAR(east, 525500, 2000) << utm;
  EXPECT_NEAR(north, 5041000, 3000) << utm;
}

TEST(StationListFormat, DistanceTimesAndNames) {
  EXPECT_EQ(ShownDistance(100, MetricUnits::Yes), 160);
  EXPECT_EQ(ShownDistance(100, MetricUnits::No), 100);
  EXPECT_EQ(ListTimeText(0), "");
  EXPECT_EQ(ListDayTimeText(0), "");
  DateTimeRecord d;
  d.year = 2026;
  d.month = 12;
  d.day = 8;
  d.hour = 7;
  d.minute = 5;
  EXPECT_EQ(ListTimeText(DateToSeconds(d)), "07:05");
  EXPECT_EQ(ListDayTimeText(DateToSeconds(d)), "08/07:05");
  EXPECT_STREQ(TrackColourName(8), "md Purple");
  EXPECT_STREQ(TrackColourName(14), "Br Yellow");
  EXPECT_STREQ(TrackColourName(0), "None");
  EXPECT_STREQ(TrackColourName(16), "None");
  EXPECT_EQ(PendingCountCharacter(0), ' ');
  EXPECT_EQ(PendingCountCharacter(7), '7');
  EXPECT_EQ(PendingCountCharacter(10), '+');
}

TEST(StationListFormat, SaveLines) {
  Station s;
  s.callsign = "K1ABC-9";
  s.latitude = YFromDms(45, 31, 12, 0, 'N');
  s.longitude = XFromDms(122, 40, 48, 0, 'W');
  s.symbolTable = '/';
  s.symbolCode = '>';
  s.badgeCode = badge::kMac;
  EXPECT_EQ(StationSaveLine(s), "K1ABC-9>KVNDM:!4531.20N/12240.80W>");
  s.badgeCode = badge::kXWindows;
  s.symbolTable = '*';
  EXPECT_EQ(StationSaveLine(s), "K1ABC-9>KVNDX:!4531.20N/12240.80W>") << "an odd table character is written as /";
  s.badgeCode = badge::kNone;
  s.symbolTable = 'S';
  EXPECT_EQ(StationSaveLine(s), "K1ABC-9>APRS:!4531.20NS12240.80W>");
  s.latitude = 0;
  s.longitude = 0;
  s.statusText = "parked";
  EXPECT_EQ(StationSaveLine(s), "K1ABC-9>APRS:>parked") << "no position, no position line";
}

}  // namespace
}  // namespace korvane
