// The own line through the real line intake: the own station becomes
// record 0, with the own position when one is set and without one when not.
#include <gtest/gtest.h>

#include "core/line_intake.hpp"
#include "core/port_code.hpp"
#include "core/station_table.hpp"
#include "support/core_fakes.hpp"
#include "tx/own_line.hpp"

namespace korvane {
namespace {

constexpr std::int32_t kLatitude = 32'400'000 - (49 * 360'000 + 3 * 6'000 + 30 * 100);
constexpr std::int32_t kLongitude = 64'800'000 - (72 * 360'000 + 1 * 6'000 + 45 * 100);

OwnReportValues Values(OwnPosition position, std::int16_t masterMode = 0) {
  OwnReportValues v;
  v.callSign = "N0CALL";
  v.position = position;
  v.latitude = kLatitude;
  v.longitude = kLongitude;
  v.symbolCode = 'Z';
  v.phgDigits = {'0', '0', '0', '0'};
  v.positComment = "Korvane 2.2.7";
  v.masterMode = masterMode;
  v.systemTypeCode = 0x730;
  return v;
}

TEST(OwnLineIntake, OwnStationIsRecordZero) {
  struct Row {
    const char* name;
    OwnReportValues values;
    bool positioned;
    char symbolCode;
    std::int32_t tolerance;  // internal units on each axis
  };
  const Row rows[] = {
      {"position set", Values(OwnPosition::Set), true, 'Z', 0},
      // The locator destination is what the intake reads: the centre of the
      // own subsquare (5 by 2.5 minutes) with the grid symbol.
      {"space mode", Values(OwnPosition::Set, kSpaceMasterMode), true, 'G', 15'000},
      {"position unset", Values(OwnPosition::Unset), false, 0, 0},
  };
  for (const Row& r : rows) {
    fakes::ReceptionRig rig;
    // A station heard earlier is not in the way once the table is cleared.
    ProcessMonitoredLine(rig.context, "W1AW>APRS:!4140.00N/07243.00W-", FromPort::TncPort, '2');
    ClearStations(rig.context, OwnLine(r.values));
    ASSERT_EQ(FindStation(rig.state.stations, "N0CALL"), 0) << r.name;
    EXPECT_EQ(FindStation(rig.state.stations, "W1AW"), -1) << r.name;
    const Station& own = rig.state.stations[0];
    EXPECT_EQ(own.portCode, port_code::kProgram) << r.name;
    EXPECT_EQ(own.hasPosition(), r.positioned) << r.name;
    if (r.positioned) {
      EXPECT_NEAR(own.latitude, kLatitude, r.tolerance) << r.name;
      EXPECT_NEAR(own.longitude, kLongitude, r.tolerance) << r.name;
      EXPECT_EQ(own.symbolCode, r.symbolCode) << r.name;
    }
  }
}

}  // namespace
}  // namespace korvane
