/*
 * Reads GeoJSON or TopoJSON into a layer of polygons, lines and feature names, then converts such
 * a layer into map points and labels. The reader picks a path by the root "type" and appends to
 * the layer, undoing its additions if the JSON library throws. Polygons refer to their names by
 * index into the feature list, so the two must stay in step. On output, polygon rings are
 * unwrapped across the antimeridian, clipped to cells and written as closed runs, while lines are
 * clipped segment by segment. Labels use the largest outer ring of each named feature for their
 * place.
 */
#include "maps/geo_import.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

namespace korvane {

namespace {

using nlohmann::json;

// Degrees. Absorbs rounding when testing whether a vertex lies on a cell edge and whether an
// unwrapped ring closes.
constexpr double kEdgeEpsilon = 1e-9;
constexpr double kLabelRangePerDegree = 600.0;  // miles of label range per degree of feature size

// ----- reading -----

bool ReadPosition(const json& p, GeoPoint& out) {
  // Longitude comes first, then latitude; further numbers such as a height are ignored.
  if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) return false;
  out = {p[0].get<double>(), p[1].get<double>()};
  // `out` has already been written when this fails, so callers must check the result before using
  // it.
  return std::isfinite(out.lon) && std::isfinite(out.lat);
}

std::vector<GeoPoint> ReadPositions(const json& list) {
  std::vector<GeoPoint> points;
  if (!list.is_array()) return points;
  for (const json& p : list) {
    GeoPoint g;
    // An unusable position is left out and its neighbours become adjacent; the rest of the list
    // survives.
    if (ReadPosition(p, g)) points.push_back(g);
  }
  return points;
}

// The first key in this order that holds a string wins, even an empty one; a number under "name"
// lets the search go on.
std::string FeatureName(const json& properties) {
  if (!properties.is_object()) return {};
  for (const char* key : {"name", "NAME", "Name", "NAME_EN", "name_en"}) {
    const auto it = properties.find(key);
    if (it != properties.end() && it->is_string()) return it->get<std::string>();
  }
  return {};
}

// Members of a GeometryCollection recurse with the same feature index, so they all share one name.
// Types without a branch here, such as Point, add nothing.
void ReadGeoJsonGeometry(const json& g, int feature, GeoLayer& layer) {
  if (!g.is_object()) return;
  const std::string type = g.value("type", "");
  // The conditional yields a temporary, kept alive by the const reference until the function
  // returns.
  const json& c = g.contains("coordinates") ? g["coordinates"] : json();
  auto polygon = [&](const json& rings) {
    if (!rings.is_array()) return;
    GeoPolygon poly;
    poly.feature = feature;
    // A ring with no usable positions is still added, so that a later hole does not move up into
    // the outer ring's place. Rings that are too short are dropped on output.
    for (const json& r : rings) poly.rings.push_back(ReadPositions(r));
    if (!poly.rings.empty()) layer.polygons.push_back(std::move(poly));
  };
  if (type == "Polygon") {
    polygon(c);
  } else if (type == "MultiPolygon" && c.is_array()) {
    for (const json& p : c) polygon(p);
  } else if (type == "LineString") {
    layer.lines.push_back(ReadPositions(c));
  } else if (type == "MultiLineString" && c.is_array()) {
    for (const json& l : c) layer.lines.push_back(ReadPositions(l));
  } else if (type == "GeometryCollection" && g.contains("geometries") && g["geometries"].is_array()) {
    for (const json& sub : g["geometries"]) ReadGeoJsonGeometry(sub, feature, layer);
  }
}

void ReadGeoJsonFeature(const json& f, GeoLayer& layer) {
  // Taken before the push, so it is the index of the entry added next. Unnamed features get an
  // entry too, which keeps later indexes right.
  const int feature = static_cast<int>(layer.features.size());
  layer.features.push_back({FeatureName(f.value("properties", json::object()))});
  if (f.contains("geometry")) ReadGeoJsonGeometry(f["geometry"], feature, layer);
}

// TopoJSON: arcs are shared polylines, delta-encoded and quantized when the
// topology has a transform; geometries name arcs by index (~i = reversed).
class Topology {
 public:
  explicit Topology(const json& t) {
    double sx = 1, sy = 1, tx = 0, ty = 0;
    bool quantized = false;
    if (t.contains("transform") && t["transform"].is_object()) {
      const json& tr = t["transform"];
      if (tr.contains("scale") && tr["scale"].is_array() && tr["scale"].size() >= 2 && tr.contains("translate") &&
          tr["translate"].is_array() && tr["translate"].size() >= 2) {
        // A scale or translate member that is not a number makes get throw, and ReadGeoDocument
        // then refuses the document.
        sx = tr["scale"][0].get<double>();
        sy = tr["scale"][1].get<double>();
        tx = tr["translate"][0].get<double>();
        ty = tr["translate"][1].get<double>();
        quantized = true;
      }
    }
    if (!t.contains("arcs") || !t["arcs"].is_array()) return;
    for (const json& arc : t["arcs"]) {
      std::vector<GeoPoint> points;
      // The running sums start afresh for each arc, since the first position of an arc is absolute
      // and the later ones are offsets from it.
      double x = 0, y = 0;
      if (arc.is_array()) {
        for (const json& p : arc) {
          if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) continue;
          if (quantized) {
            // With scale 0.5 and translate 10, the stored x values 4 and 2 sum to 4 and 6, giving
            // longitudes 12 and 13.
            x += p[0].get<double>();
            y += p[1].get<double>();
            points.push_back({x * sx + tx, y * sy + ty});
          } else {
            points.push_back({p[0].get<double>(), p[1].get<double>()});
          }
        }
      }
      // A malformed arc is stored empty instead of being skipped, because geometries refer to arcs
      // by position.
      arcs_.push_back(std::move(points));
    }
  }

  std::size_t arcCount() const { return arcs_.size(); }
  // No range check: `i` must be below arcCount().
  const std::vector<GeoPoint>& arc(std::size_t i) const { return arcs_[i]; }

  // Joins arcs into one line or ring; the first point of each later arc
  // repeats the last point of the one before.
  std::vector<GeoPoint> Join(const json& indexes) const {
    std::vector<GeoPoint> points;
    if (!indexes.is_array()) return points;
    for (const json& j : indexes) {
      if (!j.is_number_integer()) continue;
      const long long i = j.get<long long>();
      // The complement maps -1 to 0 and -3 to 2, so that arc 0 can be reversed as well.
      const std::size_t index = static_cast<std::size_t>(i < 0 ? ~i : i);
      if (index >= arcs_.size()) continue;
      // A copy, because reversing it in place would turn the arc for the other geometries that
      // share it.
      std::vector<GeoPoint> a = arcs_[index];
      if (i < 0) std::reverse(a.begin(), a.end());
      // Arcs of 5 and 4 points therefore join into 8. The size check on the next line keeps an
      // empty arc from being skipped past its end.
      const std::size_t skip = points.empty() ? 0 : 1;
      if (a.size() > skip) points.insert(points.end(), a.begin() + static_cast<std::ptrdiff_t>(skip), a.end());
    }
    return points;
  }

 private:
  std::vector<std::vector<GeoPoint>> arcs_;
};

void ReadTopoGeometry(const Topology& topo, const json& g, int feature, GeoLayer& layer) {
  if (!g.is_object()) return;
  const std::string type = g.value("type", "");
  const json& a = g.contains("arcs") ? g["arcs"] : json();
  auto polygon = [&](const json& rings) {
    if (!rings.is_array()) return;
    GeoPolygon poly;
    poly.feature = feature;
    // Each ring is a list of arc indexes, so it is assembled here before storage; from then on the
    // layer looks the same as one read from GeoJSON.
    for (const json& r : rings) poly.rings.push_back(topo.Join(r));
    if (!poly.rings.empty()) layer.polygons.push_back(std::move(poly));
  };
  if (type == "Polygon") {
    polygon(a);
  } else if (type == "MultiPolygon" && a.is_array()) {
    for (const json& p : a) polygon(p);
  } else if (type == "LineString") {
    layer.lines.push_back(topo.Join(a));
  } else if (type == "MultiLineString" && a.is_array()) {
    for (const json& l : a) layer.lines.push_back(topo.Join(l));
  } else if (type == "GeometryCollection" && g.contains("geometries") && g["geometries"].is_array()) {
    for (const json& sub : g["geometries"]) {
      // Unlike in GeoJSON, each member of a collection is a feature with its own properties, so it
      // gets its own entry and index.
      const int f = static_cast<int>(layer.features.size());
      layer.features.push_back({FeatureName(sub.value("properties", json::object()))});
      ReadTopoGeometry(topo, sub, f, layer);
    }
  }
}

// Every arc index a geometry uses, as non-negative indexes.
void CollectArcs(const json& a, std::set<std::size_t>& out) {
  // The nesting depth depends on the geometry type, so the walk descends until it meets integers.
  // The set holds an arc once, whichever way round it is used.
  if (a.is_number_integer()) {
    const long long i = a.get<long long>();
    out.insert(static_cast<std::size_t>(i < 0 ? ~i : i));
  } else if (a.is_array()) {
    for (const json& sub : a) CollectArcs(sub, out);
  }
}

void ReadTopoMesh(const Topology& topo, const json& object, TopoMesh mesh, GeoLayer& layer) {
  // Counts, for each arc, the number of geometries that use it; that count tells a common border
  // from an outer edge.
  std::vector<int> users(topo.arcCount(), 0);
  std::vector<json> geometries;
  if (object.value("type", "") == "GeometryCollection" && object.contains("geometries")) {
    for (const json& g : object["geometries"]) geometries.push_back(g);
  } else {
    geometries.push_back(object);
  }
  for (const json& g : geometries) {
    // A new set for each geometry, so an arc that one geometry uses twice still counts as one
    // user.
    std::set<std::size_t> used;
    if (g.contains("arcs")) CollectArcs(g["arcs"], used);
    for (std::size_t i : used) {
      if (i < users.size()) ++users[i];
    }
  }
  for (std::size_t i = 0; i < users.size(); ++i) {
    // An arc between two neighbours has two users and goes with Shared; an arc along a coast has
    // one and goes with the other mesh. Arcs that no geometry uses appear in neither.
    const bool take = mesh == TopoMesh::Shared ? users[i] >= 2 : users[i] == 1;
    // Each arc becomes a line of its own, in table order, without being joined to its neighbours.
    if (take) layer.lines.push_back(topo.arc(i));
  }
}

}  // namespace

namespace {

bool ReadGeoDocumentOrThrow(std::string_view text, std::string_view objectName, TopoMesh mesh, GeoLayer& layer,
                            std::string& error) {
  // With exceptions off, a syntax error gives a discarded value. Later accesses to members of the
  // wrong type can still throw, which the caller handles.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return false;
  }
  const std::string type = doc.value("type", "");
  if (type == "Topology") {
    if (!doc.contains("objects") || !doc["objects"].is_object() || doc["objects"].empty()) {
      error = "topology without objects";
      return false;
    }
    const json& objects = doc["objects"];
    // An empty name takes the first object in the library's iteration order, which is by key and
    // not by place in the text.
    const auto it = objectName.empty() ? objects.begin() : objects.find(std::string(objectName));
    if (it == objects.end()) {
      error = "no object named " + std::string(objectName);
      return false;
    }
    const Topology topo(doc);
    if (mesh == TopoMesh::None) {
      ReadTopoGeometry(topo, *it, static_cast<int>(layer.features.size()), layer);
    } else {
      ReadTopoMesh(topo, *it, mesh, layer);
    }
    return true;
  }
  if (type == "FeatureCollection") {
    if (!doc.contains("features") || !doc["features"].is_array()) {
      error = "feature collection without features";
      return false;
    }
    for (const json& f : doc["features"]) ReadGeoJsonFeature(f, layer);
    return true;
  }
  if (type == "Feature") {
    ReadGeoJsonFeature(doc, layer);
    return true;
  }
  if (doc.contains("coordinates") || doc.contains("geometries")) {
    // A bare geometry carries no properties, so an unnamed feature is added to give its polygons a
    // valid index.
    layer.features.push_back({});
    ReadGeoJsonGeometry(doc, static_cast<int>(layer.features.size()) - 1, layer);
    return true;
  }
  error = "neither GeoJSON nor TopoJSON";
  return false;
}

}  // namespace

bool ReadGeoDocument(std::string_view text, std::string_view objectName, TopoMesh mesh, GeoLayer& layer,
                     std::string& error) {
  // The readers only append, so these three sizes are enough to restore the layer. The plain error
  // returns all happen before anything is added.
  const std::size_t polygons = layer.polygons.size();
  const std::size_t lines = layer.lines.size();
  const std::size_t features = layer.features.size();
  try {
    return ReadGeoDocumentOrThrow(text, objectName, mesh, layer, error);
  } catch (const json::exception& e) {
    // A member of the wrong kind ("type": [..], a string among the arcs'
    // numbers) makes the JSON library throw: the document is refused whole
    // and the layer keeps only what it held before.
    layer.polygons.resize(polygons);
    layer.lines.resize(lines);
    layer.features.resize(features);
    error = std::string("malformed document: ") + e.what();
    return false;
  }
}

// ----- conversion -----

namespace {

// The ends must lie on opposite sides of the line, otherwise the divisor could be zero. The cut
// coordinate is returned as `at` itself, not computed, so that the later edge test recognises it.
// From (0,0) to (10,20), cut at longitude 5, t is 0.5 and the latitude 10.
GeoPoint Intersect(GeoPoint a, GeoPoint b, bool vertical, double at) {
  if (vertical) {
    const double t = (at - a.lon) / (b.lon - a.lon);
    return {at, a.lat + t * (b.lat - a.lat)};
  }
  const double t = (at - a.lat) / (b.lat - a.lat);
  return {a.lon + t * (b.lon - a.lon), at};
}

// One pass of Sutherland-Hodgman clipping against a single line. Points on the line count as
// inside.
GeoRing ClipAgainst(const GeoRing& in, bool vertical, double at, bool keepAbove) {
  GeoRing out;
  if (in.empty()) return out;
  auto inside = [&](GeoPoint p) {
    const double v = vertical ? p.lon : p.lat;
    return keepAbove ? v >= at : v <= at;
  };
  // Starting from the last vertex makes the closing edge the first one tested, so the ring is
  // passed without a repeated end point.
  GeoPoint prev = in.back();
  bool prevIn = inside(prev);
  for (const GeoPoint& cur : in) {
    const bool curIn = inside(cur);
    if (curIn) {
      // On entering, the crossing point must come before the vertex, or the outline would double
      // back.
      if (!prevIn) out.push_back(Intersect(prev, cur, vertical, at));
      out.push_back(cur);
    } else if (prevIn) {
      out.push_back(Intersect(prev, cur, vertical, at));
    }
    prev = cur;
    prevIn = curIn;
  }
  return out;
}

// A ring as open vertices (no repeated closing point).
GeoRing OpenRing(GeoRing ring) {
  while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
  return ring;
}

// Unwraps longitudes so that no step jumps more than 180 degrees; a ring
// around a pole does not close once unwrapped and is left as it is.
// The whole turns of 360 degrees to take off a step so that it lies within
// 180 degrees either way, counted at once (a longitude of 1e15 in a file
// would otherwise take 1e13 single turns).
double TurnsBeyondHalf(double step) {
  // A step of 350 gives ceil(170/360) = 1 turn, leaving -10; a step of 541 gives 2, leaving -179.
  // Exactly 180 is left alone.
  if (step > 180) return std::ceil((step - 180) / 360);
  if (step < -180) return -std::ceil((-180 - step) / 360);
  return 0;
}

GeoRing Unwrap(const GeoRing& ring) {
  if (ring.empty()) return ring;
  GeoRing out = ring;
  for (std::size_t i = 1; i < out.size(); ++i) {
    // Compares with the already corrected predecessor, so a shift carries on along the ring: 179,
    // -179, -178 becomes 179, 181, 182.
    out[i].lon -= 360 * TurnsBeyondHalf(out[i].lon - out[i - 1].lon);
  }
  // Closing step back to the first point.
  double last = out.back().lon;
  double first = out.front().lon;
  // For longitudes 0, 90, 180, -90 the last becomes 270 and the first would have to be 360 to
  // follow it. That differs from 0, so the ring circles a pole and the input is returned.
  first -= 360 * TurnsBeyondHalf(first - last);
  if (std::fabs(first - out.front().lon) > kEdgeEpsilon) return ring;
  return out;
}

// True when both ends lie on the same edge of the box, which is how a side made by clipping is
// recognised.
bool OnSameSide(GeoPoint a, GeoPoint b, const GeoBox& box) {
  auto near = [](double u, double v) { return std::fabs(u - v) < kEdgeEpsilon; };
  return (near(a.lon, box.west) && near(b.lon, box.west)) || (near(a.lon, box.east) && near(b.lon, box.east)) ||
         (near(a.lat, box.south) && near(b.lat, box.south)) || (near(a.lat, box.north) && near(b.lat, box.north));
}

MapPoint ToMapPoint(GeoPoint g, std::uint8_t kind, std::uint8_t style) {
  // Clamping keeps small rounding excesses from the arithmetic before it out of the map
  // conversion.
  const double lon = std::clamp(g.lon, -180.0, 180.0);
  const double lat = std::clamp(g.lat, -90.0, 90.0);
  return {kind, style, MapXFromEast(lon), MapYFromNorth(lat)};
}

// One clipped ring as a filled polygon: first vertex style 128, then 129,
// and the first vertex again as the closing vertex with the fill style.
void EmitPolygon(const GeoRing& clipped, const GeoBox& cut, std::uint8_t edgeColour, std::uint8_t fillStyle,
                 MapData& out) {
  // `pts` and `geo` grow and shrink together, so one index means the same vertex in both. The
  // degrees are kept because the edge test needs them unrounded.
  std::vector<MapPoint> pts;
  std::vector<GeoPoint> geo;
  for (const GeoPoint& g : clipped) {
    const MapPoint p = ToMapPoint(g, edgeColour, kStylePolygonMore);
    // Different positions can round to the same map point; only the first of such a run is
    // written.
    if (!pts.empty() && pts.back().x == p.x && pts.back().y == p.y) continue;
    pts.push_back(p);
    geo.push_back(g);
  }
  while (pts.size() > 1 && pts.back().x == pts.front().x && pts.back().y == pts.front().y) {
    pts.pop_back();
    geo.pop_back();
  }
  // Fewer than three points left after rounding enclose nothing, so no record is written.
  if (pts.size() < 3) return;
  // The closing copy must be made before the first vertex is altered: it keeps the edge colour, so
  // the last side is drawn like the others.
  pts.push_back(pts.front());
  geo.push_back(geo.front());
  pts.front().kind = kPointMove;
  pts.front().style = kStylePolygonFirst;
  pts.back().style = fillStyle;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    if (OnSameSide(geo[i - 1], geo[i], cut)) pts[i].kind = kPointMove;  // a cut, not a coast
  }
  out.points.insert(out.points.end(), pts.begin(), pts.end());
}

GeoBox Bounds(const GeoRing& ring) {
  // Starts inside out, so the first vertex sets all four sides.
  GeoBox b{1e9, 1e9, -1e9, -1e9};
  for (const GeoPoint& p : ring) {
    b.west = std::min(b.west, p.lon);
    b.east = std::max(b.east, p.lon);
    b.south = std::min(b.south, p.lat);
    b.north = std::max(b.north, p.lat);
  }
  return b;
}

void EmitRing(const GeoRing& source, const GeoBox& clip, double tile, std::uint8_t edgeColour, std::uint8_t fillStyle,
              MapData& out) {
  // The repeated end point goes first, because Unwrap works out the closing step itself.
  const GeoRing ring = Unwrap(OpenRing(source));
  if (ring.size() < 3) return;
  const GeoBox rb = Bounds(ring);
  // An unwrapped ring may run past 180 degrees, so copies one turn either way are tried. A ring
  // from 170 to 190 gives 170 to 180 unshifted, and -180 to -170 from the copy moved by -360.
  for (int shift = -1; shift <= 1; ++shift) {
    const double dl = 360.0 * shift;
    GeoBox window{std::max(clip.west, -180.0), std::max(clip.south, -90.0), std::min(clip.east, 180.0),
                  std::min(clip.north, 90.0)};
    if (rb.east + dl < window.west || rb.west + dl > window.east) continue;
    GeoRing shifted = ring;
    for (GeoPoint& p : shifted) p.lon += dl;
    // Without tiling, a step of 1000 exceeds the whole window, so each loop runs just once.
    const double step = tile > 0 ? tile : 1000;
    // Tiles are counted from -180 and -90, not from the ring, so the cells of different polygons
    // line up. With 10-degree tiles, a ring starting at 23 begins in the tile at 20.
    const double lonStart = tile > 0 ? -180 + std::floor((std::max(window.west, rb.west + dl) + 180) / step) * step
                                     : window.west;
    const double latStart = tile > 0 ? -90 + std::floor((std::max(window.south, rb.south) + 90) / step) * step
                                     : window.south;
    for (double lon = lonStart; lon < std::min(window.east, rb.east + dl); lon += step) {
      for (double lat = latStart; lat < std::min(window.north, rb.north); lat += step) {
        // Tiles at the rim are trimmed to the window, so clipping to the cell also applies the
        // caller's box.
        const GeoBox cell{std::max(lon, window.west), std::max(lat, window.south),
                          std::min(lon + step, window.east), std::min(lat + step, window.north)};
        if (cell.east <= cell.west || cell.north <= cell.south) continue;
        const GeoRing clipped = ClipRing(shifted, cell);
        if (clipped.size() >= 3) EmitPolygon(clipped, cell, edgeColour, fillStyle, out);
      }
    }
  }
}

// Shoelace sum over an open ring, in square degrees; the modulo supplies the closing side. For the
// unit square the cross terms add up to 2, so the area is 1 and the centroid 3/6 = 0.5 on each
// axis.
double RingArea(const GeoRing& r, GeoPoint* centroid) {
  double a = 0, cx = 0, cy = 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const GeoPoint p = r[i];
    const GeoPoint q = r[(i + 1) % r.size()];
    const double cross = p.lon * q.lat - q.lon * p.lat;
    a += cross;
    cx += (p.lon + q.lon) * cross;
    cy += (p.lat + q.lat) * cross;
  }
  a /= 2;
  // The signed area is needed here, as its sign cancels that of cx and cy whichever way the ring
  // runs. A ring with next to no area leaves the caller's centroid untouched.
  if (centroid != nullptr && std::fabs(a) > 1e-12) *centroid = {cx / (6 * a), cy / (6 * a)};
  return std::fabs(a);
}

// The name cut to 31 bytes without splitting a UTF-8 character.
std::string CutName(const std::string& name) {
  if (name.size() <= kLabelNameLength) return name;
  // name[n] is the first byte to be dropped; while it is a continuation byte, the cut moves back.
  // With a two-byte character at bytes 30 and 31, n falls from 31 to 30 and the whole character
  // goes.
  std::size_t n = kLabelNameLength;
  while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  return name.substr(0, n);
}

// Strict comparisons: a point exactly on the edge counts as outside.
bool Inside(GeoPoint p, const GeoBox& b) { return p.lon > b.west && p.lon < b.east && p.lat > b.south && p.lat < b.north; }

}  // namespace

// Four half-plane passes, each fed by the one before. A concave ring that leaves the box and
// returns stays one ring, its parts joined along the box edge; EmitPolygon hides those joins by
// turning them into moves.
GeoRing ClipRing(const GeoRing& ring, const GeoBox& box) {
  GeoRing r = ClipAgainst(ring, true, box.west, true);
  r = ClipAgainst(r, true, box.east, false);
  r = ClipAgainst(r, false, box.south, true);
  r = ClipAgainst(r, false, box.north, false);
  return r;
}

void AddFilledPolygons(const GeoLayer& layer, const GeoBox& clip, const PolygonStyle& style, MapData& out) {
  for (const GeoPolygon& poly : layer.polygons) {
    for (std::size_t r = 0; r < poly.rings.size(); ++r) {
      // Holes are written as polygons of their own after the outer ring, with their own fill
      // style, and are not cut out of it.
      EmitRing(poly.rings[r], clip, style.tileDegrees, style.edgeColour, r == 0 ? style.fillStyle : style.holeStyle,
               out);
    }
  }
}

void AddLines(const GeoLayer& layer, const GeoBox& clip, std::uint8_t colour, std::uint8_t lineStyle, MapData& out) {
  // The kind field holds markers as well as colours, so a colour equal to kPointEnd is replaced by
  // 1.
  const std::uint8_t kind = colour == kPointEnd ? 1 : colour;
  for (const auto& line : layer.lines) {
    // True while the last written point is where the next segment begins, so that the segment can
    // go on without a move.
    bool penDown = false;
    MapPoint last{};
    auto emit = [&](GeoPoint g, bool move) {
      const MapPoint p = ToMapPoint(g, move ? kPointMove : kind, lineStyle);
      // Drops a draw that would end on the point just written; moves are written regardless.
      if (!move && penDown && p.x == last.x && p.y == last.y) return;
      out.points.push_back(p);
      last = p;
      penDown = true;
    };
    for (std::size_t i = 1; i < line.size(); ++i) {
      GeoPoint a = line[i - 1];
      GeoPoint b = line[i];
      if (std::fabs(b.lon - a.lon) > 180) {  // across the antimeridian: break the line
        penDown = false;
        continue;
      }
      // Liang-Barsky clip of the segment to the box.
      double t0 = 0, t1 = 1;
      // t0 and t1 bound the visible part of the segment, as fractions of its length from a to b.
      // Each test narrows them for one side of the box.
      const double dx = b.lon - a.lon, dy = b.lat - a.lat;
      bool visible = true;
      auto test = [&](double p, double q) {
        // The segment runs parallel to this side, so it is wholly inside or wholly outside;
        // dividing by p would be meaningless.
        if (std::fabs(p) < 1e-15) {
          if (q < 0) visible = false;
          return;
        }
        const double r = q / p;
        if (p < 0) {
          if (r > t1) visible = false;
          else if (r > t0) t0 = r;
        } else {
          if (r < t0) visible = false;
          else if (r < t1) t1 = r;
        }
      };
      // For a segment from longitude 0 to 10 and a west edge at 5, p is -10 and q is -5, so t0
      // becomes 0.5.
      test(-dx, a.lon - clip.west);
      test(dx, clip.east - a.lon);
      test(-dy, a.lat - clip.south);
      test(dy, clip.north - a.lat);
      if (!visible) {
        penDown = false;
        continue;
      }
      const GeoPoint ca{a.lon + t0 * dx, a.lat + t0 * dy};
      const GeoPoint cb{a.lon + t1 * dx, a.lat + t1 * dy};
      // A segment that enters the box partway needs a move to the entry point, even when the pen
      // was down.
      if (!penDown || t0 > 0) emit(ca, true);
      emit(cb, false);
      // The line left the box inside this segment, so the next visible piece must begin with a
      // move.
      if (t1 < 1) penDown = false;
    }
  }
  // A move with nothing drawn after it is dropped.
  std::vector<MapPoint> cleaned;
  // This pass covers all of `out`, including points from before the call. The style tests limit
  // removal to moves of this line style and spare the moves that belong to polygons.
  cleaned.reserve(out.points.size());
  for (std::size_t i = 0; i < out.points.size(); ++i) {
    const bool lonelyMove = out.points[i].kind == kPointMove && out.points[i].style == lineStyle &&
                            (i + 1 == out.points.size() || out.points[i + 1].kind == kPointMove) &&
                            out.points[i].style < kStylePolygonFirst;
    if (!lonelyMove) cleaned.push_back(out.points[i]);
  }
  out.points = std::move(cleaned);
}

void AddFeatureLabels(const GeoLayer& layer, const GeoBox& clip, std::uint8_t kind, MapData& out) {
  struct Best {
    double area = -1;
    double total = 0;
    GeoPoint centre;
  };
  // Keyed by feature, so a name spread over several polygons gets one label, and labels come out
  // in feature order.
  std::map<int, Best> best;
  for (const GeoPolygon& poly : layer.polygons) {
    if (poly.rings.empty()) continue;
    if (poly.feature < 0 || static_cast<std::size_t>(poly.feature) >= layer.features.size()) continue;
    if (layer.features[static_cast<std::size_t>(poly.feature)].name.empty()) continue;
    // Only the outer ring counts; holes do not reduce the area. Unwrapping first keeps the
    // centroid of a ring across the antimeridian among its own vertices' longitudes.
    const GeoRing ring = Unwrap(OpenRing(poly.rings[0]));
    if (ring.size() < 3) continue;
    GeoPoint c{};
    const double area = RingArea(ring, &c);
    Best& b = best[poly.feature];
    // The sum over all parts sets the label range, while the largest part alone sets the position.
    b.total += area;
    if (area > b.area) {
      b.area = area;
      b.centre = c;
    }
  }
  for (const auto& [feature, b] : best) {
    GeoPoint c = b.centre;
    // The centroid of an unwrapped ring can lie past the antimeridian: 190 becomes -170 before the
    // box test.
    if (c.lon > 180) c.lon -= 360;
    if (c.lon < -180) c.lon += 360;
    if (!Inside(c, clip)) continue;
    MapLabel label;
    label.kind = kind == 0 ? 1 : kind;
    const MapPoint p = ToMapPoint(c, 1, 0);
    label.x = p.x;
    label.y = p.y;
    // The square root turns area into a size in degrees: a total of 4 gives 2 * 600 = 1200. The
    // upper limit of 32000 fits the 16-bit field.
    label.range = static_cast<std::int16_t>(std::clamp(std::sqrt(b.total) * kLabelRangePerDegree, 20.0, 32000.0));
    label.name = CutName(layer.features[static_cast<std::size_t>(feature)].name);
    out.labels.push_back(std::move(label));
  }
}

}  // namespace korvane
