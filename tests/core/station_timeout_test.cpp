/*
 * Runs the time-out directly on a small table, passing time, limit in hours and own callsign as
 * arguments, and checks both the records and the returned number of deletions.
 */
#include <gtest/gtest.h>

#include "core/station_table.hpp"

namespace korvane {
namespace {

TEST(StationTimeOutTest, OldStationsGoButTheOwnStationStays) {
  StationTable table(64);
  const ClockSeconds now = 4'000'000'000u;
  const char* calls[] = {"N0CALL", "OLD-1", "FRESH-2", "NEVER-3", "N0CALL-9"};
  for (const char* c : calls) {
    const int i = table.Claim(c);
    ASSERT_GE(i, 0);
    table[i].status = StationStatus::InUse;
  }
  table[0].lastHeard = now - 10 * 3600;  // own station: not heard on the air for ten hours
  // One second past three hours, so it goes; FRESH-2 at exactly 10800 seconds stays. With N0CALL-9
  // the count is two, and a limit of zero deletes nothing.
  table[1].lastHeard = now - 3 * 3600 - 1;
  table[1].buffers.textBuffer.assign(100, 'x');
  table[2].lastHeard = now - 3 * 3600;
  table[3].lastHeard = 0;
  table[4].lastHeard = now - 10 * 3600;

  EXPECT_EQ(TimeOutStations(table, now, 0, "N0CALL"), 0);
  EXPECT_EQ(TimeOutStations(table, now, 3, "N0CALL"), 2);
  EXPECT_TRUE(table[0].inUse());
  EXPECT_EQ(table[1].status, StationStatus::Deleted);
  EXPECT_TRUE(table[1].buffers.textBuffer.empty());
  EXPECT_TRUE(table[2].inUse());
  EXPECT_TRUE(table[3].inUse());
  EXPECT_EQ(table[4].status, StationStatus::Deleted);  // another SSID is not the own station
}

}  // namespace
}  // namespace korvane
