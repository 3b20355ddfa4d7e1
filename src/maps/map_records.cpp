#include "maps/map_records.hpp"

#include <cmath>
#include <limits>

#include "core/coordinates.hpp"

namespace korvane {

bool IsBinaryMapType(FourCharCode type) {
  switch (type) {
    case kMapTypeAprs:
    case kMapTypeVrtx:
    case kMapTypeZoom:
    case kMapType100K:
    case kMapTypeDcw:
    case kMapTypeTgr:
    case kMapTypeMap2:
    case kMapTypeUtm:
    case kMapTypeComp:
      return true;
    default:
      return false;
  }
}

std::int32_t SaturateToInt32(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

std::int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::trunc(value));
}

std::int32_t MapXFromEast(double eastDegrees) {
  return SaturateToInt32(std::int64_t{kXAtGreenwich} + TruncateToInt32(kUnitsPerDegree * eastDegrees));
}

std::int32_t MapYFromNorth(double northDegrees) {
  return SaturateToInt32(std::int64_t{kYAtEquator} - TruncateToInt32(kUnitsPerDegree * northDegrees));
}

}  // namespace korvane
