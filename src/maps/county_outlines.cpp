/*
 * Builds the name and the drawable map of a county outline. The name comes from the first two FIPS
 * digits, looked up in a state table, followed by the county name filtered byte by byte. The map
 * comes from thinning each ring and collecting the results in one layer, which the filled-polygon
 * writer of the geo import turns into records. Thinning works on a vector of keep flags: the ring
 * function fixes three anchor points, the stack-driven helper adds flags between them, and the
 * flagged vertices are then copied in order.
 */
#include "maps/county_outlines.hpp"

#include <array>
#include <cmath>

namespace korvane {

namespace {

struct StateCode {
  std::string_view fips;
  std::string_view abbreviation;
};

// The codes have gaps (03, 07, 14, 43 and 52 are absent), so rows are found by comparing text, not
// by position.
constexpr std::array<StateCode, 60> kStates = {{
    {"01", "AL"}, {"02", "AK"}, {"04", "AZ"}, {"05", "AR"}, {"06", "CA"}, {"08", "CO"}, {"09", "CT"},
    {"10", "DE"}, {"11", "DC"}, {"12", "FL"}, {"13", "GA"}, {"15", "HI"}, {"16", "ID"}, {"17", "IL"},
    {"18", "IN"}, {"19", "IA"}, {"20", "KS"}, {"21", "KY"}, {"22", "LA"}, {"23", "ME"}, {"24", "MD"},
    {"25", "MA"}, {"26", "MI"}, {"27", "MN"}, {"28", "MS"}, {"29", "MO"}, {"30", "MT"}, {"31", "NE"},
    {"32", "NV"}, {"33", "NH"}, {"34", "NJ"}, {"35", "NM"}, {"36", "NY"}, {"37", "NC"}, {"38", "ND"},
    {"39", "OH"}, {"40", "OK"}, {"41", "OR"}, {"42", "PA"}, {"44", "RI"}, {"45", "SC"}, {"46", "SD"},
    {"47", "TN"}, {"48", "TX"}, {"49", "UT"}, {"50", "VT"}, {"51", "VA"}, {"53", "WA"}, {"54", "WV"},
    {"55", "WI"}, {"56", "WY"}, {"60", "AS"}, {"64", "FM"}, {"66", "GU"}, {"68", "MH"}, {"69", "MP"},
    {"70", "PW"}, {"72", "PR"}, {"74", "UM"}, {"78", "VI"},
}};

// The plain letter of a two-byte UTF-8 Latin-1 letter (C3 80 .. C3 BF), 0 for others.
char PlainLetter(unsigned char second) {
  // Two runs of 32 letters, capitals then small ones. For C3 B1 (n with tilde) the index is 0xB1 -
  // 0x80 = 49, which is 17 in the second run: 'N'.
  static constexpr std::string_view kPlain = "AAAAAAACEEEEIIIIDNOOOOO/OUUUUYTsAAAAAAACEEEEIIIIDNOOOOO/OUUUUYTY";
  // A byte below 0x80 wraps round to a huge index, so the one size check rejects both ends.
  const std::size_t i = static_cast<std::size_t>(second) - 0x80;
  if (i >= kPlain.size()) return 0;
  const char c = kPlain[i];
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return c >= 'A' && c <= 'Z' ? c : 0;
}

// Measures in plain degrees, without narrowing longitude by latitude. With a = (0,0), b = (10,0)
// and p = (13,4), t is 1.3, held to 1, and the distance is hypot(3,4) = 5.
double DistanceToSegment(GeoPoint p, GeoPoint a, GeoPoint b) {
  const double dx = b.lon - a.lon;
  const double dy = b.lat - a.lat;
  const double length2 = dx * dx + dy * dy;
  // When a and b coincide, t stays 0 and the result is the distance to a, with no division by
  // zero.
  double t = length2 > 0 ? ((p.lon - a.lon) * dx + (p.lat - a.lat) * dy) / length2 : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return std::hypot(p.lon - (a.lon + t * dx), p.lat - (a.lat + t * dy));
}

// Only flags strictly between `first` and `last` are set; the caller must already have marked both
// ends.
void Simplify(const GeoRing& ring, std::size_t first, std::size_t last, double tolerance, std::vector<bool>& keep) {
  // An explicit stack: long rings must not recurse deeply.
  std::vector<std::pair<std::size_t, std::size_t>> spans = {{first, last}};
  while (!spans.empty()) {
    const auto [from, to] = spans.back();
    spans.pop_back();
    double farthest = 0;
    std::size_t at = from;
    for (std::size_t i = from + 1; i < to; ++i) {
      const double d = DistanceToSegment(ring[i], ring[from], ring[to]);
      if (d > farthest) {
        farthest = d;
        at = i;
      }
    }
    // `at` lies strictly between the ends here, so both new spans are shorter and the loop must
    // finish. Neighbouring vertices leave `farthest` at 0 and add nothing.
    if (farthest > tolerance) {
      keep[at] = true;
      spans.push_back({from, at});
      spans.push_back({at, to});
    }
  }
}

}  // namespace

std::string_view StateAbbreviationOfFips(std::string_view stateFips) {
  for (const StateCode& s : kStates) {
    if (s.fips == stateFips) return s.abbreviation;
  }
  return {};
}

std::string CountyOutlineFileName(std::string_view fips, std::string_view countyName) {
  const std::string_view state = StateAbbreviationOfFips(fips.substr(0, std::min<std::size_t>(fips.size(), 2)));
  if (state.empty() || fips.size() < 2) return {};
  std::string name(state);
  for (std::size_t i = 0; i < countyName.size(); ++i) {
    const auto c = static_cast<unsigned char>(countyName[i]);
    if (c >= 'a' && c <= 'z') {
      name.push_back(static_cast<char>(c - 'a' + 'A'));
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      name.push_back(static_cast<char>(c));
    } else if (c == ' ' || c == '-') {
      // A run of spaces and hyphens gives a single "_". `name` starts with the state letters, so
      // back() has a character to look at. "St. Lawrence" in New York becomes "NYST_LAWRENCE.MAP".
      if (name.back() != '_') name.push_back('_');
    } else if (c == 0xC3 && i + 1 < countyName.size()) {
      // The increment consumes the second byte even when it yields no letter.
      if (const char plain = PlainLetter(static_cast<unsigned char>(countyName[++i]))) name.push_back(plain);
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name + ".MAP";
}

GeoRing SimplifyRing(const GeoRing& ring, double tolerance) {
  constexpr std::size_t kSmallestRing = 4;
  if (ring.size() <= kSmallestRing || tolerance <= 0) return ring;
  std::vector<bool> keep(ring.size(), false);
  const std::size_t last = ring.size() - 1;
  // The last point repeats the first in a closed ring, so both must survive for the result to stay
  // closed.
  keep[0] = keep[last] = true;
  // A closed ring: split at the point farthest from the first, so both
  // halves have a chord to measure against.
  std::size_t far = 1;
  double farthest = 0;
  for (std::size_t i = 1; i < last; ++i) {
    const double d = std::hypot(ring[i].lon - ring[0].lon, ring[i].lat - ring[0].lat);
    if (d > farthest) {
      farthest = d;
      far = i;
    }
  }
  keep[far] = true;
  Simplify(ring, 0, far, tolerance, keep);
  Simplify(ring, far, last, tolerance, keep);
  GeoRing out;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (keep[i]) out.push_back(ring[i]);
  }
  // The anchors guarantee only three points, one short of a closed triangle. A ring that lies
  // wholly within the tolerance therefore comes back unthinned.
  return out.size() >= kSmallestRing ? out : ring;
}

MapData CountyOutlineMap(const std::vector<GeoPolygon>& polygons, double tolerance, std::uint8_t edgeColour,
                         std::uint8_t fillStyle) {
  GeoLayer layer;
  for (const GeoPolygon& polygon : polygons) {
    GeoPolygon simplified;
    // Ring order must be kept: the polygon writer takes the first ring as the outer one.
    for (const GeoRing& ring : polygon.rings) simplified.rings.push_back(SimplifyRing(ring, tolerance));
    layer.polygons.push_back(std::move(simplified));
  }
  PolygonStyle style;
  style.edgeColour = edgeColour;
  style.fillStyle = fillStyle;
  style.holeStyle = fillStyle;
  // Zero turns tiling off, so each ring is cut only by the overall window.
  style.tileDegrees = 0;
  MapData map;
  AddFilledPolygons(layer, GeoBox{}, style, map);
  return map;
}

}  // namespace korvane
