/*
 * Turns internal positions into the texts shown to the user, namely degrees, grid square,
 * sectional chart grid and UTM, and reads grid squares back into bounds or a centre. Internal x
 * grows eastward and y grows southward, in hundredths of an arc-second. SplitDegrees feeds both
 * the degree texts and UtmText, which goes on through UtmProject to pick a zone, a band and a
 * regional ellipsoid before running the projection. The chart and region tables are constant, so
 * the functions keep no state between calls and may be called in any order.
 */
#include "maps/coordinate_texts.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/maidenhead.hpp"

namespace korvane {

namespace {

constexpr std::int64_t kUnitsPerMinute = 6000;
constexpr std::int64_t kUnitsPerSecond = 100;

// Expects a distance of zero or more; the hemisphere letter carries the sign. Each part is cut,
// not rounded: 44,085,678 units give 122 degrees, 27 minutes, 36 seconds and 78 hundredths.
DegreeRecord SplitAxis(std::int64_t d, char hemisphere) {
  return {.degrees = static_cast<long>(d / kUnitsPerDegree),
          .minutes = static_cast<long>(d % kUnitsPerDegree / kUnitsPerMinute),
          .seconds = static_cast<long>(d % kUnitsPerMinute / kUnitsPerSecond),
          .hundredths = static_cast<long>(d % kUnitsPerSecond),
          .hemisphere = hemisphere};
}

// The hundredths are not printed, and the text ends in a space after the hemisphere letter.
// Degrees are padded to three places, so latitudes and longitudes line up.
std::string AxisText(const char* prefix, const DegreeRecord& r) {
  char text[64];
  std::snprintf(text, sizeof text, "%s%3ld %02ld' %02ld\"%c ", prefix, r.degrees, r.minutes, r.seconds, r.hemisphere);
  return text;
}

// Accepts capitals only, which suffices because LocatorCharacters has already raised the case.
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The locator as the position reader takes it: upper-cased, a leading "["
// dropped, at most 8 characters up to a "]".
std::string LocatorCharacters(std::string_view text) {
  if (!text.empty() && text.front() == '[') text.remove_prefix(1);
  std::string out;
  for (char c : text) {
    if (c == ']' || out.size() >= 8) break;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // "[cn87ts]" comes out as "CN87TS".
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// Each row gives the north and south limits, then the east and west limits in degrees west, so the
// western edge is the larger number. Some neighbours overlap: MCK and STL share 90 to 91. The
// order of the rows is the order of the names in CapGridName's result.
constexpr std::array<SectionalChart, kSectionalChartCount> kCharts{{
    {"SEA", 49, 44.5, 117, 125, "SEA - Seattle"},
    {"GTF", 49, 44.5, 109, 117, "GTF - Great Falls"},
    {"BIL", 49, 44.5, 101, 109, "BIL - Billings"},
    {"MSP", 49, 44.5, 93, 101, "MSP - Twin Cities"},
    {"GRB", 48.25, 44, 85, 93, "GRB - Green Bay"},
    {"LHN", 48, 44, 77, 85, "LHN - Lake Huron"},
    {"MON", 48, 44, 69, 77, "MON - Montreal"},
    {"HFX", 48, 44, 61, 69, "HFX - Halifax"},
    {"LMT", 44.5, 40, 117, 125, "LMT - Kalmath Falls"},
    {"SLC", 44.5, 40, 109, 117, "SLC - Salt Lake City"},
    {"CYS", 44.5, 40, 101, 109, "CYS - Cheyenne"},
    {"OMA", 44.5, 40, 93, 101, "OMA - Omaha"},
    {"ORD", 44, 40, 85, 93, "ORD - Chicago"},
    {"DET", 44, 40, 77, 85, "DET - Detroit"},
    {"NYC", 44, 40, 69, 77, "NYC - New York"},
    {"SFO", 40, 36, 118, 125, "SFO - San Francisco"},
    {"LAS", 40, 35.75, 111, 118, "LAS - Las Vegas"},
    {"DEN", 40, 35.75, 104, 111, "DEN - Denver"},
    {"ICT", 40, 36, 97, 104, "ICT - Wichita"},
    {"MCK", 40, 36, 90, 97, "MCK - Kansas City"},
    {"STL", 40, 36, 84, 91, "STL - St. Louis"},
    {"LUK", 40, 36, 78, 85, "LUK - Cincinnati"},
    {"DCA", 40, 36, 72, 79, "DCA - Washington"},
    {"LAX", 36, 32, 115, 121.5, "LAX - Los Angeles"},
    {"PHX", 35.75, 31.25, 109, 116, "PHX - Pheonix"},
    {"ABQ", 36, 32, 102, 109, "ABQ - Albuquerque"},
    {"GSW", 36, 32, 95, 102, "GSW - Dallas-Ft Worth"},
    {"MEM", 36, 32, 88, 95, "MEM - Memphis"},
    {"ATL", 36, 32, 81, 88, "ATL - Atlanta"},
    {"CLT", 36, 32, 75, 81, "CLT - Charlotte"},
    {"ELP", 32, 28, 103, 109, "ELP - El Paso"},
    {"SAT", 32, 28, 97, 103, "SAT - San Antonio"},
    {"HOU", 32, 28, 91, 97, "HOU - Houston"},
    {"MSY", 32, 28, 85, 91, "MSY - New Orleans"},
    {"JAX", 32, 28, 79, 85, "JAX - Jacksonville"},
    {"BRO", 28, 24, 97, 103, "BRO - Brownsville"},
    {"MIA", 28, 24, 77, 83, "MIA - Miami"},
}};

// ---- UTM ----

constexpr double kPi = 3.14159265358979323846;
constexpr double kUtmScale = 0.9996;
// Added to each easting so that positions west of the central meridian stay positive.
constexpr double kFalseEasting = 500000.0;
constexpr double kFalseNorthingSouth = 10000000.0;
constexpr char kBandLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
// 76 45' 00": beyond it the zone text says the latitude is out of range.
constexpr long kUtmLatitudeLimitSeconds = (76 * 60 + 45) * 60;

struct EllipsoidShape {
  double semiMajor;
  double flattening;
};

EllipsoidShape Shape(Ellipsoid e) {
  switch (e) {
    case Ellipsoid::International1924: return {6378388.0, 1.0 / 297.0};
    // This ellipsoid is given by its two axes, so the flattening is derived from them, about
    // 1/294.98.
    case Ellipsoid::Clarke1866: return {6378206.4, (6378206.4 - 6356583.8) / 6378206.4};
    case Ellipsoid::Clarke1880: return {6378249.145, 1.0 / 293.465};
    case Ellipsoid::Everest1830: return {6377276.345, 1.0 / 300.8017};
    case Ellipsoid::Bessel1841: return {6377397.155, 1.0 / 299.1528128};
  }
  // Reached only for a value outside the enumeration, and gives the same shape as
  // International1924.
  return {6378388.0, 1.0 / 297.0};
}

// A record of the region table: the hundreds digit of `code` says whether a
// longitude span follows (4) or not (2).
struct RegionRecord {
  // The last digit is the ellipsoid's number in the normal case. The middle digit replaces it when
  // the record before this one has a span that holds the longitude.
  int code;
  // Upper latitude in signed degrees, not included. The spans below are in signed degrees too,
  // with west negative.
  double limit;
  double west = 0;
  double east = 0;
  bool hasSpan() const { return code / 100 == 4; }
};

// The records must stay in order of rising limit, because the search takes the first one whose
// limit lies above the latitude. The closing limit of 99 catches everything that is left.
struct RegionList {
  bool north;
  int firstZone;
  int lastZone;
  std::vector<RegionRecord> records;
};

// Built once, on the first call. A zone with no entry, such as northern zone 23, falls back to
// International1924 in UtmEllipsoid.
const std::vector<RegionList>& RegionTable() {
  static const std::vector<RegionList> table = {
      {true, 1, 1, {{201, 46}, {202, 62}, {201, 99}}},
      {true, 2, 2, {{201, 48}, {202, 64}, {201, 99}}},
      {true, 3, 3, {{201, 50}, {202, 99}}},
      {true, 4, 4, {{201, 52}, {202, 99}}},
      {true, 5, 5, {{201, 54}, {202, 99}}},
      {true, 6, 6, {{201, 56}, {202, 99}}},
      {true, 7, 7, {{201, 54}, {202, 99}}},
      {true, 8, 8, {{201, 52}, {202, 99}}},
      {true, 9, 9, {{201, 28}, {202, 99}}},
      {true, 10, 10, {{201, 26}, {202, 99}}},
      {true, 11, 11, {{201, 22}, {202, 99}}},
      {true, 12, 12, {{201, 20}, {202, 99}}},
      {true, 13, 13, {{201, 16}, {202, 99}}},
      {true, 14, 14, {{201, 12}, {202, 99}}},
      {true, 15, 15, {{201, 10}, {202, 99}}},
      {true, 16, 16, {{201, 8}, {202, 99}}},
      {true, 17, 17, {{201, 6}, {202, 99}}},
      {true, 18, 18, {{201, 16}, {402, 77, -74, -72}, {412, 79, -74, -72}, {222, 99}}},
      {true, 19, 19, {{201, 14}, {202, 74}, {201, 99}}},
      {true, 20, 20, {{201, 12}, {202, 72}, {201, 99}}},
      {true, 21, 21, {{201, 44}, {202, 60}, {201, 99}}},
      {true, 22, 22, {{201, 46}, {202, 58}, {201, 99}}},
      {true, 34, 34, {{403, 4, 19.5, 24}, {211, 99}}},
      {true, 35, 35, {{203, 5}, {201, 99}}},
      {true, 36, 36, {{203, 6}, {201, 99}}},
      {true, 37, 37, {{203, 5}, {201, 99}}},
      {true, 41, 41, {{401, 20, 63, 66}, {441, 30, 61.5, 63}, {441, 36, 61.5, 66}, {211, 99}}},
      {true, 42, 42, {{401, 10, 70, 72}, {441, 18, 66, 70}, {244, 37}, {201, 99}}},
      {true, 43, 43, {{401, 4, 74, 78}, {441, 9, 72, 74}, {244, 38}, {201, 99}}},
      {true, 44, 44, {{201, 2}, {204, 36}, {201, 99}}},
      {true, 45, 45, {{201, 14}, {204, 37}, {201, 99}}},
      {true, 46, 46, {{405, 8, 94, 96}, {211, 15}, {204, 34}, {201, 99}}},
      {true, 47, 47, {{405, 2.333, 101, 102}, {445, 3, 100, 101}, {445, 4, 99, 100}, {445, 5, 98, 99},
                      {445, 6, 96, 98}, {444, 23, 100, 102}, {414, 24, 98, 100}, {414, 28, 96, 98}, {211, 99}}},
      {true, 48, 48, {{405, 1.167, 103, 104}, {445, 1.25, 104, 106}, {445, 1.33, 102.5, 103},
                      {445, 1.667, 102, 102.5}, {445, 6, 106, 108}, {244, 24}, {201, 99}}},
      {true, 49, 49, {{205, 9}, {404, 12, 110, 114}, {414, 17, 108, 110}, {211, 99}}},
      {true, 50, 50, {{205, 8}, {402, 14, 114, 118}, {412, 20, 118, 120}, {411, 39, 118, 120},
                      {451, 40, 114, 118}, {255, 54}, {201, 99}}},
      {true, 51, 51, {{205, 4}, {402, 21, 120, 121.5}, {411, 21, 123, 126}, {412, 21.5, 121.5, 123},
                      {411, 32, 124, 126}, {451, 38, 120, 124}, {255, 55}, {201, 99}}},
      {true, 52, 52, {{401, 6, 126, 128}, {421, 12, 126, 128}, {411, 24, 126, 130}, {451, 28, 130, 132},
                      {255, 54}, {201, 99}}},
      {true, 53, 53, {{201, 31}, {205, 56}, {201, 99}}},
      {true, 54, 54, {{201, 30}, {205, 55}, {201, 99}}},
      {true, 55, 55, {{201, 40}, {205, 54}, {201, 99}}},
      {true, 56, 56, {{201, 44}, {205, 53}, {201, 99}}},
      {true, 57, 57, {{201, 48}, {205, 52}, {201, 99}}},
      {true, 59, 59, {{401, 51, 172, 174}, {421, 55, 168, 172}, {222, 58}, {201, 99}}},
      {true, 60, 60, {{201, 48}, {202, 60}, {201, 99}}},
      {false, 32, 32, {{201, -20}, {203, -5}, {201, 99}}},
      {false, 33, 33, {{201, -36}, {203, -5}, {201, 99}}},
      {false, 34, 34, {{201, -38}, {203, 99}}},
      {false, 35, 35, {{201, -36}, {203, 99}}},
      {false, 36, 36, {{201, -34}, {203, 99}}},
      {false, 37, 37, {{401, -28, 36, 38}, {431, -20, 38, 42}, {233, 99}}},
      {false, 47, 47, {{201, -6}, {205, 99}}},
      {false, 48, 48, {{201, -9}, {205, 99}}},
      {false, 49, 51, {{201, -12}, {205, 99}}},
      {false, 52, 52, {{401, -12, 126, 129}, {451, -6, 126, 129}, {211, 99}}},
  };
  return table;
}

// Forward Transverse Mercator by the Krüger series in the third flattening
// (terms to n^4: well under a millimetre within a zone).
void TransverseMercator(const EllipsoidShape& shape, double phi, double lambda, double& x, double& y) {
  // Angles are in radians, and `lambda` is measured from the central meridian. The results are
  // scaled metres from that meridian and the equator, without the false offsets, which UtmProject
  // adds.
  const double f = shape.flattening;
  const double n = f / (2 - f);
  const double n2 = n * n;
  const double n3 = n2 * n;
  const double n4 = n3 * n;
  // Radius of the circle whose circumference equals the length of a full meridian; it turns the
  // angles below into metres.
  const double rectifying = shape.semiMajor / (1 + n) * (1 + n2 / 4 + n4 / 64);
  const double alpha[4] = {n / 2 - 2 * n2 / 3 + 5 * n3 / 16 + 41 * n4 / 180,
                           13 * n2 / 48 - 3 * n3 / 5 + 557 * n4 / 1440, 61 * n3 / 240 - 103 * n4 / 140,
                           49561 * n4 / 161280};
  const double e = std::sqrt(f * (2 - f));
  // Tangent of the conformal latitude. It maps the ellipsoid onto a sphere, so the next two lines
  // can use the simple spherical projection.
  const double t = std::sinh(std::atanh(std::sin(phi)) - e * std::atanh(e * std::sin(phi)));
  const double xiPrime = std::atan2(t, std::cos(lambda));
  const double etaPrime = std::atanh(std::sin(lambda) / std::sqrt(1 + t * t));
  double xi = xiPrime;
  double eta = etaPrime;
  // Each term corrects the spherical result for the flattening. The sums use the uncorrected
  // xiPrime and etaPrime throughout, so xi and eta must stay separate variables. On the central
  // meridian etaPrime is 0, and x therefore comes out as 0.
  for (int j = 1; j <= 4; ++j) {
    const double a = alpha[j - 1];
    xi += a * std::sin(2 * j * xiPrime) * std::cosh(2 * j * etaPrime);
    eta += a * std::cos(2 * j * xiPrime) * std::sinh(2 * j * etaPrime);
  }
  x = kUtmScale * rectifying * eta;
  y = kUtmScale * rectifying * xi;
}

}  // namespace

SplitPosition SplitDegrees(std::int32_t x, std::int32_t y) {
  // Widened to 64 bits before subtracting, so no 32-bit input can overflow. A position exactly on
  // Greenwich or the equator is labelled W or N.
  const std::int64_t dx = std::llabs(std::int64_t{kXAtGreenwich} - x);
  const std::int64_t dy = std::llabs(std::int64_t{kYAtEquator} - y);
  return {SplitAxis(dx, x <= kXAtGreenwich ? 'W' : 'E'), SplitAxis(dy, y <= kYAtEquator ? 'N' : 'S')};
}

LatLonTexts FormatLatLonText(std::int32_t x, std::int32_t y, WithPrefix prefix) {
  const SplitPosition s = SplitDegrees(x, y);
  const bool with = prefix == WithPrefix::Yes;
  return {AxisText(with ? "Lon " : "", s.longitude), AxisText(with ? "Lat " : "", s.latitude)};
}

std::string GridSquareText(std::int32_t x, std::int32_t y) {
  return MaidenheadLocator(x, y, SubsquareCase::Upper);
}

// Works in arc-seconds from 180 degrees west and from the south pole. For "CN87", C and 8 give 2 x
// 72000 + 8 x 7200 = 201600 for the west edge, and N and 7 give 13 x 36000 + 7 x 3600 = 493200 for
// the south edge. The box is then 7200 wide and 3600 high, which is 124 to 122 west and 47 to 48
// north.
std::optional<MapBounds> GridSquareEdges(std::string_view text) {
  const std::string c = LocatorCharacters(text);
  if (c.size() < 2 || !IsLetter(c[0]) || !IsLetter(c[1])) return std::nullopt;
  std::int64_t west = std::int64_t{c[0] - 'A'} * 72000;
  std::int64_t south = std::int64_t{c[1] - 'A'} * 36000;
  std::int64_t width = 72000;
  std::int64_t height = 36000;
  const bool square = c.size() >= 4 && IsDigit(c[2]) && IsDigit(c[3]);
  // Half a pair moves the corner, but only a full pair shrinks the box: "CN8" starts at 201600 and
  // keeps the field's width of 72000. Characters seven and eight are not used here.
  if (c.size() >= 3 && IsDigit(c[2])) west += std::int64_t{c[2] - '0'} * 7200;
  if (c.size() >= 4 && IsDigit(c[3])) south += std::int64_t{c[3] - '0'} * 3600;
  if (square) {
    width = 7200;
    height = 3600;
    if (c.size() >= 5 && IsLetter(c[4])) west += std::int64_t{c[4] - 'A'} * 300;
    if (c.size() >= 6 && IsLetter(c[5])) south += std::int64_t{c[5] - 'A'} * 150;
    if (c.size() >= 6 && IsLetter(c[4]) && IsLetter(c[5])) {
      width = 300;
      height = 150;
    }
  }
  // Letters past the last field would put the box off the world, so each edge is held within the
  // map.
  const auto clampX = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, kXMax)); };
  const auto clampY = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, kYMax)); };
  // Internal y counts down from the north pole, so latitudes are subtracted from 648000, the
  // arc-seconds in 180 degrees. The north edge thus has the smaller y: for "CN87" it is 15,120,000
  // against 15,480,000 in the south.
  return MapBounds{.west = clampX(100 * west),
                   .east = clampX(100 * (west + width)),
                   .north = clampY(100 * (648000 - south - height)),
                   .south = clampY(100 * (648000 - south))};
}

std::optional<InternalPoint> GridSquareCentre(std::string_view text) {
  const auto edges = GridSquareEdges(text);
  if (!edges) return std::nullopt;
  return InternalPoint{static_cast<std::int32_t>((std::int64_t{edges->west} + edges->east) / 2),
                       static_cast<std::int32_t>((std::int64_t{edges->south} + edges->north) / 2)};
}

const std::array<SectionalChart, kSectionalChartCount>& SectionalCharts() { return kCharts; }

std::string CapGridName(double w, double l) {
  std::string name;
  for (const SectionalChart& chart : kCharts) {
    // The north and west edges belong to a chart, the south and east edges do not. This keeps
    // column and row below the number of cells on the chart.
    if (!(chart.south < l && l <= chart.north && chart.east < w && w <= chart.west)) continue;
    const int column = static_cast<int>((chart.west - w) * 4);
    const int row = static_cast<int>((chart.north - l) * 4);
    const int perRow = static_cast<int>((chart.west - chart.east) * 4);
    char part[24];
    std::snprintf(part, sizeof part, "%s%03d", chart.shortName, row * perRow + column + 1);
    // Overlapping charts each add their own name: w 90.5 and l 38 give "MCK251/STL227".
    if (!name.empty()) name += '/';
    name += part;
  }
  return name;
}

// `plainZone` is the zone by longitude alone, before the exceptions for bands V and X.
Ellipsoid UtmEllipsoid(int plainZone, double north, double east) {
  const bool northern = north >= 0;
  for (const RegionList& list : RegionTable()) {
    if (list.north != northern || plainZone < list.firstZone || plainZone > list.lastZone) continue;
    for (std::size_t i = 0; i < list.records.size(); ++i) {
      const RegionRecord& r = list.records[i];
      if (north >= r.limit) continue;
      bool tens = false;
      if (i > 0) {
        const RegionRecord& before = list.records[i - 1];
        tens = before.hasSpan() && before.west <= east && east < before.east;
      }
      // In northern zone 18 at latitude 78 the record 412 applies. At longitude -73 the span of
      // the 402 before it matches, so the middle digit 1 is used; at -75 it is the last digit, 2.
      const int number = tens ? r.code / 10 % 10 : r.code % 10;
      return number >= 1 && number <= 5 ? static_cast<Ellipsoid>(number) : Ellipsoid::International1924;
    }
    break;
  }
  return Ellipsoid::International1924;
}

UtmPosition UtmProject(double lat, double lon) {
  UtmPosition out;
  // Longitude -122.4 gives 57.6 / 6 = 9.6, so zone 10. Longitude 180 would give 61 and is put in
  // zone 60.
  int zone = static_cast<int>(std::floor((lon + 180) / 6)) + 1;
  if (lon >= 180) zone = 60;
  zone = std::clamp(zone, 1, 60);
  const int bandIndex = std::clamp(static_cast<int>(std::floor((lat + 96) / 8)), 0, 23);
  out.band = kBandLetters[bandIndex];
  // Must run before the zone is changed below, since the region table is keyed by the plain zone.
  out.ellipsoid = UtmEllipsoid(zone, lat, lon);
  // In band V, zone 32 is widened westward to 3 degrees east. In band X, zones 32, 34 and 36 are
  // not used, and their longitudes are shared among 31, 33, 35 and 37; 10 degrees east becomes
  // zone 33.
  if (out.band == 'V' && lon >= 3 && lon < 12) zone = 32;
  if (out.band == 'X' && zone >= 32 && zone <= 36) {
    zone = lon < 9 ? 31 : lon < 21 ? 33 : lon < 33 ? 35 : 37;
  }
  out.zone = zone;
  // The middle of the final zone, such as -123 for zone 10, so it has to follow the exceptions
  // above.
  const double centralMeridian = 6.0 * zone - 183.0;
  double x = 0;
  double y = 0;
  TransverseMercator(Shape(out.ellipsoid), lat * kPi / 180, (lon - centralMeridian) * kPi / 180, x, y);
  out.easting = x + kFalseEasting;
  // Northings south of the equator are negative, and the added 10,000 km makes them positive.
  out.northing = lat < 0 ? y + kFalseNorthingSouth : y;
  return out;
}

// Cuts to whole metres, then raises a value in the last ten metres before a multiple of 100 km to
// that multiple: 499995.7 becomes 500000, while 499989 stays.
long UtmWholeMetres(double value) {
  long m = static_cast<long>(value);
  if (m % 100000 >= 99990) m = (m / 100000 + 1) * 100000;
  return m;
}

UtmTexts UtmText(std::int32_t x, std::int32_t y) {
  const SplitPosition s = SplitDegrees(x, y);
  // Whole arc-seconds only, so the UTM text belongs to the position as the degree text shows it.
  const auto seconds = [](const DegreeRecord& r) { return (r.degrees * 60 + r.minutes) * 60 + r.seconds; };
  char text[64];
  // Exactly 76 45' 00" still passes; one second more gives the message, padded on the left to 19
  // characters, and an empty northing.
  if (seconds(s.latitude) > kUtmLatitudeLimitSeconds) {
    std::snprintf(text, sizeof text, "%*.*s", 19, 19, "Lat Out Of Range");
    return {text, ""};
  }
  // Here north and east are positive, unlike the positive-west longitude of CapGridName.
  const double lat = static_cast<double>(seconds(s.latitude)) / 3600.0 * (s.latitude.hemisphere == 'S' ? -1 : 1);
  const double lon = static_cast<double>(seconds(s.longitude)) / 3600.0 * (s.longitude.hemisphere == 'W' ? -1 : 1);
  const UtmPosition p = UtmProject(lat, lon);
  UtmTexts out;
  // The first text carries zone, band and easting together: latitude 47 on the meridian 123 west
  // gives "10 T 0500000".
  std::snprintf(text, sizeof text, "%2ld %c %07ld", static_cast<long>(p.zone), p.band, UtmWholeMetres(p.easting));
  out.zone = text;
  std::snprintf(text, sizeof text, "%07ld", UtmWholeMetres(p.northing));
  out.northing = text;
  return out;
}

}  // namespace korvane
