// korvane-counties: writes one outline map per county, named for the
// weather-service alert county list ("NYKINGS.MAP" gives the county
// NY_KINGS), from a TopoJSON or GeoJSON document whose features carry a
// five-digit FIPS code as their id and the county's name.
//
//   korvane-counties --in counties-10m.json#counties --out-folder data/Counties
//                    [--simplify DEGREES] [--creator TEXT]
//
// Two counties of one state with the same name (a county and an
// independent city) are told apart: the city's file ends "_CITY" (county
// codes from 500 on), a second county of the name ends in its county code.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/alerts/county_list.hpp"
#include "maps/county_outlines.hpp"
#include "maps/geo_import.hpp"
#include "maps/map_file_writer.hpp"
#include "platform/standard_options.hpp"
#include "platform/text_file.hpp"

namespace {

using namespace korvane;

constexpr std::uint8_t kOutlineColour = 4;  // #bf0000
constexpr std::uint8_t kFillStyle = 136;    // #ffffff in a county map window
constexpr std::uint32_t kMapDate = 3850070400u;  // 1 January 2026: reproducible files
constexpr int kFirstCityCode = 500;

constexpr const char* kUsage =
    "usage: korvane-counties --in FILE[#OBJECT] --out-folder DIR [--simplify DEGREES] [--creator TEXT]\n"
    "       korvane-counties --help | --version\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = AnswerStandardOptions(argc, argv, "korvane-counties", kUsage, stdout)) return *status;
  std::string in, outFolder, creator = "Korvane";
  double tolerance = 0.005;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--in") {
      in = value;
    } else if (arg == "--out-folder") {
      outFolder = value;
    } else if (arg == "--simplify") {
      tolerance = std::atof(value.c_str());
    } else if (arg == "--creator") {
      creator = value;
    } else {
      return Usage();
    }
  }
  if (in.empty() || outFolder.empty()) return Usage();
  const std::size_t hash = in.find('#');
  const std::string file = in.substr(0, hash);
  const std::string object = hash == std::string::npos ? std::string() : in.substr(hash + 1);
  std::string text;
  if (const FileError e = ReadWholeFile(file, text); e != file_error::kNone) {
    std::fprintf(stderr, "korvane-counties: cannot read %s: %s\n", file.c_str(), FileErrorText(e).c_str());
    return 1;
  }
  GeoLayer layer;
  std::string error;
  if (!ReadGeoDocument(text, object, TopoMesh::None, layer, error)) {
    std::fprintf(stderr, "korvane-counties: %s: %s\n", file.c_str(), error.c_str());
    return 1;
  }
  std::map<int, std::vector<GeoPolygon>> byFeature;
  for (const GeoPolygon& polygon : layer.polygons) byFeature[polygon.feature].push_back(polygon);

  struct County {
    std::string fileName;
    std::string fips;
    const std::vector<GeoPolygon>* polygons = nullptr;
  };
  std::vector<County> counties;
  std::map<std::string, int> uses;
  std::size_t files = 0, points = 0, bytesAll = 0, skipped = 0;
  for (const auto& [feature, polygons] : byFeature) {
    if (feature < 0 || static_cast<std::size_t>(feature) >= layer.features.size()) continue;
    const GeoFeatureName& f = layer.features[static_cast<std::size_t>(feature)];
    const std::string fileName = f.id.size() == 5 ? CountyOutlineFileName(f.id, f.name) : std::string();
    if (fileName.empty()) {
      ++skipped;
      continue;
    }
    counties.push_back({fileName, f.id, &polygons});
    ++uses[fileName];
  }
  // A name used twice: the independent city takes "_CITY"; of two
  // counties, the later takes its county code.
  std::set<std::string> written;
  for (County& county : counties) {
    if (uses[county.fileName] < 2) continue;
    const std::string stem = county.fileName.substr(0, county.fileName.size() - 4);
    const std::string code = county.fips.substr(2);
    if (std::atoi(code.c_str()) >= kFirstCityCode) {
      county.fileName = stem + "_CITY.MAP";
    } else if (written.contains(county.fileName)) {
      county.fileName = stem + "_" + code + ".MAP";
    }
    written.insert(county.fileName);
  }

  std::error_code ec;
  std::filesystem::create_directories(outFolder, ec);
  for (const County& county : counties) {
    const MapData map = CountyOutlineMap(*county.polygons, tolerance, kOutlineColour, kFillStyle);
    if (map.points.empty()) {
      ++skipped;
      continue;
    }
    const std::string mapName = CountyNameFromFileName(county.fileName).value_or(county.fileName);
    const std::string bytes = WriteBinaryMap({mapName, creator, kMapDate}, map);
    const std::string path = outFolder + "/" + county.fileName;
    if (const FileError e = WriteWholeFile(path, bytes); e != file_error::kNone) {
      std::fprintf(stderr, "korvane-counties: cannot write %s: %s\n", path.c_str(), FileErrorText(e).c_str());
      return 1;
    }
    ++files;
    points += map.points.size();
    bytesAll += bytes.size();
  }
  std::printf("%zu county outlines, %zu points, %zu bytes; %zu features skipped\n", files, points, bytesAll, skipped);
  return files > 0 ? 0 : 1;
}
