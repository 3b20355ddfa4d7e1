/*
 * Checks the import of GeoJSON and TopoJSON. ReadGeoDocument parses a document into a GeoLayer of
 * polygons, lines and features; AddFilledPolygons, AddLines and AddFeatureLabels then append that
 * layer to a MapData as points and labels, cutting at tile borders, at the antimeridian and at a
 * clip box. A document that cannot be used makes the read return false with an error text, while a
 * bad feature or coordinate can be skipped and noted in the layer's skipped list. The last test
 * writes the map to bytes and reads it back.
 */
#include "maps/geo_import.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>

#include "core/coordinates.hpp"
#include "maps/map_file.hpp"
#include "maps/map_file_writer.hpp"
#include "maps/recording_map_effects.hpp"

namespace korvane {
namespace {

// A square island 12..28 E, 2..18 N with a lake, and a line across the
// antimeridian.
constexpr const char* kFixture = R"({
  "type": "FeatureCollection",
  "features": [
    {"type": "Feature", "properties": {"NAME": "Squareland"},
     "geometry": {"type": "Polygon", "coordinates": [
       [[12, 2], [28, 2], [28, 18], [12, 18], [12, 2]],
       [[14, 4], [16, 4], [16, 6], [14, 6], [14, 4]]]}},
    {"type": "Feature", "properties": {"name": "Dateline"},
     "geometry": {"type": "LineString", "coordinates": [[170, 5], [179, 5], [-179, 5], [-170, 5]]}}
  ]})";

// Regroups the flat point list into polygons. A point of style kStylePolygonFirst opens a new one,
// and the points after it belong to it if their style is at least that value, which takes in fill
// styles such as 131 and 136. Points of lower styles are left out.
std::vector<std::vector<MapPoint>> Polygons(const MapData& data) {
  std::vector<std::vector<MapPoint>> polys;
  for (const MapPoint& p : data.points) {
    if (p.style == kStylePolygonFirst) polys.emplace_back();
    if (p.style >= kStylePolygonFirst && !polys.empty()) polys.back().push_back(p);
  }
  return polys;
}

TEST(GeoImport, LandIsCutIntoTilesWithCutsAsMovesAndTheLakeFilledWhite) {
  GeoLayer layer;
  std::string error;
  ASSERT_TRUE(ReadGeoDocument(kFixture, "", TopoMesh::None, layer, error)) << error;
  // The lake is the second ring of the same polygon, not a polygon of its own.
  ASSERT_EQ(layer.polygons.size(), 1u);
  ASSERT_EQ(layer.features.size(), 2u);
  EXPECT_EQ(layer.features[0].name, "Squareland");
  MapData data;
  PolygonStyle style;
  // The island spans 12 to 28 E and 2 to 18 N, so the grid lines at 20 E and 10 N cut it into four
  // pieces. The lake, 14 to 16 E and 4 to 6 N, touches no grid line and stays whole.
  style.tileDegrees = 10;
  style.edgeColour = 1;
  style.fillStyle = 131;
  AddFilledPolygons(layer, GeoBox{}, style, data);
  const auto polys = Polygons(data);
  // Four 10-degree tiles of land, and the lake in one tile.
  ASSERT_EQ(polys.size(), 5u);
  int coastSegments = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& poly = polys[i];
    // Four corners and the closing point, which repeats the first and carries the fill style.
    ASSERT_EQ(poly.size(), 5u);
    EXPECT_EQ(poly.front().kind, kPointMove);
    EXPECT_EQ(poly.back().style, 131);
    EXPECT_EQ(poly.back().x, poly.front().x);
    for (std::size_t k = 1; k + 1 < poly.size(); ++k) EXPECT_EQ(poly[k].style, kStylePolygonMore);
    // The kind on a point belongs to the segment that ends there, so the count starts at the
    // second point. Kind 1 is the edge colour set above; segments along a cut have another kind
    // and add nothing.
    for (std::size_t k = 1; k < poly.size(); ++k) coastSegments += poly[k].kind == 1 ? 1 : 0;
  }
  // Each tile has two edges on the coast and two on cuts.
  EXPECT_EQ(coastSegments, 8);
  EXPECT_EQ(polys[4].back().style, 136);
  for (const MapPoint& p : data.points) EXPECT_NE(p.kind, 0);
}

TEST(GeoImport, LinesBreakAtTheAntimeridian) {
  GeoLayer layer;
  std::string error;
  ASSERT_TRUE(ReadGeoDocument(kFixture, "", TopoMesh::None, layer, error));
  MapData data;
  AddLines(layer, GeoBox{}, 4, 0, data);
  // Between 179 and -179 the line crosses 180, and a move takes the place of the segment there. No
  // extra points are added at the crossing, which keeps the count at four.
  ASSERT_EQ(data.points.size(), 4u);
  EXPECT_EQ(data.points[0].kind, kPointMove);
  EXPECT_EQ(data.points[0].x, XFromLongitude(170));
  EXPECT_EQ(data.points[1].kind, 4);
  EXPECT_EQ(data.points[2].kind, kPointMove);
  EXPECT_EQ(data.points[2].x, XFromLongitude(-179));
  EXPECT_EQ(data.points[3].kind, 4);
}

TEST(GeoImport, RingsAcrossTheAntimeridianAreSplitThere) {
  const char* doc = R"({"type": "Polygon", "coordinates": [[[170, 0], [-170, 0], [-170, 10], [170, 10], [170, 0]]]})";
  GeoLayer layer;
  std::string error;
  ASSERT_TRUE(ReadGeoDocument(doc, "", TopoMesh::None, layer, error)) << error;
  MapData data;
  PolygonStyle style;
  // Zero turns the tile grid off, so the two pieces can come only from the split at the
  // antimeridian.
  style.tileDegrees = 0;
  AddFilledPolygons(layer, GeoBox{}, style, data);
  const auto polys = Polygons(data);
  ASSERT_EQ(polys.size(), 2u);
  for (const auto& poly : polys) {
    for (const MapPoint& p : poly) {
      EXPECT_GE(p.x, 0);
      EXPECT_LE(p.x, kXMax);
    }
  }
  // One piece runs from 180 W to 170 W, the other from 170 E to 180 E.
  auto byX = [](const MapPoint& a, const MapPoint& b) { return a.x < b.x; };
  std::vector<std::pair<std::int32_t, std::int32_t>> spans;
  for (const auto& poly : polys) {
    spans.emplace_back(std::min_element(poly.begin(), poly.end(), byX)->x,
                       std::max_element(poly.begin(), poly.end(), byX)->x);
  }
  // Sorted so that the checks do not depend on which piece is written first.
  std::sort(spans.begin(), spans.end());
  EXPECT_EQ(spans[0], std::make_pair(0, XFromLongitude(-170)));
  EXPECT_EQ(spans[1], std::make_pair(XFromLongitude(170), kXMax));
}

TEST(GeoImport, LabelsSitAtTheCentroidOfNamedPolygons) {
  GeoLayer layer;
  std::string error;
  ASSERT_TRUE(ReadGeoDocument(kFixture, "", TopoMesh::None, layer, error));
  MapData data;
  AddFeatureLabels(layer, GeoBox{}, 1, data);
  ASSERT_EQ(data.labels.size(), 1u);
  EXPECT_EQ(data.labels[0].name, "Squareland");
  // (12 + 28) / 2 = 20, and the latitude is (2 + 18) / 2 = 10. The lake does not count: taking its
  // area out would move the centre to about 20.08 E. The named line gets no label.
  EXPECT_EQ(data.labels[0].x, XFromLongitude(20));
  EXPECT_EQ(data.labels[0].y, YFromLatitude(10));
  EXPECT_GT(data.labels[0].range, 0);
  MapData none;
  // The box is given as west, south, east, north; the centroid at 20 E misses its 40 to 50 E.
  AddFeatureLabels(layer, GeoBox{40, 0, 50, 10}, 1, none);  // outside the clip box
  EXPECT_TRUE(none.labels.empty());
}

// Two unit squares side by side sharing the arc at 1 E; quantized with
// scale 1 and translate 0.
constexpr const char* kTopology = R"({
  "type": "Topology",
  "transform": {"scale": [1, 1], "translate": [0, 0]},
  "objects": {"countries": {"type": "GeometryCollection", "geometries": [
     {"type": "Polygon", "arcs": [[0, 1]], "properties": {"name": "West"}},
     {"type": "Polygon", "arcs": [[2, -1]], "properties": {"name": "East"}}]}},
  "arcs": [[[1, 0], [0, 1]],
           [[1, 1], [-1, 0], [0, -1], [1, 0]],
           [[1, 0], [1, 0], [0, 1], [-1, 0]]]
})";

TEST(GeoImport, TopoJsonGeometriesAndMeshes) {
  GeoLayer polys;
  std::string error;
  ASSERT_TRUE(ReadGeoDocument(kTopology, "countries", TopoMesh::None, polys, error)) << error;
  ASSERT_EQ(polys.polygons.size(), 2u);
  EXPECT_EQ(polys.features[0].name, "West");
  // Arc points after the first are offsets from the one before. West joins arc 0, (1,0) to (1,1),
  // with arc 1, which runs (1,1), (0,1), (0,0), (1,0); the point where the two meet is kept once.
  EXPECT_EQ(polys.polygons[0].rings[0],
            (GeoRing{{1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}}));
  // A negative index means an arc taken backwards, -1 standing for arc 0, so East follows arc 2
  // and then arc 0 from (1,1) back to (1,0).
  EXPECT_EQ(polys.polygons[1].rings[0], (GeoRing{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}));

  GeoLayer borders;
  ASSERT_TRUE(ReadGeoDocument(kTopology, "countries", TopoMesh::Shared, borders, error));
  // Arc 0 is used by both squares, so it is the one shared border; arcs 1 and 2 have one user each
  // and form the outer mesh.
  ASSERT_EQ(borders.lines.size(), 1u);
  EXPECT_EQ(borders.lines[0], (std::vector<GeoPoint>{{1, 0}, {1, 1}}));
  GeoLayer outline;
  ASSERT_TRUE(ReadGeoDocument(kTopology, "countries", TopoMesh::Outer, outline, error));
  EXPECT_EQ(outline.lines.size(), 2u);
  GeoLayer missing;
  EXPECT_FALSE(ReadGeoDocument(kTopology, "rivers", TopoMesh::None, missing, error));
}

TEST(GeoImport, BadDocumentsAreRefused) {
  GeoLayer layer;
  std::string error;
  // Three grounds for refusal: cut-off JSON, valid JSON that is not an object, and an object of an
  // unknown type.
  EXPECT_FALSE(ReadGeoDocument("{", "", TopoMesh::None, layer, error));
  EXPECT_FALSE(ReadGeoDocument("[1,2]", "", TopoMesh::None, layer, error));
  EXPECT_FALSE(ReadGeoDocument(R"({"type": "Unknown"})", "", TopoMesh::None, layer, error));
  // Malformed coordinates are skipped, not trusted.
  EXPECT_TRUE(ReadGeoDocument(R"({"type": "LineString", "coordinates": [[1], "x", [2, 3], [null, 1]]})", "",
                              TopoMesh::None, layer, error));
  // [1] has one number, "x" is no list and null is no number, so only (2,3) is left. A line of a
  // single point is still kept in the layer.
  ASSERT_EQ(layer.lines.size(), 1u);
  EXPECT_EQ(layer.lines[0].size(), 1u);
}

// Coordinates off the globe and values of the wrong type are told with the
// feature's (or arc's) index and skipped; nothing loops or throws, and the
// conversion of what was read ends.
TEST(GeoImport, AbsurdCoordinatesAndWrongTypesAreSkippedAndTold) {
  struct Case {
    const char* name;
    const char* document;
    bool read;
    const char* told;  // a part of the first skip text, or "" for none
  };
  const Case cases[] = {
      {"longitude 1e12 in a polygon",
       R"({"type":"FeatureCollection","features":[{"type":"Feature","geometry":{"type":"Polygon",
          "coordinates":[[[0,0],[1e12,0],[1,1],[0,1],[0,0]]]}}]})",
       true, "feature 0: a coordinate"},
      {"longitude 1e300 in a line",
       R"({"type":"FeatureCollection","features":[{"type":"Feature","geometry":null},
          {"type":"Feature","geometry":{"type":"LineString","coordinates":[[0,0],[1e300,5],[2,2]]}}]})",
       true, "feature 1: a coordinate"},
      {"latitude beyond the pole", R"({"type":"LineString","coordinates":[[0,0],[1,91],[2,2]]})", true,
       "feature 0: a coordinate"},
      {"a feature that is not an object", R"({"type":"FeatureCollection","features":[7,{"type":"Feature"}]})",
       true, "feature 0: not an object"},
      {"a geometry type that is not a text",
       R"({"type":"FeatureCollection","features":[{"type":"Feature","geometry":{"type":5,"coordinates":[]}}]})",
       true, "feature 0: a geometry whose \"type\" is not a text"},
      {"properties that are not an object",
       R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":3,"geometry":null}]})", true, ""},
      {"a document type that is not a text", R"({"type":["Topology"],"objects":{}})", false, ""},
      {"a transform that is not numeric",
       R"({"type":"Topology","transform":{"scale":["a",1],"translate":[0,0]},"arcs":[[[0,0],[1,1]]],
          "objects":{"o":{"type":"LineString","arcs":[0]}}})",
       false, ""},
      {"a transform that is not an object",
       R"({"type":"Topology","transform":7,"arcs":[[[0,0],[1,1]]],"objects":{"o":{"type":"LineString","arcs":[0]}}})",
       false, ""},
      {"a topology arc at longitude 1e12",
       R"({"type":"Topology","arcs":[[[0,0],[1e12,1],[2,2]]],"objects":{"o":{"type":"LineString","arcs":[0]}}})",
       true, "arc 0: a coordinate"},
      {"a topology geometry that is not an object",
       R"({"type":"Topology","arcs":[[[0,0],[1,1]]],"objects":{"o":{"type":"GeometryCollection","geometries":[1,
          {"type":{"x":1},"arcs":[0]}]}}})",
       true, "feature 0: a geometry that is not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (TopoMesh mesh : {TopoMesh::None, TopoMesh::Shared}) {
      GeoLayer layer;
      std::string error;
      bool read = false;
      ASSERT_NO_THROW(read = ReadGeoDocument(c.document, "", mesh, layer, error));
      if (mesh != TopoMesh::None) continue;  // the mesh reads the arcs only
      EXPECT_EQ(read, c.read) << error;
      if (!read) {
        EXPECT_FALSE(error.empty());
        continue;
      }
      if (*c.told != '\0') {
        ASSERT_FALSE(layer.skipped.empty());
        EXPECT_NE(layer.skipped[0].find(c.told), std::string::npos) << layer.skipped[0];
      } else {
        EXPECT_TRUE(layer.skipped.empty()) << layer.skipped[0];
      }
      // Coordinates far off the globe must be gone from the layer by now, since the conversion
      // below works on what is left.
      for (const auto& line : layer.lines) {
        for (const GeoPoint& g : line) EXPECT_LE(std::fabs(g.lon), kGeoLongitudeReach);
      }
      MapData out;
      // The output is not looked at; what matters is that these calls return for every document
      // that was read.
      AddFilledPolygons(layer, GeoBox{}, PolygonStyle{}, out);
      AddLines(layer, GeoBox{}, 1, 0, out);
      AddFeatureLabels(layer, GeoBox{}, 1, out);
    }
  }
}

// Longitudes far apart in one ring unwrap in one step each, never in a
// loop of 360-degree steps.
TEST(GeoImport, DistantLongitudesUnwrapAtOnce) {
  GeoLayer layer;
  GeoPolygon poly;
  // The step from 539 to -539 is 1078 degrees; adding three turns at once makes -539 into 541,
  // only 2 degrees from its neighbour.
  poly.rings.push_back({{0, 0}, {539, 0}, {539, 1}, {-539, 1}, {0, 0}});
  layer.polygons.push_back(poly);
  layer.features.push_back({});
  MapData out;
  AddFilledPolygons(layer, GeoBox{}, PolygonStyle{}, out);
  for (const MapPoint& p : out.points) {
    EXPECT_GE(p.x, 0);
    // The largest x: 360 degrees of 360000 units each.
    EXPECT_LE(p.x, 129600000);
  }
}

// Found by fuzzing: a longitude far outside the world (1e15 degrees) was
// unwrapped one turn of 360 degrees at a time, which took hours; now the
// polygons of such a document are drawn at once and the map stays in the clip.
TEST(GeoImport, FarLongitudesAreUnwrappedAtOnce) {
  const char* document =
      R"({"type":"MultiPolygon","coordinates":[[[[0,0],[1,0],[1,1],[0,0]]],)"
      R"([[[5,5],[3333333333333335,5],[1e300,6],[5,5]]]]})";
  GeoLayer layer;
  std::string error;
  ASSERT_TRUE(ReadGeoDocument(document, "", TopoMesh::None, layer, error)) << error;
  MapData out;
  // The box runs from 20 W to 40 E and from 10 S to 60 N. The first polygon, next to 0 N 0 E, lies
  // inside it, so the map must not come out empty.
  AddFilledPolygons(layer, GeoBox{-20, -10, 40, 60}, PolygonStyle{}, out);
  AddLines(layer, GeoBox{-20, -10, 40, 60}, 3, kStyleLine1, out);
  ASSERT_FALSE(out.points.empty());
  // PointFromDegrees takes latitude first. As y grows southwards, the north-west corner gives the
  // low values and the south-east corner the high ones.
  const InternalPoint low = PointFromDegrees(60, -20);
  const InternalPoint high = PointFromDegrees(-10, 40);
  for (const MapPoint& p : out.points) {
    EXPECT_TRUE(p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y) << p.x << "," << p.y;
  }
}

// Found by fuzzing: a member of the wrong kind made the JSON library throw
// out of the import (and so out of the program). Each is refused with a
// message or its feature skipped and told, never thrown, and the layer
// keeps what it held.
TEST(GeoImport, MembersOfTheWrongKindRefuseTheDocument) {
  struct Case {
    const char* name;
    const char* document;
  };
  const Case cases[] = {
      {"geometry type that is a list",
       R"({"type":"Topology","objects":{"land":{"type":"GeometryCollection","geometries":[{"type":[[0,1]]}]}},"arcs":[]})"},
      {"transform scale that is text",
       R"({"type":"Topology","transform":{"scale":["a",1],"translate":[0,0]},"objects":{"x":{"type":"LineString","arcs":[0]}},"arcs":[[[0,0],[1,1]]]})"},
      {"feature geometry type that is a number",
       R"({"type":"FeatureCollection","features":[{"type":"Feature","geometry":{"type":5,"coordinates":[]}}]})"},
      {"document type that is an object", R"({"type":{"a":1},"coordinates":[[0,0],[1,1]]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GeoLayer layer;
    // A line put in beforehand shows whether the read disturbs what the layer already held; the
    // check at the end of the loop expects it to be there alone.
    layer.lines.push_back({{1, 2}, {3, 4}});
    std::string error;
    bool read = false;
    ASSERT_NO_THROW(read = ReadGeoDocument(c.document, "", TopoMesh::None, layer, error));
    // Both outcomes are allowed, a refusal with a message or a read that skips and tells, but not
    // silence.
    if (read) {
      EXPECT_FALSE(layer.skipped.empty()) << "a member of the wrong kind is told";
    } else {
      EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(layer.lines, (std::vector<std::vector<GeoPoint>>{{{1, 2}, {3, 4}}}));
    EXPECT_TRUE(layer.polygons.empty());
  }
}

TEST(GeoImport, ConvertedFixtureRoundTripsThroughTheMapReader) {
  GeoLayer layer;
  std::string error;
  ASSERT_TRUE(ReadGeoDocument(kFixture, "", TopoMesh::None, layer, error));
  MapData data;
  PolygonStyle style;
  AddFilledPolygons(layer, GeoBox{}, style, data);
  AddLines(layer, GeoBox{}, 4, 0, data);
  AddFeatureLabels(layer, GeoBox{}, 1, data);
  const std::string bytes = WriteBinaryMap({"Fixture", "Test", 1}, data);
  MapInfo info;
  MapData back;
  testing::RecordingMapEffects effects;
  ASSERT_TRUE(ReadMapBytes(bytes, info, back, effects));
  EXPECT_EQ(back.points, data.points);
  EXPECT_EQ(back.labels, data.labels);
  EXPECT_EQ(info.mapName, "Fixture");
  // The bounds follow the points: the line has points at 179 W and 179 E, and the island gives 18
  // N and 2 N. A line only 20 degrees long thus widens the box to nearly the whole globe, because
  // the bounds are plain extremes of x.
  EXPECT_EQ(info.west, XFromLongitude(-179));
  EXPECT_EQ(info.east, XFromLongitude(179));
  EXPECT_EQ(info.north, YFromLatitude(18));
  EXPECT_EQ(info.south, YFromLatitude(2));
}

}  // namespace
}  // namespace korvane
