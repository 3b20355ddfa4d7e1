// One write path into the station record: each decoder fills its report
// and leaves the station and the effects alone; the station update then
// stores what the report holds, in its stated order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/decoder_handoffs.hpp"
#include "core/line_intake.hpp"
#include "core/position_decoders.hpp"
#include "core/station_update.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

// The record fields the decoders used to write themselves.
struct RecordSnapshot {
  std::int32_t longitude, latitude, altitude;
  std::int16_t course, speed, micEStatus, dfBearing;
  char symbolTable, symbolCode, trackFlag;
  std::int8_t badgeCode;
  std::uint16_t ambiguity, telemetrySlot;
  std::uint32_t undecodable;
  std::string statusText, capabilitiesText, positionText, weatherStationType;
  std::vector<std::uint8_t> telemetry, shelter;
  std::int16_t temperature;
  ClockSeconds dfTime, shelterTime;
  bool operator==(const RecordSnapshot&) const = default;
};

RecordSnapshot Snapshot(const Station& s) {
  return {s.longitude,     s.latitude,     s.altitude,   s.course,
          s.speed,         s.micEStatus,   s.dfBearing,  s.symbolTable,
          s.symbolCode,    s.trackFlag,    s.badgeCode,  s.ambiguity,
          s.telemetrySlot, s.undecodableCount, s.statusText.str(), s.capabilitiesText.str(),
          s.positionText.str(), s.weatherStationType.str(), s.buffers.telemetry, s.buffers.shelterData,
          s.temperature,   s.dfTime,       s.shelterTime};
}

struct DecoderCase {
  const char* name;
  std::string line;  // source N0CALL
  void (*decoder)(PacketContext&);
};

void PrintTo(const DecoderCase& c, std::ostream* os) { *os << c.name; }

class DecodersFillTheirReportOnly : public ::testing::TestWithParam<DecoderCase> {};

TEST_P(DecodersFillTheirReportOnly, TheStationUpdateStoresWhatTheyRead) {
  const DecoderCase& c = GetParam();
  fakes::ReceptionRig rig;
  rig.readers.nmeaReport.longitude = 38869500;
  rig.readers.nmeaReport.latitude = 14739000;
  rig.readers.dfBearing = 123;
  rig.state.settings.autoTrackMovingStations = Switch::On;
  rig.state.RefreshClock(rig.clock);
  const int index = FindOrAddStation(rig.context, "N0CALL", FromPort::TncPort, 'T', software_code::kNone);
  ASSERT_EQ(index, 0);
  rig.effects.Forget();

  PacketHeader header;
  ASSERT_TRUE(ParsePacketHeader(header, c.line));
  const DestinationInfo destination = ClassifyDestination(header.destination.view(), header.information.view());
  PacketReports reports;
  PacketContext packet{rig.context, header, reports.source, header.information.view(), index, 'T',
                       FromPort::TncPort, 0, OwnPacket::No, destination, &reports};
  const RecordSnapshot before = Snapshot(rig.state.stations[index]);

  c.decoder(packet);
  EXPECT_EQ(Snapshot(rig.state.stations[index]), before) << "the decoder wrote the station";
  EXPECT_TRUE(rig.effects.listNotices.empty());
  EXPECT_TRUE(rig.effects.mapsOpened.empty());

  ApplyReportToStation(packet);
  EXPECT_NE(Snapshot(rig.state.stations[index]), before) << "the station update stored nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Decoders, DecodersFillTheirReportOnly,
    ::testing::Values(
        DecoderCase{"MicE", "N0CALL>123U6T:`d+Dr0I>/`1a2b", DecodeMicE},
        DecoderCase{"MicECommentTelemetry", "N0CALL>S32U6T:`d+Dr0I>/Hi |!!!!!!|", DecodeMicE},
        DecoderCase{"Nmea", "N0CALL-9>APRS:$GPRMC,whatever", DecodeNmeaPosition},
        DecoderCase{"DirectionFinding", "N0CALL>APRS:%stuff", DecodeDirectionFinding},
        DecoderCase{"UndecodablePlain", "N0CALL>APRS:!garbage that is long enough", DecodePlainPosition},
        DecoderCase{"Status", "N0CALL>APRS:>092345zNet tonight", DecodeStatus},
        DecoderCase{"Capabilities", "N0CALL>APRS:<IGATE,MSG_CNT=30", DecodeCapabilities},
        DecoderCase{"Telemetry", "N0CALL>APRS:T#005,199,000,255,073,123,01101001", DecodeTelemetry},
        DecoderCase{"Shelter", "N0CALL>APRS:+SHELTER 01230045A0  1F  02  03  04  05  06", DecodeShelter},
        DecoderCase{"BracketWeather", "N0CALL>APRS:[WXR 1542 270 010 015 072 001 002 003 55 10132 DAVS",
                    DecodeBracketWeather},
        DecoderCase{"UltimeterWeather", "N0CALL>APRS:$ULTW0000000001FF000427C70002CCD30001026E003A050F00040000",
                    DecodeUltimeterWeather},
        DecoderCase{"PositionlessWeather", "N0CALL>APRS:_10090556c220s004g005t077r000p000P000h50b09900wRSW",
                    DecodeLocatorPosition}),
    [](const auto& row) { return std::string(row.param.name); });

// Step 1 comes before the track grows, step 5 after: a Mic-E report's point
// carries its own course, a compressed report's point the course the
// station had.
TEST(StationUpdateOrder, TrackPointsTakeTheMotionStoredBeforeThePosition) {
  fakes::ReceptionRig rig;
  rig.state.settings.autoTrackMovingStations = Switch::On;
  rig.state.settings.trackDelta = 10;
  const auto heard = [&](std::string_view line) {
    ProcessMonitoredLine(rig.context, line, FromPort::TncPort, 'T');
    return rig.state.stations[0];
  };
  heard("N0CALL>S32U6T:`d+Dr0I>/");       // course 45, speed 62: the track starts
  const Station& micE = heard("N0CALL>S32U6T:`d,Dr0g>/");  // a minute further west, course 75
  ASSERT_EQ(micE.trackCount, 2);
  EXPECT_EQ(micE.buffers.track[1].course, 75);
  EXPECT_EQ(micE.course, 75);

  const Station& compressed = heard("N0CALL>APRS:!/5L!!<*e7>!!!");  // course 360 in "cs"
  ASSERT_EQ(compressed.trackCount, 3);
  EXPECT_EQ(compressed.buffers.track[2].course, 75) << "the course the station had";
  EXPECT_EQ(compressed.course, 360);
}

TEST(HasAPosition, OneRuleForStationsAndPoints) {
  struct Case {
    const char* name;
    std::int32_t x, y;
    bool known;
  };
  const Case cases[] = {
      {"no position", 0, 0, false},
      {"180 degrees west", 0, kYAtEquator, true},
      {"the North Pole", kXAtGreenwich, 0, true},
      {"Greenwich on the equator", kXAtGreenwich, kYAtEquator, true},
      {"the far corner", kXMax, kYMax, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Station s;
    s.longitude = c.x;
    s.latitude = c.y;
    EXPECT_EQ(s.hasPosition(), c.known);
    EXPECT_EQ((InternalPoint{c.x, c.y}.known()), c.known);
  }
}

}  // namespace
}  // namespace korvane
