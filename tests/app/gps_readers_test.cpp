// NMEA beyond the GPS sources, in the running program: sentences in other
// stations' packets place those stations (with or without a checksum), and
// the NMEA lines of an imported log move the import's GPS position; neither
// touches the GPS state or the own station.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/application_state.hpp"
#include "app/replay/log_import.hpp"
#include "app/settings/own_position.hpp"
#include "app/settings_test_folder.hpp"
#include "app/startup/application_startup.hpp"
#include "app/startup/own_station_line.hpp"
#include "core/line_intake.hpp"

namespace korvane {
namespace {

const InternalPoint kMunich{XFromDms(11, 31, 0, 0, 'E'), YFromDms(48, 7, 2, 28, 'N')};

class GpsReaders : public ::testing::Test {
 protected:
  GpsReaders() {
    state.settings.callSign = "K1KVN";
    state.settings.ownLatitude = {42, 30, 0, 0, 'N'};
    state.settings.ownLongitude = {71, 15, 0, 0, 'W'};
    RecomputeOwnPosition(state.settings);
    FeedOwnStationLine(startup.receptionContext(), state.settings, '0');
  }
  const Station* Heard(const char* call) {
    const int index = state.reception.stations.Lookup(call);
    return index >= 0 ? &state.reception.stations[index] : nullptr;
  }
  void ExpectOwnStationUntouched() {
    EXPECT_FALSE(state.gps.position.known());
    EXPECT_EQ(state.gps.sentenceCount, 0u);
    EXPECT_EQ(state.settings.ownLatitude, (AngleSetting{42, 30, 0, 0, 'N'}));
    EXPECT_EQ(state.reception.stations[0].latitude, state.settings.ownLatitudeValue);
  }

  testing::TemporaryProgramFolder temp;
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6})};
  ApplicationState state{temp.folder().hostFolder(), clock};
  ApplicationStartup startup{state};
};

TEST_F(GpsReaders, NmeaInPacketsPlacesTheirStations) {
  struct Case {
    const char* call;
    const char* line;
    std::int16_t course, speed;
  };
  const Case cases[] = {
      {"N0RMC", "N0RMC>GPS,WIDE2-1:$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A", 84, 25},
      {"N0NOCS", "N0NOCS>APRS:$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W", 84, 25},
      {"N0GGA-9", "N0GGA-9>GPS:$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", 0, 0},
      {"N0GN", "N0GN>GPS:$GNRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W", 84, 25},
  };
  for (const Case& c : cases) {
    ProcessMonitoredLine(startup.receptionContext(), c.line, FromPort::TncPort, '2');
    const Station* station = Heard(c.call);
    ASSERT_NE(station, nullptr) << c.call;
    EXPECT_EQ(station->longitude, kMunich.x) << c.call;
    EXPECT_EQ(station->latitude, kMunich.y) << c.call;
    EXPECT_EQ(station->course, c.course) << c.call;
    EXPECT_EQ(station->speed, c.speed) << c.call;
  }
  EXPECT_EQ(Heard("N0GGA-9")->altitude, 1788);

  // A garbled sentence places nobody.
  ProcessMonitoredLine(startup.receptionContext(),
                       "N0BAD>GPS:$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B",
                       FromPort::TncPort, '2');
  ASSERT_NE(Heard("N0BAD"), nullptr);
  EXPECT_FALSE(Heard("N0BAD")->hasPosition());
  ExpectOwnStationUntouched();
}

TEST_F(GpsReaders, ImportedNmeaMovesTheImportPositionOnly) {
  int drawn = 0;
  state.drawGpsPosition = [&drawn](InternalPoint p) { drawn += p == kMunich ? 1 : 100; };
  const ImportSummary summary = ImportLog(
      "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r"
      "$GPVTG,005.0,T,,M,001.0,N,,K\r"  // a course of 5 is not taken
      "K1ABC>APRS:!4903.50N/07201.75W-\r",
      startup.replayTargets());
  EXPECT_EQ(summary.nmeaSentences, 2u);
  EXPECT_EQ(drawn, 1) << "the replayed position is drawn";
  const ImportGpsPosition& imported = startup.gpsReaders().importPosition();
  EXPECT_EQ(imported.position, kMunich);
  EXPECT_EQ(imported.course, 84);
  ExpectOwnStationUntouched();
  EXPECT_NE(Heard("K1ABC"), nullptr);

  // The next import starts from the own position again.
  (void)ImportLog("K1ABC>APRS:>status\r", startup.replayTargets());
  EXPECT_EQ(imported.position, (InternalPoint{state.settings.ownLongitudeValue, state.settings.ownLatitudeValue}));
  EXPECT_EQ(imported.course, 0);
}

}  // namespace
}  // namespace korvane
