// How a position is written as text on the maps and in the lists: degrees,
// minutes and seconds with a hemisphere letter, the six-character
// Maidenhead grid square and the edges of a named square, the Civil Air
// Patrol grid cell of the sectional charts, and the UTM zone, easting and
// northing on the ellipsoid of the region.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/coordinates.hpp"
#include "maps/map_view.hpp"

namespace korvane {

// One axis of a position in whole numbers. The hemisphere is 'W' up to and
// including the 0 meridian, else 'E'; 'N' up to and including the equator,
// else 'S'.
struct DegreeRecord {
  long degrees = 0;
  long minutes = 0;
  long seconds = 0;
  long hundredths = 0;
  char hemisphere = 'N';
  bool operator==(const DegreeRecord&) const = default;
};

struct SplitPosition {
  DegreeRecord longitude;
  DegreeRecord latitude;
};

SplitPosition SplitDegrees(std::int32_t x, std::int32_t y);

enum class WithPrefix { No, Yes };

struct LatLonTexts {
  std::string longitude;  // «Lon 118 15' 00"W »
  std::string latitude;   // «Lat  34 03' 00"N »
};

// "Lon %3ld %02ld' %02ld\"%c " / "Lat ..." (without the prefix the same
// without "Lon "/"Lat "); the hundredths are dropped, each text ends in a
// space.
LatLonTexts FormatLatLonText(std::int32_t x, std::int32_t y, WithPrefix prefix);

// «DM04VB»: the locator to the subsquare, subsquare letters upper-case. At
// the North Pole the latitude stays inside the last field row ("R").
std::string GridSquareText(std::int32_t x, std::int32_t y);

// The square a locator names ("JJ", "FN20", "[FN20XR]", "fn20xr"): its
// edges in internal coordinates; nothing when the first two characters are
// not letters.
std::optional<MapBounds> GridSquareEdges(std::string_view text);
// The centre of those edges.
std::optional<InternalPoint> GridSquareCentre(std::string_view text);

// One sectional chart of the Civil Air Patrol grid; longitudes are degrees
// west written as positive numbers.
struct SectionalChart {
  const char* shortName;
  double north;
  double south;
  double east;
  double west;
  const char* longName;
};

inline constexpr std::size_t kSectionalChartCount = 37;
const std::array<SectionalChart, kSectionalChartCount>& SectionalCharts();

// «STL014/LUK013»: the 15-minute cell of every chart that holds the position
// (`westLongitude` degrees west as a positive number, `latitude` north),
// joined by "/"; empty outside every chart.
std::string CapGridName(double westLongitude, double latitude);

enum class Ellipsoid { International1924 = 1, Clarke1866, Clarke1880, Everest1830, Bessel1841 };

// The ellipsoid of the region: the zone before the Norway and Svalbard
// exceptions, the hemisphere, the signed latitude and east longitude.
Ellipsoid UtmEllipsoid(int plainZone, double north, double east);

struct UtmTexts {
  std::string zone;      // «30 M 0444340», or «   Lat Out Of Range» beyond 76 45' N or S
  std::string northing;  // «9944732», empty beyond the latitude limit
};

// From whole seconds of the split position (the hundredths are dropped).
UtmTexts UtmText(std::int32_t x, std::int32_t y);

// The projection alone, for a position in degrees: zone (with the
// exceptions), band letter, easting and northing in metres before the
// whole-metre steps.
struct UtmPosition {
  int zone = 0;
  char band = 'N';
  double easting = 0.0;
  double northing = 0.0;
  Ellipsoid ellipsoid = Ellipsoid::International1924;
};
UtmPosition UtmProject(double north, double east);

// Metres truncated, and a value whose remainder modulo 100 000 is 99 990 or
// more raised to the next multiple of 100 000.
long UtmWholeMetres(double metres);

}  // namespace korvane
