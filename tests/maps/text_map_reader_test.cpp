#include "maps/text_map_reader.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/coordinates.hpp"
#include "maps/map_file.hpp"
#include "maps/recording_map_effects.hpp"

namespace korvane {
namespace {

using testing::RecordingMapEffects;

// Origin 48 N, 123 W; 100 units a degree (u = 3600); centre 47.5 N 122.5 W.
const std::string kPairHeader = "48.0\n123.0\n100\n47.5\n122.5\n0\n0\nCompressed\n";
const std::string kLineHeader = "48.0\r\n123.0\r\n100\r\n47.5\r\n122.5\r\n0\r\n0\r\nLineFormat\r\n";

constexpr std::int32_t kOriginX = 64800000 - 123 * 360000;
constexpr std::int32_t kOriginY = 32400000 - 48 * 360000;
constexpr std::int32_t kUnit = 3600;

MapData Read(const std::string& text, MapInfo& info, RecordingMapEffects& effects) {
  MapData data;
  info.fileName = "test.map";
  EXPECT_EQ(ReadTextMap(text, info, data, effects), TextMapStatus::Ok);
  return data;
}

TEST(TextMapReader, UnpacksThreeCharacterVertices) {
  struct Case {
    const char* name;
    std::string chars;
    PackedOffset expected;
  };
  const Case cases[] = {
      {"Zero", std::string("\x1b\x1b\x1b", 3), {0, 0}},
      {"AllFields", "ABC", {16 * (65 - 27) + (67 - 27) / 8, 8 * (66 - 27) + (67 - 27) % 8}},
      {"NegativeV", std::string("\x1c\x1c\x1a", 3), {16 + 0, 8 - 1}},  // v = -1: /8 = 0, %8 = -1
      {"MissingCharacters", "A", {16 * (65 - 27) + (-27) / 8, 8 * (-27) + (-27) % 8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnpackVertex(c.chars), c.expected) << c.name;
  }
}

TEST(TextMapReader, PairFormatMarkersAndColours) {
  const std::string text = kPairHeader +
                           "1,2\n"      // first vertex in the file: a move
                           "3, 4\n"     // colour 1 until a colour line
                           "* comment\n"
                           "0,0\n"      // three characters, yet a marker
                           "9\n"        // the colour of the next polyline
                           "5 7\n"      // one space: the pair (5, 7)
                           "6,8\n"
                           "0,-1\n"     // the end of the vectors
                           "Skipped,47.0, 122.0, 5\n"
                           "Seattle,47.6, 122.3, 20\n"
                           "short\n";
  MapInfo info;
  RecordingMapEffects effects;
  const MapData data = Read(text, info, effects);
  ASSERT_EQ(data.points.size(), 4u);
  EXPECT_EQ(data.points[0], (MapPoint{0xFF, 0, kOriginX + 1 * kUnit, kOriginY + 2 * kUnit}));
  EXPECT_EQ(data.points[1], (MapPoint{1, 0, kOriginX + 3 * kUnit, kOriginY + 4 * kUnit}));
  EXPECT_EQ(data.points[2], (MapPoint{0xFF, 0, kOriginX + 5 * kUnit, kOriginY + 7 * kUnit}));
  EXPECT_EQ(data.points[3], (MapPoint{9, 0, kOriginX + 6 * kUnit, kOriginY + 8 * kUnit}));
  ASSERT_EQ(data.labels.size(), 1u);  // the line right after the vectors is never a label
  EXPECT_EQ(data.labels[0].name, "Seattle");
  EXPECT_EQ(data.labels[0].kind, 1);
  EXPECT_EQ(data.labels[0].range, 20);
  EXPECT_EQ(data.labels[0].x, 64800000 - static_cast<std::int32_t>(360000 * 122.3));
  EXPECT_EQ(info.pointCount, 4);
  EXPECT_EQ(info.labelCount, 1);
  EXPECT_EQ(info.west, kOriginX + kUnit);
  EXPECT_EQ(info.east, kOriginX + 6 * kUnit);
  EXPECT_EQ(info.north, kOriginY + 2 * kUnit);
  EXPECT_EQ(info.south, kOriginY + 8 * kUnit);
}

TEST(TextMapReader, UnreadablePairEndsTheVectors) {
  const std::string text = kPairHeader + "1,2\nxx,yy,zz\n3,4\nnot a label\nPort,47.0, 122.0, 0\n";
  MapInfo info;
  RecordingMapEffects effects;
  const MapData data = Read(text, info, effects);
  EXPECT_EQ(data.points.size(), 1u);
  // "3,4" is the skipped line, "not a label" has no comma.
  ASSERT_EQ(data.labels.size(), 1u);
  EXPECT_EQ(data.labels[0].name, "Port");
}

TEST(TextMapReader, LineFormatIgnoresOneOrTwoCharactersLeftOver) {
  // Colour 4, then five characters: one vertex from the first three.
  const std::string text = kLineHeader + "4,\x1c\x1d\x1b" "AB\r\n" "-\r\nskip\r\nCape,47.0, 122.0, 0\r\n";
  MapInfo info;
  RecordingMapEffects effects;
  const MapData data = Read(text, info, effects);
  ASSERT_EQ(data.points.size(), 1u);
  EXPECT_EQ(data.points[0], (MapPoint{0xFF, 0, kOriginX + 16 * kUnit, kOriginY + 16 * kUnit}));
  EXPECT_EQ(data.labels.size(), 1u);
}

TEST(TextMapReader, LineFormatTwoVerticesTakeTheColour) {
  const std::string text = kLineHeader + "12,\x1b\x1b\x1b\x1c\x1b\x1b\n-\n";
  MapInfo info;
  RecordingMapEffects effects;
  const MapData data = Read(text, info, effects);
  ASSERT_EQ(data.points.size(), 2u);
  EXPECT_EQ(data.points[0].kind, 0xFF);
  EXPECT_EQ(data.points[1].kind, 12);
  EXPECT_EQ(data.points[1].x, kOriginX + 16 * kUnit);
}

TEST(TextMapReader, InvalidLineFormatLineAlertsAndEndsTheVectors) {
  const std::string text = kLineHeader + "4,\x1b\x1b\x1b\nGarbage\n4,\x1c\x1c\x1c\n";
  MapInfo info;
  RecordingMapEffects effects;
  const MapData data = Read(text, info, effects);
  EXPECT_EQ(data.points.size(), 1u);
  ASSERT_EQ(effects.alerts.size(), 1u);
  EXPECT_EQ(effects.alerts[0], "Invalid Compressed line format");
}

TEST(TextMapReader, LabelNamesAreCutTo31Characters) {
  const std::string text = kPairHeader + "1,2\n0,-1\nskip\n" + std::string(40, 'X') + ",47.0, 122.0, 0\n";
  MapInfo info;
  RecordingMapEffects effects;
  const MapData data = Read(text, info, effects);
  ASSERT_EQ(data.labels.size(), 1u);
  EXPECT_EQ(data.labels[0].name, std::string(31, 'X'));
}

TEST(TextMapReader, ScaleOfZeroOrBelowIsRejected) {
  for (const char* scale : {"0", "-100"}) {
    const std::string text = std::string("48.0\n123.0\n") + scale + "\n47.5\n122.5\n0\n0\nCompressed\n1,2\n0,-1\n";
    MapInfo info;
    ReadTextMapHeader(text, "bad.map", info);
    EXPECT_FALSE(info.hasBounds) << scale;
    RecordingMapEffects effects;
    MapData data;
    EXPECT_NE(ReadTextMap(text, info, data, effects), TextMapStatus::Ok) << scale;
    EXPECT_TRUE(data.points.empty());
    info = {};
    info.fileName = "bad.map";
    EXPECT_FALSE(ReadMapBytes(text, info, data, effects)) << scale;
  }
}

TEST(TextMapReader, HeaderBoundsComeFromTheCentreAndScale) {
  MapInfo info;
  ReadTextMapHeader(kPairHeader, "Seattle.MAP", info);
  EXPECT_TRUE(info.hasBounds);
  EXPECT_EQ(info.type, kMapTypeDos);
  EXPECT_EQ(info.creator, "<DOS>");
  EXPECT_EQ(info.mapName, "Seattle.MAP");
  // 1024/100 = 10.24 degrees of longitude each side, 5.12 of latitude.
  EXPECT_EQ(info.west, XFromLongitude(-122.5 - 10.24));
  EXPECT_EQ(info.east, XFromLongitude(-122.5 + 10.24));
  EXPECT_EQ(info.north, YFromLatitude(47.5 + 5.12));
  EXPECT_EQ(info.south, YFromLatitude(47.5 - 5.12));
}

// Huge header numbers neither overflow nor make a map: an origin or a
// centre off the world is refused when the map is read.
TEST(TextMapReader, HeaderOffTheWorldIsRefused) {
  struct Case {
    const char* name;
    const char* header;
  };
  const Case cases[] = {
      {"huge numbers", "1e300\n-1e300\n1\n1e300\n1e300\n"},
      {"origin latitude 7777", "7777\n123.0\n100\n47.5\n122.5\n"},
      {"origin longitude beyond 180", "48.0\n180.5\n100\n47.5\n122.5\n"},
      {"centre latitude beyond the pole", "48.0\n123.0\n100\n-90.5\n122.5\n"},
      {"centre longitude far off", "48.0\n123.0\n100\n47.5\n-1e12\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = std::string(c.header) + "0\n0\nCompressed\n1,2\n0,-1\n";
    MapInfo info;
    ReadTextMapHeader(text, "huge.map", info);
    EXPECT_FALSE(info.hasBounds);
    RecordingMapEffects effects;
    MapData data;
    EXPECT_EQ(ReadTextMap(text, info, data, effects), TextMapStatus::BadHeader);
    EXPECT_TRUE(data.points.empty());
  }
  // The world's edges themselves are on it.
  const std::string edge = "90\n180\n1\n-90\n-180\n0\n0\nCompressed\n1,2\n0,-1\n";
  MapInfo info;
  ReadTextMapHeader(edge, "edge.map", info);
  EXPECT_TRUE(info.hasBounds);
  RecordingMapEffects effects;
  MapData data;
  EXPECT_EQ(ReadTextMap(edge, info, data, effects), TextMapStatus::Ok);
  EXPECT_EQ(data.points.size(), 1u);
}

TEST(TextMapReader, MoreThanFifteenThousandVerticesAreReadWholeOnEveryLoad) {
  std::string text = kPairHeader;
  constexpr int kVertices = 20000;
  for (int i = 1; i <= kVertices; ++i) text += std::to_string(i % 1000 + 1) + "," + std::to_string(i % 700 + 1) + "\n";
  text += "0,-1\n";
  MapInfo info;
  info.fileName = "big.map";
  RecordingMapEffects effects;
  for (int load = 0; load < 2; ++load) {
    MapData data;
    ASSERT_TRUE(ReadMapBytes(text, info, data, effects));
    EXPECT_EQ(data.points.size(), static_cast<std::size_t>(kVertices)) << "load " << load;
    EXPECT_EQ(info.pointCount, kVertices);
  }
}

TEST(TextMapReader, OnlyDotMapFilesAreTextMaps) {
  MapInfo info;
  EXPECT_TRUE(ReadMapHeader(kPairHeader, "coast.map", info));
  EXPECT_FALSE(ReadMapHeader(kPairHeader, "coast.txt", info));
}

}  // namespace
}  // namespace korvane
