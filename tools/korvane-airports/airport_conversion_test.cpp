#include <gtest/gtest.h>

#include <string>

#include "airport_conversion.hpp"

namespace korvane {
namespace {

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    i += 2;
  }
  return bytes;
}

// Three airports as the list ships them, one without an identifier of its
// own, one with a position off the globe, and one that is not an object.
constexpr const char* kFixture = R"([
  {"ident": "KLAX", "type": "large_airport", "name": "Los Angeles International Airport",
   "latitude_deg": "33.942501", "longitude_deg": "-118.407997", "elevation_ft": "125",
   "iso_country": "US", "iso_region": "US-CA", "municipality": "Los Angeles",
   "gps_code": "KLAX", "local_code": "LAX"},
  {"ident": "EGLL", "type": "large_airport", "name": "London Heathrow Airport",
   "latitude_deg": "51.4706", "longitude_deg": "-0.461941", "elevation_ft": "83",
   "iso_country": "GB", "iso_region": "GB-ENG", "municipality": "London",
   "gps_code": "EGLL", "local_code": ""},
  {"ident": "5A8", "type": "medium_airport", "name": "Aleknagik / New Airport",
   "latitude_deg": "59.2826004028", "longitude_deg": "-158.617996216", "elevation_ft": "",
   "iso_country": "US", "iso_region": "US-AK", "municipality": "",
   "gps_code": "", "local_code": "5A8"},
  {"ident": "NOCODE-1", "latitude_deg": "1", "longitude_deg": "2", "gps_code": "", "local_code": ""},
  {"ident": "XYZ", "latitude_deg": "95", "longitude_deg": "2", "gps_code": "", "local_code": "XYZ"},
  {"ident": "KLAX", "latitude_deg": "1", "longitude_deg": "2", "gps_code": "KLAX"},
  "not an object"
])";

TEST(ConvertAirportList, FixtureGivesTheFileByteForByte) {
  const AirportConversion c = ConvertAirportList(kFixture);
  std::string bytes;
  for (const AirportFileRecord& r : c.records) bytes += EncodeAirportFileRecord(r);
  // Ordered by identifier: 5A8, EGLL, KLAX. 5A8: longitude tenths from
  // 180 W (180 - 158.617996216) x 36000 = 769752 = 0x000BBED8, latitude
  // tenths from 90 N (90 - 59.2826004028) x 36000 = 1105826 = 0x0010DFA2,
  // no elevation, state AK, the airport's name for want of a municipality.
  const std::string expected = FromHex(
      "35 41 38 20 00 0b be d8 00 10 df a2 00 00 41 4b 41 6c 65 6b 6e 61 67 69 6b 20 2f 20 4e 65 77 20 41 00"
      "45 47 4c 4c 00 62 9f 8a 00 15 2a 32 00 53 47 42 4c 6f 6e 64 6f 6e 00 00 00 00 00 00 00 00 00 00 00 00"
      "4b 4c 41 58 00 21 d5 60 00 1e cb 16 00 7d 43 41 4c 6f 73 20 41 6e 67 65 6c 65 73 00 00 00 00 00 00 00");
  EXPECT_EQ(bytes, expected);
  ASSERT_EQ(c.skipped.size(), 4u);
  EXPECT_EQ(c.skipped[0], "entry 3: no identifier of three or four letters and digits");
  EXPECT_EQ(c.skipped[1], "entry 4: XYZ has no position on the globe");
  EXPECT_EQ(c.skipped[2], "entry 5: KLAX is already in the table");
  EXPECT_EQ(c.skipped[3], "entry 6: not an object");
}

TEST(ConvertAirportList, NamesAreCutAtAWholeCharacter) {
  const AirportConversion c = ConvertAirportList(
      R"j([{"gps_code": "LFPG", "latitude_deg": "49", "longitude_deg": "2.5", "municipality": "Paris (Roissy-en-Fr\u00e9)"}])j");
  ASSERT_EQ(c.records.size(), 1u);
  EXPECT_EQ(c.records[0].name, "Paris (Roissy-en-");  // 17 bytes
  const AirportConversion accent = ConvertAirportList(
      R"([{"gps_code": "LFPG", "latitude_deg": "49", "longitude_deg": "2.5", "municipality": "Aaaaaaaaaaaaaaaa\u00e9"}])");
  EXPECT_EQ(accent.records.at(0).name, "Aaaaaaaaaaaaaaaa");  // the two-byte é would not fit whole
}

TEST(ConvertAirportList, WhatIsNotAListIsRefused) {
  for (const char* text : {"", "{}", "[1, 2", "\"text\""}) {
    const AirportConversion c = ConvertAirportList(text);
    EXPECT_TRUE(c.records.empty()) << text;
    EXPECT_EQ(c.skipped.size(), 1u) << text;
  }
}

}  // namespace
}  // namespace korvane
