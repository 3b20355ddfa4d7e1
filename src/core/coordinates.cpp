#include "core/coordinates.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace korvane {

namespace {

// A coordinate beyond the 32-bit range (degrees far off the globe, a NaN)
// saturates instead of overflowing the conversion.
std::int32_t Saturated(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t XFromLongitude(double eastDegrees) {
  // The offset from Greenwich is truncated toward zero, as a degrees,
  // minutes and hemisphere reading would be.
  return Saturated(kXAtGreenwich + std::trunc(kUnitsPerDegree * eastDegrees));
}

std::int32_t YFromLatitude(double northDegrees) {
  return Saturated(kYAtEquator - std::trunc(kUnitsPerDegree * northDegrees));
}

InternalPoint PointFromDegrees(double northDegrees, double eastDegrees) {
  return {XFromLongitude(eastDegrees), YFromLatitude(northDegrees)};
}

// In double arithmetic: every 32-bit x and y converts without overflow
// (a saturated map bound among them).
double LongitudeFromX(std::int32_t x) {
  return (static_cast<double>(x) - kXAtGreenwich) / kUnitsPerDegree;
}

double LatitudeFromY(std::int32_t y) {
  return (static_cast<double>(kYAtEquator) - y) / kUnitsPerDegree;
}

namespace {
std::int32_t DmsUnits(int degrees, int minutes, int seconds, int hundredths) {
  return degrees * kUnitsPerDegree + minutes * 6000 + seconds * 100 + hundredths;
}
}  // namespace

std::int32_t XFromDms(int degrees, int minutes, int seconds, int hundredths, char hemisphere) {
  const std::int32_t t = DmsUnits(degrees, minutes, seconds, hundredths);
  return std::toupper(static_cast<unsigned char>(hemisphere)) == 'W' ? kXAtGreenwich - t
                                                                      : kXAtGreenwich + t;
}

std::int32_t YFromDms(int degrees, int minutes, int seconds, int hundredths, char hemisphere) {
  const std::int32_t t = DmsUnits(degrees, minutes, seconds, hundredths);
  return std::toupper(static_cast<unsigned char>(hemisphere)) == 'S' ? kYAtEquator + t
                                                                      : kYAtEquator - t;
}

std::int32_t XFromMinutes(int degrees, int minutes, int hundredthsOfMinute, char hemisphere) {
  return XFromDms(degrees, minutes, 0, hundredthsOfMinute * kUnitsPerHundredthOfMinute, hemisphere);
}

std::int32_t YFromMinutes(int degrees, int minutes, int hundredthsOfMinute, char hemisphere) {
  return YFromDms(degrees, minutes, 0, hundredthsOfMinute * kUnitsPerHundredthOfMinute, hemisphere);
}

Distance DistanceMiles(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  constexpr double kMilesPerDegree = 69.10;
  const double ns =
      kMilesPerDegree * std::fabs(static_cast<double>(y2) - static_cast<double>(y1)) / kUnitsPerDegree;
  const std::int32_t yMid = y1 / 2 + y2 / 2;
  const int wholeDegrees = std::abs((kYAtEquator - yMid) / kUnitsPerDegree);
  const double ew = kMilesPerDegree * std::fabs(static_cast<double>(x2) - static_cast<double>(x1)) /
                    kUnitsPerDegree * std::cos(wholeDegrees * std::numbers::pi / 180.0);
  Distance d;
  d.exact = std::sqrt(ew * ew + ns * ns);
  d.miles = static_cast<std::int32_t>(d.exact);
  return d;
}

int BearingDegrees(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  constexpr double pi = std::numbers::pi;
  auto westLongitude = [](std::int32_t x) {
    double l = (static_cast<double>(kXAtGreenwich) - x) * pi / kXAtGreenwich;
    return l < 0 ? l + 2 * pi : l;
  };
  auto latitude = [](std::int32_t y) {
    return (static_cast<double>(kYAtEquator) - y) * pi / kYMax;
  };
  const double l1 = westLongitude(x1), l2 = westLongitude(x2);
  const double f1 = latitude(y1), f2 = latitude(y2);
  const double a = pi / 2 - f2;
  const double b = pi / 2 - f1;
  const double t = std::tan((l2 - l1) / 2);
  if (t == 0.0) return y2 <= y1 ? 0 : 180;
  const double A = std::atan2(std::cos((a - b) / 2) / t, std::cos((a + b) / 2));
  const double B = std::atan2(std::sin((a - b) / 2) / t, std::sin((a + b) / 2));
  double bearing = -(A + B) * 180.0 / pi;
  if (bearing < 0) bearing += 360.0;
  if (bearing > 360.0) bearing = 0.0;
  return static_cast<int>(bearing);
}

}  // namespace korvane
