// The display record the NMEA display receives: which fields fill which
// items, and the satellite table with its cut texts.
#include <gtest/gtest.h>

#include <string>

#include "devices/gps/nmea_display_record.hpp"

namespace korvane {
namespace {

using D = DisplayItem;

SatelliteEntry Satellite(std::string_view number, std::string_view elevation, std::string_view azimuth,
                         std::string_view snr) {
  return SatelliteEntry{number, elevation, azimuth, snr};
}

NmeaDisplayRecord RecordOf(const std::string& sentence) {
  return DisplayRecordOf(SentenceTypeOf(sentence), NmeaFields(sentence));
}

TEST(NmeaDisplayRecord, ItemsBySentence) {
  struct Item {
    DisplayItem item;
    const char* text;
  };
  struct Case {
    const char* sentence;
    std::vector<Item> items;  // every other item stays empty
  };
  const Case cases[] = {
      {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
       {{D::Time, "123519"}, {D::Latitude, "4807.038"}, {D::NorthSouth, "N"}, {D::Longitude, "01131.000"},
        {D::EastWest, "E"}, {D::FixQuality, "1"}, {D::SatellitesUsed, "08"}, {D::Hdop, "0.9"},
        {D::Altitude, "545.4"}, {D::AltitudeUnit, "M"}}},
      {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
       {{D::Time, "123519"}, {D::Latitude, "4807.038"}, {D::NorthSouth, "N"}, {D::Longitude, "01131.000"},
        {D::EastWest, "E"}, {D::Speed, "022.4"}, {D::Course, "084.4"}, {D::Date, "230394"},
        {D::MagneticVariation, "003.1"}, {D::VariationDirection, "W"}}},
      {"$GPGLL,4916.45,N,12311.12,W,22,A",
       {{D::Latitude, "4916.45"}, {D::NorthSouth, "N"}, {D::Longitude, "12311.12"}, {D::EastWest, "W"}}},
      {"$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48", {{D::Course, "054.7"}, {D::Speed, "005.5"}, {D::SpeedUnit, "N"}}},
      {"$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39", {{D::Pdop, "2.5"}, {D::Hdop, "1.3"}, {D::Vdop, "2.1"}}},
      {"$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20",
       {{D::CrossTrackError, "0.66"}, {D::DirectionToSteer, "L"}, {D::OriginWaypoint, "003"},
        {D::DestinationWaypoint, "004"}, {D::DestinationLatitude, "4917.24"}, {D::DestinationNorthSouth, "N"},
        {D::DestinationLongitude, "12309.57"}, {D::DestinationEastWest, "W"}, {D::RangeToDestination, "001.3"},
        {D::BearingToDestination, "052.5"}}},
      {"$GPBWC,225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004*29",
       {{D::Time, "225444"}, {D::WaypointLatitude, "4917.24"}, {D::WaypointNorthSouth, "N"},
        {D::WaypointLongitude, "12309.57"}, {D::WaypointEastWest, "W"}, {D::WaypointBearingTrue, "051.9"},
        {D::WaypointTrueLetter, "T"}, {D::WaypointBearingMagnetic, "031.6"}, {D::WaypointMagneticLetter, "M"},
        {D::WaypointDistance, "001.3"}, {D::WaypointDistanceUnit, "N"}, {D::WaypointId, "004"}}},
      {"$GPAPB,A,A,0.10,R,N,V,V,011,M,DEST,011,M,DEST,011,M*16", {{D::WaypointId, "DEST"}}},
      {"$PMGLB,3,123519,,,,,,,,545,M*3F", {{D::Time, "123519"}, {D::Altitude, "545"}}},
      {"$PMGLB,2,545,M*33", {{D::Altitude, "545"}, {D::AltitudeUnit, "M"}}},
      {"$HCHDM,238,M*3E", {}},
  };
  for (const Case& c : cases) {
    NmeaDisplayRecord expected;
    for (const Item& i : c.items) expected.Set(i.item, i.text);
    const NmeaDisplayRecord record = RecordOf(c.sentence);
    for (std::size_t k = 0; k < kDisplayItems; ++k) {
      const auto item = static_cast<DisplayItem>(k);
      EXPECT_EQ(record.text(item).view(), expected.text(item).view()) << c.sentence << " item " << k;
    }
    EXPECT_EQ(record, expected) << c.sentence;
  }
}

TEST(NmeaDisplayRecord, SatellitesByNumberWithTextsCutToTheirRoom) {
  const NmeaDisplayRecord r =
      RecordOf("$GPGSV,3,1,11,03,03,111,00,04,15,270,00,33,01,010,00,13,06,292,1234567890*74");
  EXPECT_EQ(r.text(D::GsvMessageNumber), "1");
  const auto& sats = r.satellites();
  EXPECT_EQ(sats[3], Satellite("03", "03", "111", "00"));
  EXPECT_EQ(sats[4], Satellite("04", "15", "270", "00"));
  EXPECT_EQ(sats[13].signalToNoise, "1234567") << "a text longer than 7 characters is cut";
  int filled = 0;
  for (const SatelliteEntry& s : sats) filled += s.empty() ? 0 : 1;
  EXPECT_EQ(filled, 3) << "number 33 is beyond the table and is left out";

  const NmeaDisplayRecord partial = RecordOf("$GPGSV,3,3,11,22,42,067,42,,,,*7A");
  int partialFilled = 0;
  for (const SatelliteEntry& s : partial.satellites()) partialFilled += s.empty() ? 0 : 1;
  EXPECT_EQ(partialFilled, 1) << "an empty satellite number fills nothing";
  EXPECT_EQ(partial.satellites()[22], Satellite("22", "42", "067", "42"));
}

}  // namespace
}  // namespace korvane
