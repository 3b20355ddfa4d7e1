// The binary map reader (every binary type: APRS, ZOOM, 100K, UTM, COMP,
// ...) through the same road as a map file from disk. A map read holds the
// points and labels its bytes hold and label names within their size;
// a map refused holds nothing.
#include "fuzz_target.hpp"
#include "maps/map_file.hpp"
#include "maps/map_file_writer.hpp"
#include "maps/map_read_effects.hpp"

namespace korvane::fuzz {

void CheckMap(std::string_view bytes, bool read, const MapInfo& info, const MapData& data) {
  if (!read) {
    KORVANE_FUZZ_CHECK(data.points.empty() && data.labels.empty());
    return;
  }
  // The header's counts are kept as stored; what is read never exceeds what
  // the bytes hold.
  KORVANE_FUZZ_CHECK(data.points.size() + data.labels.size() <= bytes.size());
  for (const MapLabel& label : data.labels) KORVANE_FUZZ_CHECK(label.name.size() <= kLabelNameLength);
  KORVANE_FUZZ_CHECK(info.mapName.size() <= kMapNameLength);
  KORVANE_FUZZ_CHECK(info.creator.size() <= kMapCreatorLength);
}

std::vector<Sample> Samples() {
  MapData lines;
  lines.points = {{kPointMove, kStyleLine1, 64'800'000, 32'400'000},
                  {3, kStyleLine1, 64'900'000, 32'300'000},
                  {5, kStyleLine2, 65'000'000, 32'350'000},
                  {kPointMove, kStylePolygonFirst, 64'700'000, 32'400'000},
                  {7, kStylePolygonMore, 64'750'000, 32'450'000},
                  {7, kStylePolygonCloseFirst, 64'700'000, 32'450'000}};
  lines.labels = {{1, 64'850'000, 32'350'000, 0, "Harbour"},
                  {kLabelStartsAtPoint | 4, 64'950'000, 32'330'000, 25, "Ridge road"}};
  MapData labelsOnly;
  labelsOnly.labels = {{2, 1'000, 2'000, 5, "Only a label"}};
  return {
      {"lines.map", WriteBinaryMap({"Fuzz lines", "korvane", 3'000'000'000U}, lines)},
      {"labels.map", WriteBinaryMap({"Labels only", "k", 0}, labelsOnly)},
      {"empty.map", WriteBinaryMap({"Empty", "", 1}, MapData{})},
  };
}

std::vector<SharedSample> SharedSampleFiles() {
  return {{"Maps/Detail/USMountain.map", 8192, 1, SampleRoot::Shipped, SampleCut::AtBytes},
          {"Maps/0World.map", 4096, 1, SampleRoot::Shipped, SampleCut::AtBytes}};
}

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const std::string_view bytes = fuzz::AsBytes(data, size);
  SilentMapReadEffects effects;
  for (const PointlessMap pointless : {PointlessMap::Refused, PointlessMap::Accepted}) {
    MapInfo info;
    info.fileName = "fuzz.map";
    MapData map;
    const bool read = ReadMapBytes(bytes, info, map, effects, pointless);
    fuzz::CheckMap(bytes, read, info, map);
  }
  return 0;
}
