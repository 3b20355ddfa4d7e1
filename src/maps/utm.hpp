// Inverse Universal Transverse Mercator on the Clarke 1866 ellipsoid, for
// the positions of UTM maps.
#pragma once

#include <cstdint>

#include "core/coordinates.hpp"

namespace korvane {

struct GeoDegrees {
  double north = 0.0;  // latitude, north positive
  double east = 0.0;   // longitude, east positive
};

// Easting and northing in metres (false easting 500 000 m included, no false
// northing) in `zone` to latitude and longitude. Scale factor 0.9996; the
// central meridian is 6 x zone - 183 degrees.
GeoDegrees UtmToDegrees(double easting, double northing, int zone);

// The same, straight to internal coordinates (saturating; a result that is
// not a number gives 0).
InternalPoint UtmToInternal(double easting, double northing, int zone);

}  // namespace korvane
