// The airport records Korvane ships, made from the public-domain airport
// list in JSON (an array of objects whose values are texts):
//
//   {"ident": "KLAX", "type": "large_airport", "name": "Los Angeles International Airport",
//    "latitude_deg": "33.942501", "longitude_deg": "-118.407997", "elevation_ft": "125",
//    "iso_country": "US", "iso_region": "US-CA", "municipality": "Los Angeles",
//    "gps_code": "KLAX", "local_code": "LAX"}
//
// Identifier: the four-character ICAO/GPS code where there is one, else the
// local code, else the list's own identifier when it has three or four
// characters, else the three-letter ticket code. State: the subdivision for the United States and Canada, else
// the country code. Name: the municipality, else the airport's name, cut to
// 17 bytes at a whole UTF-8 character. Position in tenths of an arc-second
// from 180 W and 90 N, elevation in feet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "refdata/airport_file.hpp"

namespace korvane {

struct AirportConversion {
  std::vector<AirportFileRecord> records;  // ordered by identifier, each identifier once
  std::vector<std::string> skipped;        // why an entry was left out, with its index
};

// Converts the JSON text; a text that is not a JSON array gives no records
// and one reason.
AirportConversion ConvertAirportList(std::string_view json);

}  // namespace korvane
