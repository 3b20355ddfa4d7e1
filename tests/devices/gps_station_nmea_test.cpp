// NMEA sentences in other stations' packets: what they fill in the report,
// the fix code, and the clock time of the position.
#include <gtest/gtest.h>

#include "devices/gps/station_nmea.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {
namespace {

const InternalPoint kMunich{XFromDms(11, 31, 0, 0, 'E'), YFromDms(48, 7, 2, 28, 'N')};

TEST(StationNmea, FillsTheReportAndGivesTheFixCode) {
  const ClockSeconds now = DateToSeconds({2026, 3, 14, 14, 0, 0});
  const PositionTimeBase base{now, 2};  // universal time 12:00
  struct Case {
    const char* name;
    const char* sentence;
    int fix;
    bool position;
  };
  const Case cases[] = {
      {"GGA with a GPS fix", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", 1, true},
      {"GGA differential, no checksum", "$GPGGA,123519,4807.038,N,01131.000,E,2,08,0.9,545.4,M,46.9,M,,", 2, true},
      {"GGA without a fix", "$GPGGA,123519,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,", 0, false},
      {"RMC carries no fix code", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A", -1, true},
      {"a wrong checksum", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B", -1, false},
      {"not NMEA at all", "$ULTW0031003702CE0069----000086A00001----011901CC00000005", -1, false},
  };
  for (const Case& c : cases) {
    DecodedReport report;
    EXPECT_EQ(ReadNmeaForStation(c.sentence, report, base), c.fix) << c.name;
    EXPECT_EQ(report.longitude, c.position ? kMunich.x : 0) << c.name;
    EXPECT_EQ(report.latitude, c.position ? kMunich.y : 0) << c.name;
    if (c.position) {
      EXPECT_EQ(report.time, DateToSeconds({2026, 3, 14, 14, 35, 19})) << c.name << ": 12:35:19 UTC in local time";
    }
  }
  DecodedReport rmc;
  ReadNmeaForStation("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A", rmc, base);
  EXPECT_EQ(rmc.course, 84);
  EXPECT_EQ(rmc.speed, 25) << "miles per hour";
  DecodedReport gga;
  ReadNmeaForStation("$GPGGA,123519,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,", gga, base);
  EXPECT_EQ(gga.altitude, 1788) << "a GGA without a fix keeps its altitude";
  EXPECT_EQ(gga.time, 0u) << "and drops its time";
}

TEST(StationNmea, PositionTimeNearMidnight) {
  // Heard at 00:00:30 UTC (local = UTC): a fix of 23:59:50 was yesterday's.
  const ClockSeconds justAfter = DateToSeconds({2026, 3, 15, 0, 0, 30});
  EXPECT_EQ(PositionClockSeconds(23 * 3600 + 59 * 60 + 50, {justAfter, 0}), DateToSeconds({2026, 3, 14, 23, 59, 50}));
  // Heard at 23:59:50 UTC: a fix of 00:00:05 is tomorrow's (a fast clock).
  const ClockSeconds justBefore = DateToSeconds({2026, 3, 14, 23, 59, 50});
  EXPECT_EQ(PositionClockSeconds(5, {justBefore, 0}), DateToSeconds({2026, 3, 15, 0, 0, 5}));
  // Local time 5 hours behind: 01:00 local is 06:00 UTC.
  const ClockSeconds local = DateToSeconds({2026, 3, 15, 1, 0, 0});
  EXPECT_EQ(PositionClockSeconds(6 * 3600 - 60, {local, -5}), DateToSeconds({2026, 3, 15, 0, 59, 0}));
}

}  // namespace
}  // namespace korvane
