// korvane-mapconv: converts GeoJSON and TopoJSON polygons and lines into one
// binary map file (fixed records, internal units).
//
//   korvane-mapconv --out World.map --name World [--creator Korvane]
//                   [--clip W,S,E,N] [--tile DEGREES]
//                   [--land FILE[#OBJECT]]     land: filled polygons, outline as coast
//                   [--lines FILE[#OBJECT]]    plain lines (coastlines, rivers)
//                   [--borders FILE#OBJECT]    TopoJSON arcs shared by two geometries
//                   [--outline FILE#OBJECT]    TopoJSON arcs used by one geometry
//                   [--labels FILE[#OBJECT]]   feature names at their centroids
//
// Layers are written in the order land, outlines, lines, borders; labels last.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "maps/geo_import.hpp"
#include "maps/map_file_writer.hpp"
#include "platform/standard_options.hpp"
#include "platform/text_file.hpp"

namespace {

using namespace korvane;

// Colours of the map palette used for the shipped maps.
constexpr std::uint8_t kCoastColour = 1;    // #3f3fff
constexpr std::uint8_t kLineColour = 1;
constexpr std::uint8_t kBorderColour = 4;   // #bf0000
constexpr std::uint8_t kLandFill = 131;     // #ffff80
constexpr std::uint8_t kLabelKind = 0x81;   // the window's label colour, text starting at the point
// 1 January 2026 00:00 in seconds since 1904: a fixed date keeps the files reproducible.
constexpr std::uint32_t kMapDate = 3850070400u;

struct Source {
  std::string kind;
  std::string file;
  std::string object;
};

constexpr const char* kUsage =
    "usage: korvane-mapconv --out FILE --name NAME [--creator TEXT] [--clip W,S,E,N] [--tile DEG]\n"
    "       [--land FILE[#OBJ]] [--outline FILE#OBJ] [--lines FILE[#OBJ]] [--borders FILE#OBJ]\n"
    "       [--labels FILE[#OBJ]]\n"
    "       korvane-mapconv --help | --version\n"
    "Converts GeoJSON and TopoJSON polygons, lines and labels into one Korvane map file.\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

bool Load(const Source& s, TopoMesh mesh, GeoLayer& layer) {
  std::string text;
  if (const FileError e = ReadWholeFile(s.file, text); e != file_error::kNone) {
    std::fprintf(stderr, "korvane-mapconv: cannot read %s: %s\n", s.file.c_str(), FileErrorText(e).c_str());
    return false;
  }
  std::string error;
  const std::size_t told = layer.skipped.size();
  const bool read = ReadGeoDocument(text, s.object, mesh, layer, error);
  for (std::size_t i = told; i < layer.skipped.size(); ++i) {
    std::fprintf(stderr, "korvane-mapconv: %s: %s\n", s.file.c_str(), layer.skipped[i].c_str());
  }
  if (!read) {
    std::fprintf(stderr, "korvane-mapconv: %s: %s\n", s.file.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = AnswerStandardOptions(argc, argv, "korvane-mapconv", kUsage, stdout)) return *status;
  std::string out, name, creator = "Korvane";
  GeoBox clip;
  PolygonStyle polygons;
  polygons.edgeColour = kCoastColour;
  polygons.fillStyle = kLandFill;
  std::vector<Source> sources;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--out") {
      out = value;
    } else if (arg == "--name") {
      name = value;
    } else if (arg == "--creator") {
      creator = value;
    } else if (arg == "--tile") {
      polygons.tileDegrees = std::atof(value.c_str());
    } else if (arg == "--clip") {
      if (std::sscanf(value.c_str(), "%lf,%lf,%lf,%lf", &clip.west, &clip.south, &clip.east, &clip.north) != 4) {
        return Usage();
      }
    } else if (arg == "--land" || arg == "--lines" || arg == "--borders" || arg == "--outline" || arg == "--labels") {
      const std::size_t hash = value.find('#');
      sources.push_back({arg.substr(2), value.substr(0, hash),
                         hash == std::string::npos ? std::string() : value.substr(hash + 1)});
    } else {
      return Usage();
    }
  }
  if (out.empty() || name.empty() || sources.empty()) return Usage();

  MapData data;
  for (const char* kind : {"land", "outline", "lines", "borders", "labels"}) {
    for (const Source& s : sources) {
      if (s.kind != kind) continue;
      GeoLayer layer;
      const std::string k = kind;
      const TopoMesh mesh = k == "borders" ? TopoMesh::Shared : k == "outline" ? TopoMesh::Outer : TopoMesh::None;
      if (!Load(s, mesh, layer)) return 1;
      if (k == "land") AddFilledPolygons(layer, clip, polygons, data);
      if (k == "outline" || k == "lines") AddLines(layer, clip, k == "outline" ? kCoastColour : kLineColour, 0, data);
      if (k == "borders") AddLines(layer, clip, kBorderColour, 0, data);
      if (k == "labels") AddFeatureLabels(layer, clip, kLabelKind, data);
    }
  }
  if (data.points.empty()) {
    std::fprintf(stderr, "korvane-mapconv: nothing inside the clip box; no map written\n");
    return 1;
  }
  const std::string bytes = WriteBinaryMap({name, creator, kMapDate}, data);
  if (const FileError e = WriteWholeFile(out, bytes); e != file_error::kNone) {
    std::fprintf(stderr, "korvane-mapconv: cannot write %s: %s\n", out.c_str(), FileErrorText(e).c_str());
    return 1;
  }
  std::printf("%s: %zu points, %zu labels, %zu bytes\n", out.c_str(), data.points.size(), data.labels.size(),
              bytes.size());
  return 0;
}
