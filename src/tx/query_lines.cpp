#include "tx/query_lines.hpp"

#include <cstdio>
#include <cstdlib>

namespace korvane {

namespace {

constexpr std::int64_t kUnitsPerDegree = 360'000;
constexpr std::int64_t kUnitsPerMinute = 6'000;

// «-00.50»: the whole degrees in `width` characters with the sign, "." and
// the whole minutes in hundredths of a degree. The sign is written apart
// from the digits so that a distance of less than a degree keeps it.
std::string DegreesText(std::int64_t signedUnits, int width) {
  const bool negative = signedUnits < 0;
  const std::int64_t units = negative ? -signedUnits : signedUnits;
  const long degrees = static_cast<long>(units / kUnitsPerDegree);
  const int hundredths = static_cast<int>(units % kUnitsPerDegree / kUnitsPerMinute * 100 / 60);
  char text[32];
  if (negative) {
    std::snprintf(text, sizeof text, "-%0*ld.%02d", width - 1, degrees, hundredths);
  } else {
    std::snprintf(text, sizeof text, "%0*ld.%02d", width, degrees, hundredths);
  }
  return text;
}

}  // namespace

std::string AllStationsQuery() { return "?APRS?\r"; }

std::string WeatherStationsQuery() { return "?WX?\r"; }

std::string AreaQuery(InternalPoint centre, std::int32_t radiusMiles) {
  // North and east positive: y grows southward from the equator, x eastward
  // from the meridian.
  const std::int64_t north = std::int64_t{kYAtEquator} - centre.y;
  const std::int64_t east = std::int64_t{centre.x} - kXAtGreenwich;
  std::string query = "?APRS?";
  query += DegreesText(north, 3);
  query += ',';
  query += DegreesText(east, 4);
  char radius[24];
  std::snprintf(radius, sizeof radius, ",%04ld\r", static_cast<long>(radiusMiles < 0 ? 0 : radiusMiles));
  query += radius;
  return query;
}

}  // namespace korvane
