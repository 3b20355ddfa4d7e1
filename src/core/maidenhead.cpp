#include "core/maidenhead.hpp"

#include <algorithm>
#include <cctype>

#include "core/coordinates.hpp"

namespace korvane {
namespace {

constexpr std::size_t kLocatorLength = 6;
// Just below 90 degrees: every step of the latitude stays below its top.
constexpr double kHighestLatitude = 90.0 - 1e-7;

// The whole part of a non-negative step of the locator, leaving its fraction.
int TakeWhole(double& value) {
  const int whole = static_cast<int>(value);
  value -= whole;
  return whole;
}

}  // namespace

std::string MaidenheadLocator(std::int32_t x, std::int32_t y, SubsquareCase subsquare) {
  // Outside the coordinate range the letters would leave "A" to "R".
  if (x < 0 || x > kXMax || y < 0 || y > kYMax) return {};
  double lat = LatitudeFromY(y);
  double lon = LongitudeFromX(x);
  if (lon >= 180) lon -= 360;
  // The nudge keeps a position exactly on a line in the square east and
  // north of it, whatever the rounding of the divisions.
  lat += 0.000001;
  lon += 0.000001;
  // At the North Pole the field letter would be "S", one past the last row:
  // the pole belongs to the top row of squares.
  lat = std::min(lat, kHighestLatitude);
  std::string locator(kLocatorLength, ' ');
  double a = lon * 0.05 + 9;
  locator[0] = static_cast<char>('A' + TakeWhole(a));
  a *= 10;
  locator[2] = static_cast<char>('0' + TakeWhole(a));
  a *= 24;
  locator[4] = static_cast<char>('A' + TakeWhole(a));
  double b = lat * 0.1 + 9;
  locator[1] = static_cast<char>('A' + TakeWhole(b));
  b *= 10;
  locator[3] = static_cast<char>('0' + TakeWhole(b));
  b *= 24;
  locator[5] = static_cast<char>('A' + TakeWhole(b));
  if (subsquare == SubsquareCase::Lower) {
    locator[4] = static_cast<char>(std::tolower(static_cast<unsigned char>(locator[4])));
    locator[5] = static_cast<char>(std::tolower(static_cast<unsigned char>(locator[5])));
  }
  return locator;
}

}  // namespace korvane
