// The text map reader (the pair and line formats with their compressed
// vertices and labels). A map read holds label names within their size and
// counts that match what it holds.
#include "fuzz_target.hpp"
#include "maps/map_read_effects.hpp"
#include "maps/text_map_reader.hpp"

namespace korvane::fuzz {

std::vector<Sample> Samples() {
  return {
      {"pairs.txt", "48.0\n123.0\n100\n47.5\n122.5\n0\n0\nCompressed\n1,2\n3, 4\n* comment\n0,0\n9\n5 7\n6,8\n0,-1\n"
                    "Seattle,47.6, 122.3, 20\nshort\n"},
      {"lines.txt", "48.0\r\n123.0\r\n100\r\n47.5\r\n122.5\r\n0\r\n0\r\nLineFormat\r\n"
                    "ABCDEF\r\n\x1b\x1b\x1b\r\nGHIJ\r\n0,-1\r\nHill,47.7,122.4,5\r\n"},
      {"southern east", "-33.5\n-151.0\n50\n-34.0\n-150.5\n0\n0\nCompressed\n10,10\n20,30\n0,-1\nBay,-33.8,-151.2,0\n"},
  };
}

std::vector<SharedSample> SharedSampleFiles() { return {}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  MapInfo info;
  info.fileName = "fuzz.txt";
  ReadTextMapHeader(fuzz::AsBytes(data, size), info.fileName, info);
  MapData map;
  SilentMapReadEffects effects;
  const TextMapStatus status = ReadTextMap(fuzz::AsBytes(data, size), info, map, effects);
  if (status == TextMapStatus::Ok) {
    KORVANE_FUZZ_CHECK(static_cast<std::size_t>(info.pointCount) == map.points.size());
    KORVANE_FUZZ_CHECK(static_cast<std::size_t>(info.labelCount) == map.labels.size());
    for (const MapLabel& label : map.labels) KORVANE_FUZZ_CHECK(label.name.size() <= kLabelNameLength);
  }
  return 0;
}
