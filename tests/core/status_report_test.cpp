/*
 * Feeds complete packets from N0CALL through ProcessMonitoredLine and checks what the station
 * record holds afterwards: its texts, a position taken from a locator, shelter values and
 * telemetry. The fixture tests keep one rig for their whole length, so later packets build on what
 * earlier ones left behind, while the locator test starts each row with a new rig. Arrival times
 * come from the rig's clock, which has to be set before the packet is processed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "core/coordinates.hpp"
#include "core/line_intake.hpp"
#include "core/shelter_report.hpp"
#include "core/telemetry.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

class StationTexts : public ::testing::Test {
 protected:
  // Returns a reference into the rig's own station list, so callers can also write through it. A
  // missing station is reported as a non-fatal failure, and index 0 is then used so that -1 is
  // never an index.
  Station& Heard(std::string_view line) {
    ProcessMonitoredLine(rig.context, line, FromPort::TncPort, 'V');
    const int i = FindStation(rig.state.stations, "N0CALL");
    EXPECT_GE(i, 0);
    return rig.state.stations[i < 0 ? 0 : i];
  }
  fakes::ReceptionRig rig;
};

TEST_F(StationTexts, StatusAndCapabilitiesKeepTheirDataTypeAndAreCut) {
  struct Case {
    const char* name;
    std::string field;
    std::string status;
    std::string capabilities;
  };
  const std::string longText(200, 'x');
  // The rows run in order on one station. Each data type fills its own text, so the capabilities
  // row still expects the status from the row before it.
  const Case cases[] = {
      {"status", ">Net tonight 2000z", ">Net tonight 2000z", ""},
      {"capabilities", "<IGATE,MSG_CNT=30", ">Net tonight 2000z", "<IGATE,MSG_CNT=30"},
      {"long status cut at 127", ">" + longText, (">" + longText).substr(0, 127), "<IGATE,MSG_CNT=30"},
      {"long capabilities cut at 127", "<" + longText, (">" + longText).substr(0, 127),
       ("<" + longText).substr(0, 127)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Station& s = Heard("N0CALL>APRS:" + c.field);
    EXPECT_EQ(s.statusText, c.status);
    EXPECT_EQ(s.capabilitiesText, c.capabilities);
  }
}

// A status that begins with a Maidenhead locator of four or six characters
// and a symbol places the station at the locator's centre with that symbol;
// the text after it is the status.
TEST(StatusLocator, PlacesTheStationAndKeepsTheText) {
  struct Case {
    const char* name;
    const char* field;
    bool placed;
    double lat, lon;
    char table, code;
    const char* status;
  };
  // The centre of IO91SX: longitude -180 + 8 x 20 + 9 x 2 + 18 x 5/60 + 2.5/60 = -0.458333, and
  // latitude -90 + 14 x 10 + 1 + 23 x 2.5/60 + 1.25/60 = 51.979167.
  const Case cases[] = {
      {"six characters and a text", ">IO91SX/- My house", true, 51.979167, -0.458333, '/', '-', ">My house"},
      {"six characters, lower-case subsquare", ">IO91sx/- My house", true, 51.979167, -0.458333, '/', '-',
       ">My house"},
      {"four characters, no text", ">IO91/G", true, 51.5, -1.0, '/', 'G', ">"},
      {"four characters, an overlay", ">FN20\\& net", true, 40.5, -75.0, '\\', '&', ">net"},
      {"text right after the symbol is no locator", ">IO91SX/-house", false, 0, 0, 0, 0, ">IO91SX/-house"},
      {"field letters beyond R", ">ZZ91SX/- x", false, 0, 0, 0, 0, ">ZZ91SX/- x"},
      {"an ordinary status", ">Net tonight", false, 0, 0, 0, 0, ">Net tonight"},
      {"a word in capitals", ">HELLO there", false, 0, 0, 0, 0, ">HELLO there"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakes::ReceptionRig rig;
    ProcessMonitoredLine(rig.context, std::string("N0CALL>APRS:") + c.field, FromPort::TncPort, 'V');
    const Station& s = rig.state.stations[0];
    EXPECT_EQ(s.statusText, c.status);
    if (c.placed) {
      // Two units of slack absorb the rounding of the six-decimal degrees in the table.
      EXPECT_NEAR(s.latitude, YFromLatitude(c.lat), 2);
      EXPECT_NEAR(s.longitude, XFromLongitude(c.lon), 2);
      EXPECT_EQ(s.symbolTable, c.table);
      EXPECT_EQ(s.symbolCode, c.code);
    } else {
      EXPECT_EQ(s.longitude, 0);
    }
  }
}

TEST_F(StationTexts, ShelterReportIsStoredWithItsTime) {
  // This time is above 2147483647, so a signed 32-bit field could not hold it.
  rig.clock.Set(3'900'000'123u);
  const Station& s = Heard("N0CALL>APRS:+SHELTER 01230045A0  1F  02  03  04  05  06");
  // The first two values are decimal and the rest hexadecimal. The text's 04 and 05 come back as 5
  // and 4, so that pair is swapped in the stored order.
  EXPECT_EQ(ReadShelterData(s.buffers.shelterData), (ShelterValues{123, 45, 0xA0, 0x1F, 2, 3, 5, 4, 6}));
  EXPECT_EQ(s.shelterTime, 3'900'000'123u);
  // A field longer than 127 characters is read only up to 127.
  std::string longField = "+SHELTER 0123004500" + std::string(120, ' ') + "FF";
  const Station& again = Heard("N0CALL>APRS:" + longField);
  EXPECT_EQ(ReadShelterData(again.buffers.shelterData)[0], 123);
}

TEST_F(StationTexts, TelemetryRecordsTakeTheirArrivalTime) {
  // The station carries the report time of its last time-stamped position ...
  Heard("N0CALL>APRS:@092345z4903.50N/07201.75W>/A=001234").reportTime = 3'899'000'000u;
  const ClockSeconds reportTime = 3'899'000'000u;
  rig.clock.Set(3'900'100'000u);
  const Station& s = Heard("N0CALL>APRS:T#005,199,000,255,073,123,01101001");
  EXPECT_EQ(s.badgeCode, badge::kTelemetry);
  // Records from 256 on are the current half, so sequence 5 is found at 261.
  const TelemetryRecord r = ReadTelemetryRecord(s.buffers.telemetry, 256 + 5);
  // ... but the telemetry record is stamped when it arrived.
  EXPECT_EQ(r.time, 3'900'100'000u);
  EXPECT_NE(r.time, reportTime);
  // A T# packet carries no altitude; 1234 is from the /A=001234 of the earlier position.
  EXPECT_EQ(r.altitude, 1234);
  EXPECT_EQ(r.sequence, 5);
  EXPECT_EQ(r.analog, (std::array<std::int16_t, 5>{199, 0, 255, 73, 123}));

  // Drops the notices of the earlier packets, so the TELM count below covers only the next two.
  rig.effects.Forget();
  Heard("N0CALL>APRS:T#000,001,002,003,004,005,00000000");
  const Station& after = Heard("N0CALL>APRS:>x");
  EXPECT_EQ(ReadTelemetryRecord(after.buffers.telemetry, 5).analog[0], 199) << "moved to the previous half";
  EXPECT_EQ(ReadTelemetryRecord(after.buffers.telemetry, 256 + 5), TelemetryRecord{});
  const auto notices = rig.effects.ListNoticeTexts();
  EXPECT_EQ(std::count(notices.begin(), notices.end(), "TELM"), 2);
}

}  // namespace
}  // namespace korvane
