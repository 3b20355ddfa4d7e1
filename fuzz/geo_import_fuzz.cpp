// The GeoJSON and TopoJSON import: a document read, then drawn into map
// records as filled polygons, lines and labels, as the map converter does.
// A document refused says why; every record made lies within the clip box.
#include "core/coordinates.hpp"
#include "fuzz_target.hpp"
#include "maps/geo_import.hpp"

namespace korvane::fuzz {

// The first sample has a polygon with a hole and a line from longitude 179 to -179, across the
// date line. The topology's arcs are stored as steps, scaled and then shifted: its first arc,
// (0,0) then (100,0), runs from (-10,40) to (-9,40). Arc index -2 means arc 1 walked backwards.
std::vector<Sample> Samples() {
  return {
      {"feature collection.json",
       R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"name":"Isle"},)"
       R"("geometry":{"type":"Polygon","coordinates":[[[10,10],[12,10],[12,12],[10,12],[10,10]],)"
       R"([[10.5,10.5],[11,10.5],[11,11],[10.5,10.5]]]}},)"
       R"({"type":"Feature","properties":{},"geometry":{"type":"LineString","coordinates":[[179,1],[-179,2]]}}]})"},
      {"multi.json", R"({"type":"MultiPolygon","coordinates":[[[[0,0],[1,0],[1,1],[0,0]]],[[[5,5],[6,5],[6,6],[5,5]]]]})"},
      {"topology.json",
       R"({"type":"Topology","transform":{"scale":[0.01,0.01],"translate":[-10,40]},)"
       R"("objects":{"land":{"type":"GeometryCollection","geometries":[)"
       R"({"type":"Polygon","arcs":[[0,1]],"properties":{"name":"A"}},{"type":"Polygon","arcs":[[-2,2]]}]}},)"
       R"("arcs":[[[0,0],[100,0]],[[100,0],[0,100],[-100,0]],[[100,0],[50,-50],[-150,50]]]})"},
  };
}

std::vector<SharedSample> SharedSampleFiles() { return {}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const std::string_view text = fuzz::AsBytes(data, size);
  // Each input is read once per mesh mode, with a fresh layer and error, so nothing carries over;
  // a refusal in one mode still lets the other run.
  for (const TopoMesh mesh : {TopoMesh::None, TopoMesh::Shared}) {
    GeoLayer layer;
    std::string error;
    if (!ReadGeoDocument(text, "", mesh, layer, error)) {
      KORVANE_FUZZ_CHECK(!error.empty());
      continue;
    }
    const GeoBox clip{-20, -10, 40, 60};
    MapData out;
    // The three calls add to the same map data, so the loops below check their records together.
    AddFilledPolygons(layer, clip, PolygonStyle{}, out);
    AddLines(layer, clip, 3, kStyleLine1, out);
    AddFeatureLabels(layer, clip, 2, out);
    // Internal y grows southwards, so the lowest corner comes from the north and west edges and
    // the highest from the south and east. One degree of slack on each side leaves room for
    // rounding at the clip edge.
    const InternalPoint low = PointFromDegrees(clip.north + 1, clip.west - 1);
    const InternalPoint high = PointFromDegrees(clip.south - 1, clip.east + 1);
    for (const MapPoint& p : out.points) {
      KORVANE_FUZZ_CHECK(p.x >= low.x && p.x <= high.x);
      KORVANE_FUZZ_CHECK(p.y >= low.y && p.y <= high.y);
    }
    for (const MapLabel& label : out.labels) KORVANE_FUZZ_CHECK(label.name.size() <= kLabelNameLength);
  }
  return 0;
}
