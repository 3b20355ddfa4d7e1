// Internal coordinates: hundredths of an arc-second, as two signed 32-bit
// integers. x = 64 800 000 + 360 000 x east longitude (0 at 180 W,
// 129 600 000 at 180 E); y = 32 400 000 - 360 000 x north latitude (0 at the
// North Pole, 64 800 000 at the South Pole), so y grows southward like screen
// rows. (0, 0) means that no position is known.
#pragma once

#include <cstdint>

namespace korvane {

inline constexpr std::int32_t kUnitsPerDegree = 360000;
inline constexpr std::int32_t kXAtGreenwich = 64800000;
inline constexpr std::int32_t kYAtEquator = 32400000;
inline constexpr std::int32_t kXMax = 129600000;
inline constexpr std::int32_t kYMax = 64800000;

// The program's one rule for "has a position": any pair but (0, 0). A
// station on the 180th meridian (x 0) or at the North Pole (y 0) has one.
constexpr bool IsKnownPosition(std::int32_t x, std::int32_t y) { return x != 0 || y != 0; }

struct InternalPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool known() const { return IsKnownPosition(x, y); }
  bool operator==(const InternalPoint&) const = default;
};

// From fractional degrees (north and east positive); truncates toward zero
// and saturates at the 32-bit range (a NaN gives 0).
std::int32_t XFromLongitude(double eastDegrees);
std::int32_t YFromLatitude(double northDegrees);
InternalPoint PointFromDegrees(double northDegrees, double eastDegrees);

// Back to degrees, north and east positive.
double LongitudeFromX(std::int32_t x);
double LatitudeFromY(std::int32_t y);

// From degrees, minutes, seconds and hundredths with a hemisphere letter
// ('N', 'S', 'E', 'W'; lower case accepted). T = d x 360 000 + m x 6 000 +
// s x 100 + h; x = 64 800 000 +/- T, y = 32 400 000 -/+ T.
std::int32_t XFromDms(int degrees, int minutes, int seconds, int hundredths, char hemisphere);
std::int32_t YFromDms(int degrees, int minutes, int seconds, int hundredths, char hemisphere);

// From degrees, minutes and hundredths of a minute, as APRS positions are
// sent, exactly: one hundredth of a minute is 60 units. T = d x 360 000 +
// m x 6 000 + h x 60.
inline constexpr std::int32_t kUnitsPerHundredthOfMinute = 60;
std::int32_t XFromMinutes(int degrees, int minutes, int hundredthsOfMinute, char hemisphere);
std::int32_t YFromMinutes(int degrees, int minutes, int hundredthsOfMinute, char hemisphere);

struct Distance {
  std::int32_t miles = 0;  // whole miles, truncated
  double exact = 0.0;      // the same distance as a fraction
};

// The one distance of the program: a flat-earth estimate with 69.10 miles a
// degree, the east-west part scaled by the cosine of the whole degrees of
// the midpoint's latitude.
Distance DistanceMiles(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// Initial great-circle course from point 1 to point 2 in whole degrees 0..360
// (Napier's analogies on a sphere).
int BearingDegrees(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

}  // namespace korvane
