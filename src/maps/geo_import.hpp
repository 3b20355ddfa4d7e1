// Importing geographic vector data (GeoJSON and TopoJSON, longitude and
// latitude in degrees) and turning it into map points and labels: land as
// filled polygons cut into tiles, lines such as coastlines and borders, and
// names as labels. Used by the map converter that makes the shipped maps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "maps/map_records.hpp"

namespace korvane {

struct GeoPoint {
  double lon = 0;
  double lat = 0;
  bool operator==(const GeoPoint&) const = default;
};
using GeoRing = std::vector<GeoPoint>;

// One polygon: the outer ring, then its holes. `feature` groups the
// polygons of one feature (a country of several islands) for its label.
struct GeoPolygon {
  std::vector<GeoRing> rings;
  int feature = 0;
};

struct GeoFeatureName {
  std::string name;
  std::string id;  // the feature's "id" (a code such as a FIPS number), "" without one
};

struct GeoLayer {
  std::vector<GeoPolygon> polygons;
  std::vector<std::vector<GeoPoint>> lines;
  std::vector<GeoFeatureName> features;  // by feature number
  // What was skipped and why, one text each, naming the feature (or arc) by
  // its index: coordinates that are not finite or lie off the globe, values
  // of the wrong type.
  std::vector<std::string> skipped;
};

// Longitudes up to 540 degrees either way are taken (data that runs on past
// the antimeridian); latitudes only on the globe.
inline constexpr double kGeoLongitudeReach = 540.0;

// Which arcs of a TopoJSON object to take as lines: those shared by two of
// its geometries (borders between countries), or those used by only one
// (outlines facing the sea).
enum class TopoMesh { None, Shared, Outer };

// Reads a GeoJSON document (FeatureCollection, Feature or geometry) or a
// TopoJSON topology. For TopoJSON `objectName` chooses the object ("" = the
// first) and `mesh` whether its arcs become lines instead of its geometries.
// False with a message on a document that is neither.
bool ReadGeoDocument(std::string_view text, std::string_view objectName, TopoMesh mesh, GeoLayer& layer,
                     std::string& error);

struct GeoBox {
  double west = -180;
  double south = -90;
  double east = 180;
  double north = 90;
};

struct PolygonStyle {
  std::uint8_t edgeColour = 1;     // the kind of outline segments (never 0)
  std::uint8_t fillStyle = 131;    // closing style: the fill colour
  std::uint8_t holeStyle = 136;    // holes (lakes) are filled white over the land
  double tileDegrees = 10;         // 0: no tiling
};

// Polygons clipped to `clip` and cut at the tile grid; rings that cross the
// antimeridian are split there. Segments along a cut are moves (kind 0xFF),
// so only the true outline is drawn.
void AddFilledPolygons(const GeoLayer& layer, const GeoBox& clip, const PolygonStyle& style, MapData& out);

// Lines clipped to `clip`, broken where they jump across the antimeridian.
void AddLines(const GeoLayer& layer, const GeoBox& clip, std::uint8_t colour, std::uint8_t lineStyle, MapData& out);

// One label per named feature, at the centroid of its largest ring, when
// that lies inside `clip`; the display range grows with the feature's size.
void AddFeatureLabels(const GeoLayer& layer, const GeoBox& clip, std::uint8_t kind, MapData& out);

// Clipping of a ring to a box (Sutherland-Hodgman), exposed for tests.
GeoRing ClipRing(const GeoRing& ring, const GeoBox& box);

}  // namespace korvane
