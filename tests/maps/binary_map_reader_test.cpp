/*
 * Checks the path from the bytes of a binary map to a MapInfo and a MapData. Some maps are written
 * out in hexadecimal, which pins the format independently of the test writer; others come from the
 * writer and vary one property. The header is read first and settles type, version, bounds and
 * counts, and these decide how points and labels are decoded and scaled. Coordinates are
 * hundredths of an arc-second, with x growing eastward from 180 W and y growing southward from the
 * north pole, so north is the smaller number. Alerts and beeps are caught by RecordingMapEffects.
 */
#include "maps/binary_map_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/coordinates.hpp"
#include "maps/map_file.hpp"
#include "maps/map_test_writer.hpp"
#include "maps/recording_map_effects.hpp"
#include "maps/utm.hpp"

namespace korvane {
namespace {

using testing::CompPoint;
using testing::Hex;
using testing::HeaderFromHex;
using testing::RecordingMapEffects;
using testing::TestMapHeader;
using testing::WriteCompMap;
using testing::WriteFixedMap;

// A fixed-record map written out by hand: type APRS, version "2.00", name
// "Coast", creator "KV", date 0x0000ABCD, bounds west 0x03D09000
// (64 000 000), east 0x03E7C180 (65 520 000), north 0x01E84800
// (32 000 000), south 0x01F78A40 (33 000 000), 2 points, 1 label.
std::string FixedFixture() {
  // Pairs of byte offset and contents. The name field runs from 40 to 72 and the creator from 72
  // to 80, which gives the 32 and 8 bytes that the test of full text fields relies on.
  std::string bytes = HeaderFromHex({{0, "41505253"},
                                     {4, "322e3030"},
                                     {40, "436f617374"},
                                     {72, "4b56"},
                                     {80, "0000abcd"},
                                     {84, "03d09000"},
                                     {88, "03e7c180"},
                                     {92, "01e84800"},
                                     {96, "01f78a40"},
                                     {108, "00000002"},
                                     {112, "00000001"}});
  // Points: move to (64 100 000, 32 100 000); line in colour 9, style 1, to
  // (64 200 000, 32 200 000).
  bytes += Hex("ff 00 03d216a0 01e9cea0");
  // A fixed point record takes ten bytes: one for the kind, one for the style and four each for x
  // and y, high byte first. Alerts about short files count in these ten bytes.
  bytes += Hex("09 01 03d39d40 01eb5540");
  // Label: kind 0x81, x 64 150 000 (03d2d9f0), y 32 150 000 (01ea91f0),
  // range 10, name "Harbour".
  bytes += Hex("81 00 03d2d9f0 01ea91f0 000a") + std::string("Harbour") + std::string(25, '\0');
  return bytes;
}

// Reads the header by itself first, since a caller may want the description without the points,
// and then the whole file into the same MapInfo. An empty list of alerts shows that the counts
// match the bytes there.
TEST(BinaryMapReader, ReadsTheHandWrittenFixedRecordFixture) {
  const std::string bytes = FixedFixture();
  MapInfo info;
  ASSERT_TRUE(ReadMapHeader(bytes, "coast.bin", info));
  EXPECT_EQ(info.type, kMapTypeAprs);
  EXPECT_EQ(info.version, FourCC("2.00"));
  EXPECT_EQ(info.mapName, "Coast");
  EXPECT_EQ(info.creator, "KV");
  EXPECT_EQ(info.fileName, "coast.bin");
  EXPECT_EQ(info.date, 0xABCDu);
  EXPECT_TRUE(info.hasBounds);
  EXPECT_EQ(info.west, 64000000);
  EXPECT_EQ(info.east, 65520000);
  EXPECT_EQ(info.north, 32000000);
  EXPECT_EQ(info.south, 33000000);
  EXPECT_EQ(info.pointCount, 2);
  EXPECT_EQ(info.labelCount, 1);

  RecordingMapEffects effects;
  MapData data;
  ASSERT_TRUE(ReadMapBytes(bytes, info, data, effects));
  ASSERT_EQ(data.points.size(), 2u);
  EXPECT_EQ(data.points[0], (MapPoint{0xFF, 0, 64100000, 32100000}));
  EXPECT_EQ(data.points[1], (MapPoint{9, 1, 64200000, 32200000}));
  ASSERT_EQ(data.labels.size(), 1u);
  EXPECT_EQ(data.labels[0], (MapLabel{0x81, 64150000, 32150000, 10, "Harbour"}));
  EXPECT_TRUE(effects.alerts.empty());
}

// A COMP map by hand: west 0x03D09000 (64 000 000, 2 deg 13' 20" W, on no
// whole minute) and north 0x01E84800 (32 000 000, 1 deg 6' 40" N).
// Origin: W 2 deg 14' = 64 800 000 - 804 000 = 63 996 000; N 1 deg 7' =
// 32 400 000 - 402 000 = 31 998 000.
TEST(BinaryMapReader, ReadsTheHandWrittenCompFixture) {
  std::string bytes = HeaderFromHex({{0, "434f4d50"},
                                     {4, "322e3030"},
                                     {40, "5a6f6f6d"},
                                     {84, "03d09000"},
                                     {88, "03e7c180"},
                                     {92, "01e84800"},
                                     {96, "01f78a40"},
                                     {108, "00000002"},
                                     {112, "00000002"}});
  // Points of a COMP map take six bytes, because x and y are two-byte distances from the origin
  // and not full positions.
  bytes += Hex("ff 80 0000 0000");  // the origin itself
  // One tenth of an arc-second is ten units: 63 996 000 + 100 * 10 = 63 997 000 and 31 998 000 +
  // 200 * 10 = 32 000 000.
  bytes += Hex("05 81 0064 00c8");  // dx 100, dy 200 tenths
  // Labels at tenths (6 401 000, 3 200 500) and (6 402 000, 3 201 000).
  // Label 1: "Pier" padded with NULs; label 2 starts at the first non-NUL.
  bytes += Hex("01 00 0061abe8 0030d5f4 0000") + std::string("Pier  ") + std::string(9, '\0');
  // No NUL follows this name, so the end of the file closes it. The first label shows the other
  // case, where the blanks after "Pier" are dropped and the NULs skipped before the next label
  // begins.
  bytes += Hex("81 00 0061afd0 0030d7e8 0005") + std::string("Lighthouse");
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  ASSERT_TRUE(ReadMapBytes(bytes, info, data, effects));
  ASSERT_EQ(data.points.size(), 2u);
  EXPECT_EQ(data.points[0], (MapPoint{0xFF, 128, 63996000, 31998000}));
  EXPECT_EQ(data.points[1], (MapPoint{5, 129, 63997000, 32000000}));
  ASSERT_EQ(data.labels.size(), 2u);
  // Label positions are tenths of an arc-second whatever the version.
  EXPECT_EQ(data.labels[0], (MapLabel{1, 64010000, 32005000, 0, "Pier"}));
  EXPECT_EQ(data.labels[1].name, "Lighthouse");
  EXPECT_EQ(data.labels[1].x, 64020000);
  EXPECT_EQ(data.labels[1].y, 32010000);
  EXPECT_EQ(data.labels[1].range, 5);
}

// The factor is what the stored numbers are multiplied by to reach hundredths of an arc-second.
struct VersionCase {
  const char* name;
  const char* version;
  std::int32_t factor;
};

class OldVersions : public ::testing::TestWithParam<VersionCase> {};

// The factor has to reach the bounds, the points and the labels alike, or the content would lie
// outside its own map. With version "1.00" the west bound 6 400 000 becomes 64 000 000; with
// "2.00" it stays, and is still a valid place.
TEST_P(OldVersions, ScaleBoundsPointsAndLabelsByTen) {
  const VersionCase& c = GetParam();
  TestMapHeader h;
  h.version = c.version;
  h.west = 6400000;
  h.east = 6500000;
  h.north = 3200000;
  h.south = 3300000;
  const std::string bytes = WriteFixedMap(h, {{0xFF, 0, 6410000, 3210000}, {3, 0, 6420000, 3220000}},
                                          {{1, 6415000, 3215000, 0, "Town"}});
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  ASSERT_TRUE(ReadMapBytes(bytes, info, data, effects));
  EXPECT_EQ(info.west, 6400000 * c.factor);
  EXPECT_EQ(info.south, 3300000 * c.factor);
  EXPECT_EQ(data.points[1].x, 6420000 * c.factor);
  EXPECT_EQ(data.points[1].y, 3220000 * c.factor);
  EXPECT_EQ(data.labels[0].x, 6415000 * c.factor);
}

// The version is compared with regard to case: "Beta" and "BETA" are scaled by ten, "beta" is not.
INSTANTIATE_TEST_SUITE_P(Versions, OldVersions,
                         ::testing::Values(VersionCase{"V100", "1.00", 10}, VersionCase{"Beta", "Beta", 10},
                                           VersionCase{"BETA", "BETA", 10}, VersionCase{"V200", "2.00", 1},
                                           VersionCase{"beta", "beta", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// 300 000 000 * 10 is 3 000 000 000, above the largest 32-bit value of 2 147 483 647. A plain
// 32-bit multiplication would overflow, which is undefined for signed numbers, so the result is
// held at the limit. The map is still read, as the bounds themselves are valid.
TEST(BinaryMapReader, TenfoldScalingSaturatesInsteadOfOverflowing) {
  TestMapHeader h;
  h.version = "1.00";
  h.west = 6400000;
  h.east = 6500000;
  h.north = 3200000;
  h.south = 3300000;
  // Ten times the point does not fit in 32 bits.
  const std::string bytes = WriteFixedMap(h, {{0xFF, 0, 300000000, -300000000}}, {});
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  ASSERT_TRUE(ReadMapBytes(bytes, info, data, effects));
  EXPECT_EQ(data.points[0].x, INT32_MAX);
  EXPECT_EQ(data.points[0].y, INT32_MIN);
}

// Bounds off the world (saturated by the tenfold scaling, the smallest
// 32-bit value, beyond 180 degrees or the poles) are no map.
TEST(BinaryMapReader, BoundsOffTheWorldAreRefused) {
  struct Case {
    const char* name;
    const char* version;
    std::int32_t west, east, north, south;
    bool read;
  };
  // The limits are inclusive: x runs from 0 to 129 600 000 and y from 0 to 64 800 000, and the
  // whole world is accepted with bounds on these limits. One unit more or less is refused. In the
  // last case the scaling stops at the 32-bit limits, which lie off the world as well.
  const Case cases[] = {
      {"on the world", "2.00", 6400000, 6500000, 3200000, 3300000, true},
      {"the whole world", "2.00", 0, 129600000, 0, 64800000, true},
      {"west the smallest 32-bit value", "2.00", INT32_MIN, 6500000, 3200000, 3300000, false},
      {"east beyond 180 E", "2.00", 6400000, 129600001, 3200000, 3300000, false},
      {"north beyond the pole", "2.00", 6400000, 6500000, -1, 3300000, false},
      {"south beyond the pole", "2.00", 6400000, 6500000, 3200000, INT32_MAX, false},
      {"tenfold scaling saturates", "1.00", 300000000, -300000000, 3200000, 3300000, false},
  };
  for (const Case& c : cases) {
    // Adds the name of the case to a failure message, since the checks in the loop share their
    // lines.
    SCOPED_TRACE(c.name);
    TestMapHeader h;
    h.version = c.version;
    h.west = c.west;
    h.east = c.east;
    h.north = c.north;
    h.south = c.south;
    const std::string bytes = WriteFixedMap(h, {{0xFF, 0, 6410000, 3210000}}, {});
    MapInfo info;
    EXPECT_EQ(ParseBinaryMapHeader(bytes, "test.map", info), c.read);
    RecordingMapEffects effects;
    MapData data;
    MapInfo whole;
    // The header parser and the full read have to agree. The second read gets its own MapInfo, so
    // it cannot lean on what the first one filled in.
    EXPECT_EQ(ReadMapBytes(bytes, whole, data, effects), c.read);
  }
}

// Every 32-bit coordinate converts to degrees without overflow, and absurd
// degrees convert back saturated.
TEST(MapCoordinates, ConversionsAreSafeForEveryInput) {
  // The expected value is computed in double from the start. Subtracting 64 800 000 from the
  // smallest 32-bit value in 32-bit arithmetic would already overflow.
  EXPECT_DOUBLE_EQ(LongitudeFromX(INT32_MIN), (static_cast<double>(INT32_MIN) - kXAtGreenwich) / kUnitsPerDegree);
  EXPECT_DOUBLE_EQ(LongitudeFromX(INT32_MAX), (static_cast<double>(INT32_MAX) - kXAtGreenwich) / kUnitsPerDegree);
  EXPECT_DOUBLE_EQ(LatitudeFromY(INT32_MIN), (kYAtEquator - static_cast<double>(INT32_MIN)) / kUnitsPerDegree);
  EXPECT_DOUBLE_EQ(LatitudeFromY(INT32_MAX), (kYAtEquator - static_cast<double>(INT32_MAX)) / kUnitsPerDegree);
  EXPECT_EQ(XFromLongitude(1e300), INT32_MAX);
  EXPECT_EQ(XFromLongitude(-1e300), INT32_MIN);
  // 7777 degrees would give 32 400 000 - 2 799 720 000, which is below the 32-bit range, so it
  // stops at the smallest value.
  EXPECT_EQ(YFromLatitude(7777.0), INT32_MIN);
  // NaN compares false with both limits and would slip through a plain clamp, so it needs its own
  // result, 0.
  EXPECT_EQ(YFromLatitude(std::nan("")), 0);
  // 72.5 degrees of 360 000 units are 26 100 000, subtracted because west lies below Greenwich.
  EXPECT_EQ(XFromLongitude(-72.5), 64800000 - 26100000);
}

struct OriginCase {
  const char* name;
  std::int32_t west;
  std::int32_t north;
  std::int32_t originX;
  std::int32_t originY;
};

class CompOriginRule : public ::testing::TestWithParam<OriginCase> {};

// A minute is 6000 units. West of Greenwich and north of the equator the distance is cut to whole
// minutes and one minute is added, even when it was exact: 44 100 000 / 6000 = 7350 becomes 7351,
// so x is 64 800 000 - 44 106 000 = 20 694 000. To the east and south, cutting alone already lands
// west or north of the corner. Points are stored relative to this origin, so an origin one minute
// off would shift the whole map.
TEST_P(CompOriginRule, LandsOnAWholeMinuteAtOrBeyondTheCorner) {
  const OriginCase& c = GetParam();
  const InternalPoint o = CompOrigin(c.west, c.north);
  EXPECT_EQ(o.x, c.originX);
  EXPECT_EQ(o.y, c.originY);
}

// 122 deg 30' W = 64 800 000 - 44 100 000 = 20 700 000; on a whole minute it
// moves one minute west. 10 deg 15' E = 68 490 000 stays. 47 deg 36' N =
// 15 264 000 moves one minute north; 33 deg 52' 30" S keeps 33 deg 52'.
INSTANTIATE_TEST_SUITE_P(
    Corners, CompOriginRule,
    ::testing::Values(OriginCase{"WestOnWholeMinute", 20700000, 15264000, 20694000, 15258000},
                      OriginCase{"EastOnWholeMinute", 68490000, 15264000, 68490000, 15258000},
                      OriginCase{"EastBetweenMinutes", 68493000, 15264000, 68490000, 15258000},
                      OriginCase{"SouthernLatitude", 68490000, 32400000 + 12195000, 68490000, 32400000 + 12192000},
                      OriginCase{"Greenwich", 64800000, 32400000, 64794000, 32394000}),
    [](const auto& info) { return std::string(info.param.name); });

// A map without points is refused before its labels matter, and the caller's MapData stays empty.
TEST(BinaryMapReader, PointCountZeroIsNotLoadedWhateverItsLabels) {
  TestMapHeader h;
  const std::string bytes = WriteFixedMap(h, {}, {{1, 100, 100, 0, "Lonely"}});
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  EXPECT_FALSE(ReadMapBytes(bytes, info, data, effects));
  EXPECT_TRUE(data.points.empty());
  EXPECT_TRUE(data.labels.empty());
}

// Kind 0 works as an end mark. The record after it is left out even though it is well formed, so
// the number of points can be lower than the header's count.
TEST(BinaryMapReader, KindZeroEndsThePointListEarly) {
  TestMapHeader h;
  const std::string bytes = WriteFixedMap(h, {{0xFF, 0, 1, 1}, {2, 0, 2, 2}, {0, 0, 3, 3}, {2, 0, 4, 4}}, {});
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  ASSERT_TRUE(ReadMapBytes(bytes, info, data, effects));
  EXPECT_EQ(data.points.size(), 2u);
}

TEST(BinaryMapReader, CountsBeyondTheFileAreCheckedAgainstItsSize) {
  // A header claiming 2^31 - 1 points over a body of 3 records: no huge
  // allocation, an alert with the bytes there and the bytes needed (in 64
  // bits), and no map because 3 records are not more than 100.
  TestMapHeader h;
  h.pointCount = INT32_MAX;
  const std::string bytes = WriteFixedMap(h, {{0xFF, 0, 1, 1}, {2, 0, 2, 2}, {2, 0, 3, 3}}, {});
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  EXPECT_FALSE(ReadMapBytes(bytes, info, data, effects));
  ASSERT_EQ(effects.alerts.size(), 1u);
  // Three records of 10 bytes make 30, and 2 147 483 647 * 10 makes 21 474 836 470, which needs
  // more than 32 bits.
  EXPECT_EQ(effects.alerts[0], "End of File before end of data 30 bytes read, should have been 21474836470");
}

TEST(BinaryMapReader, AShortBlockOfMoreThanAHundredRecordsIsUsed) {
  TestMapHeader h;
  h.pointCount = 500;
  // 101 is the smallest number of records that gets past the limit of 100. The header promises
  // 500, so the map is used and the alert is still given.
  std::vector<MapPoint> points(101, MapPoint{2, 0, 5, 5});
  // Starts the line with a move, as in the fixture, where kind 0xFF opens the drawing.
  points[0].kind = 0xFF;
  std::string bytes = WriteFixedMap(h, points, {});
  bytes += "xyz";  // a partial record is not used
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  ASSERT_TRUE(ReadMapBytes(bytes, info, data, effects));
  EXPECT_EQ(data.points.size(), 101u);
  EXPECT_EQ(effects.alerts.size(), 1u);
}

// A wrong label count is treated more mildly than a wrong point count: no limit of 100 and no
// refusal, just one beep, and the labels found are kept.
TEST(BinaryMapReader, LabelCountBeyondTheFileBeepsAndKeepsTheLabelsRead) {
  TestMapHeader h;
  h.labelCount = 1000000;
  const std::string bytes = WriteFixedMap(h, {{0xFF, 0, 1, 1}}, {{1, 2, 2, 0, "One"}, {1, 3, 3, 0, "Two"}});
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  ASSERT_TRUE(ReadMapBytes(bytes, info, data, effects));
  EXPECT_EQ(data.labels.size(), 2u);
  EXPECT_EQ(effects.beeps, 1);
}

// Texts that fill their field have no NUL to end them. The reader keeps one character less than
// the field holds, so 32 becomes 31 and 8 becomes 7, and does not run on into the next field.
TEST(BinaryMapReader, HeaderTextsAlwaysEndWithinTheirFields) {
  TestMapHeader h;
  h.name = std::string(32, 'N');    // no NUL in the 32-byte field
  h.creator = std::string(8, 'C');  // none in the 8-byte field either
  const std::string bytes = WriteFixedMap(h, {{0xFF, 0, 1, 1}}, {{1, 1, 1, 0, std::string(32, 'L')}});
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  ASSERT_TRUE(ReadMapBytes(bytes, info, data, effects));
  EXPECT_EQ(info.mapName, std::string(31, 'N'));
  EXPECT_EQ(info.creator, std::string(7, 'C'));
  EXPECT_EQ(data.labels[0].name, std::string(31, 'L'));
}

TEST(BinaryMapReader, CompLabelNamesAreCutTo31AndTrailingSpacesGo) {
  TestMapHeader h;
  h.type = "COMP";
  h.west = 64800000;
  h.north = 32400000;
  // COMP names vary in length, so the reader has to find where the next label starts. The 32
  // letters A are cut to 31 in the result, yet the last one must still be skipped in the file, or
  // it would be taken for the head of the second label.
  const std::string bytes = WriteCompMap(
      h, {{0xFF, 0, 1, 1}},
      {{1, 10, 10, 0, std::string(32, 'A')}, {1, 20, 20, 0, std::string(31, 'B')}, {1, 30, 30, 0, "C   "}});
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  ASSERT_TRUE(ReadMapBytes(bytes, info, data, effects));
  ASSERT_EQ(data.labels.size(), 3u);
  EXPECT_EQ(data.labels[0].name, std::string(31, 'A'));
  EXPECT_EQ(data.labels[1].name, std::string(31, 'B'));
  // Label positions in a COMP map are tenths of an arc-second, so the stored 20 becomes 200.
  EXPECT_EQ(data.labels[1].x, 200);
  EXPECT_EQ(data.labels[2].name, "C");
  EXPECT_EQ(data.labels[2].y, 300);
}

TEST(BinaryMapReader, CompLabelsNeverReadPastTheFile) {
  TestMapHeader h;
  h.type = "COMP";
  h.labelCount = 50;
  std::string bytes = WriteCompMap(h, {{0xFF, 0, 1, 1}}, {{1, 10, 10, 0, "Only"}});
  // The head of a label takes 12 bytes before its name, and four are left here. The reader has to
  // compare the rest of the file with that size before it reads a position, because the header
  // still promises 50 labels.
  bytes += Hex("01 00 0000");  // a head cut short by the end of the file
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  ASSERT_TRUE(ReadMapBytes(bytes, info, data, effects));
  EXPECT_EQ(data.labels.size(), 1u);
}

// Version "3.10" is scaled by 1, so the values come back exactly as written. Names beginning with
// "#045" or "$-" pass through unchanged; the reader gives them no meaning of its own.
TEST(BinaryMapReader, RoundTripThroughTheTestWriter) {
  TestMapHeader h;
  h.type = "VRTX";
  h.version = "3.10";
  h.west = 1000;
  h.east = 2000;
  h.north = 3000;
  h.south = 4000;
  const std::vector<MapPoint> points = {{0xFF, 128, 1000, 3000}, {4, 129, 2000, 3000}, {4, 131, 2000, 4000}};
  const std::vector<MapLabel> labels = {{0x85, 1500, 3500, 20, "#045Angled"}, {1, 1600, 3600, 0, "$-A House"}};
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  ASSERT_TRUE(ReadMapBytes(WriteFixedMap(h, points, labels), info, data, effects));
  EXPECT_EQ(data.points, points);
  EXPECT_EQ(data.labels, labels);
  EXPECT_EQ(info.type, kMapTypeVrtx);
}

TEST(BinaryMapReader, ShortFilesAndUnknownSignaturesAreNotMaps) {
  MapInfo info;
  // The signature and version are right, but eight bytes are no whole header. The next line has
  // the length and not the signature, and the last has neither.
  EXPECT_FALSE(ReadMapHeader("APRS2.00", "a.bin", info));
  EXPECT_FALSE(ReadMapHeader(std::string(256, 'x'), "x.bin", info));
  EXPECT_FALSE(ReadMapHeader("", "empty", info));
}

// The central meridian of a zone is 6 * zone - 183 degrees, so -123 for zone 10, and eastings are
// counted from 500 000 there. An easting of 600 000 is 100 km further east, about 1.27 degrees at
// this latitude, which lies between the two limits below.
TEST(Utm, InverseProjectionOnTheCentralMeridian) {
  // On the central meridian of zone 10 (123 W), easting 500 000 m.
  const GeoDegrees g = UtmToDegrees(500000.0, 5000000.0, 10);
  EXPECT_NEAR(g.east, -123.0, 1e-9);
  EXPECT_NEAR(g.north, 45.15, 0.02);
  const GeoDegrees off = UtmToDegrees(600000.0, 5000000.0, 10);
  EXPECT_GT(off.east, -123.0);
  EXPECT_LT(off.east, -121.6);
}

TEST(BinaryMapReader, UtmMapsConvertPointsAndBoundsAndAlert) {
  TestMapHeader h;
  h.type = "UTM ";
  h.version = "1.00";  // ignored: UTM maps become '2.00'
  // The stored numbers include the offsets in the header: 501 000 - 1000 = 500 000 and 5 002 000 -
  // 2000 = 5 000 000. Subtracting them has to come before the projection.
  h.utmZone = 10;
  h.utmEasting = 1000;
  h.utmNorthing = 2000;
  h.west = 401000;
  h.east = 601000;
  h.north = 5102000;
  h.south = 4902000;
  const std::string bytes = WriteFixedMap(h, {{0xFF, 0, 501000, 5002000}}, {{1, 7, 8, 0, "Unconverted"}});
  MapInfo info;
  RecordingMapEffects effects;
  MapData data;
  ASSERT_TRUE(ReadMapBytes(bytes, info, data, effects));
  EXPECT_EQ(info.version, FourCC("2.00"));
  EXPECT_EQ(data.points[0].x, UtmToInternal(500000, 5000000, 10).x);
  EXPECT_EQ(data.points[0].y, UtmToInternal(500000, 5000000, 10).y);
  EXPECT_LT(info.west, info.east);
  // Northings grow to the north and y grows to the south, so the larger northing of 5 102 000 has
  // to end up as the smaller y.
  EXPECT_LT(info.north, info.south);
  EXPECT_EQ(data.labels[0].x, 7);
  // Points and bounds are both converted, yet the user is told once per load and not once per
  // record.
  ASSERT_EQ(effects.alerts.size(), 1u);
  EXPECT_EQ(effects.alerts[0], "UTM support not finished");
}

}  // namespace
}  // namespace korvane
