// Map files are untrusted: mutated and truncated copies of valid maps of
// every kind must read without faults (checked under the sanitizers too),
// and whatever is read stays within what the file can hold.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "maps/map_file.hpp"
#include "maps/map_test_writer.hpp"
#include "maps/recording_map_effects.hpp"

namespace korvane {
namespace {

using testing::TestMapHeader;

std::vector<std::pair<std::string, std::string>> Samples() {
  TestMapHeader fixed;
  fixed.version = "1.00";
  TestMapHeader comp;
  comp.type = "COMP";
  comp.west = 20700000;
  comp.north = 15264000;
  TestMapHeader utm;
  utm.type = "UTM ";
  utm.utmZone = 10;
  std::vector<MapPoint> points;
  for (int i = 0; i < 150; ++i) points.push_back({static_cast<std::uint8_t>(i == 0 ? 0xFF : 1 + i % 20), 0, i * 1000, i * 500});
  std::vector<testing::CompPoint> compPoints;
  for (int i = 0; i < 150; ++i) compPoints.push_back({static_cast<std::uint8_t>(i == 0 ? 0xFF : 2), 129, static_cast<std::uint16_t>(i), 7});
  const std::vector<MapLabel> labels = {{1, 5, 5, 0, "One"}, {0x81, 6, 6, 10, "#045Two"}, {1, 7, 7, 0, "$-AThree"}};
  std::string text = "48.0\n123.0\n100\n47.5\n122.5\n0\n0\nCompressed\n1,2\n3 4\nABC\n0,0\n7\n5,6\n0,-1\nskip\nTown,47.1, 122.2, 5\n";
  std::string lines = "48.0\n123.0\n100\n47.5\n122.5\n0\n0\nLineFormat\n4,ABCDEFGHI\n5,JKLMNO\n-\nskip\nCape,47.0, 122.0, 0\n";
  return {{"fixed.bin", testing::WriteFixedMap(fixed, points, labels)},
          {"comp.bin", testing::WriteCompMap(comp, compPoints, labels)},
          {"utm.bin", testing::WriteFixedMap(utm, points, labels)},
          {"pairs.map", text},
          {"lines.map", lines}};
}

TEST(MapFileRobustness, MutatedAndTruncatedFilesReadSafely) {
  std::mt19937 random(20261218);
  for (const auto& [name, original] : Samples()) {
    for (int round = 0; round < 400; ++round) {
      std::string bytes = original;
      const int edits = 1 + static_cast<int>(random() % 8);
      for (int e = 0; e < edits && !bytes.empty(); ++e) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 4) {
          case 0: bytes[at] = static_cast<char>(random() & 0xFF); break;
          case 1: bytes.resize(at); break;
          case 2: bytes.insert(at, 1, static_cast<char>(random() & 0xFF)); break;
          default: bytes[at] = static_cast<char>(0xFF); break;
        }
      }
      MapInfo info;
      info.fileName = name;
      MapData data;
      testing::RecordingMapEffects effects;
      const bool ok = ReadMapBytes(bytes, info, data, effects);
      if (!ok) {
        EXPECT_TRUE(data.points.empty()) << name << " round " << round;
        continue;
      }
      EXPECT_FALSE(data.points.empty());
      EXPECT_LE(data.points.size(), bytes.size());
      EXPECT_LE(data.labels.size(), bytes.size());
      for (const MapLabel& l : data.labels) EXPECT_LE(l.name.size(), kLabelNameLength);
      EXPECT_LE(info.mapName.size(), kMapNameLength);
      EXPECT_LE(info.creator.size(), kMapCreatorLength);
    }
  }
}

}  // namespace
}  // namespace korvane
