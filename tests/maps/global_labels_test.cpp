/*
 * Checks how ParseGlobalLabels turns text lines into two layers, an optional list of line vertices
 * and a list of named labels, and how positions become degree, minute and second texts. Tests of a
 * single text go through Parse, which supplies FakeNmea and new layers, and compare the result
 * with expected points. Tests of joined or repeated loads call the parser directly, for there one
 * layers object must live on between calls.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "maps/global_labels.hpp"
#include "maps/station_plotting.hpp"

namespace korvane {
namespace {

// 34°03'00"N 118°15'00"W in internal units.
constexpr std::int32_t kLaX = 64'800'000 - 100 * (118 * 3600 + 15 * 60);
// Positions count hundredths of an arc second, x eastward from 180 W and y southward from 90 N, so
// a degree is 360,000 units. This point comes to x 22,230,000, y 20,142,000, the same numbers the
// rows with 34.05,-118.25 expect.
constexpr std::int32_t kLaY = 32'400'000 - 100 * (34 * 3600 + 3 * 60);

// A stand-in NMEA reader: "$GPXXX,x,y" gives that internal point.
std::optional<InternalPoint> FakeNmea(std::string_view sentence) {
  InternalPoint p;
  // The copy gives sscanf the terminating null that a string_view does not promise. The skipped
  // %*3s does not count as a conversion, so 2 means that both numbers were read.
  if (std::sscanf(std::string(sentence).c_str(), "$GP%*3s,%d,%d", &p.x, &p.y) != 2) return std::nullopt;
  return p;
}

// New layers for each text keep lastNmeaVertex of one row from affecting the next.
GlobalLabelLayers Parse(std::string_view text) {
  GlobalLabelLayers layers;
  ParseGlobalLabels(text, FakeNmea, layers);
  return layers;
}

MapPoint Vertex(std::int32_t x, std::int32_t y, bool starts) {
  return {.kind = starts ? kPointMove : kGlobalVertexColour, .style = kGlobalVertexStyle, .x = x, .y = y};
}

TEST(ParseGlobalLabels, VertexForms) {
  struct Row {
    const char* name;
    const char* text;
    std::vector<MapPoint> vertices;
  };
  // The decimal line gives latitude first, the equals line longitude first, both with west
  // negative: -118.0 is 64,800,000 - 118 * 360,000 = 22,320,000. A 0,0 line adds no vertex but
  // makes the next one a start, hence three vertices from four lines.
  const Row rows[] = {
      {"slash then backslash: same place, only the backslash starts a line",
       "/34:03:00N,118:15:00W\r/34:03:00N,118:15:00W\r\\34:03:00N,118:15:00W\r",
       {Vertex(kLaX, kLaY, true), Vertex(kLaX, kLaY, false), Vertex(kLaX, kLaY, true)}},
      {"south and east", "/1:00:00S,2:00:00E\n",
       {Vertex(64'800'000 + 720'000, 32'400'000 + 360'000, true)}},
      {"decimal latitude,longitude and 0,0 breaking the line",
       "34.05,-118.25\n34.05,-118.0\n0,0\n34.0,-118.0\n",
       {Vertex(22'230'000, 20'142'000, true), Vertex(22'320'000, 20'142'000, false),
        Vertex(22'320'000, 20'160'000, true)}},
      {"a third decimal field is ignored", "34.05,-118.25,77\n", {Vertex(22'230'000, 20'142'000, true)}},
      {"an equals line never starts a line", "=-118.25000 34.05000\n", {Vertex(22'230'000, 20'142'000, false)}},
      {"double slash starts the next line for both forms",
       "34.05,-118.25\n/34:03:00N,118:15:00W\n//\n34.05,-118.25\n/34:03:00N,118:15:00W\n",
       {Vertex(22'230'000, 20'142'000, true), Vertex(kLaX, kLaY, true), Vertex(22'230'000, 20'142'000, true),
        Vertex(kLaX, kLaY, true)}},
      {"NMEA 15 units apart give one vertex, 30 apart two",
       "$GPGGA,1000,2000\n$GPGGA,1015,2015\n$GPGGA,1045,2015\n",
       {Vertex(1000, 2000, true), Vertex(1045, 2015, false)}},
      {"a last line without its line end is read", "34.05,-118.25", {Vertex(22'230'000, 20'142'000, true)}},
  };
  for (const Row& row : rows) {
    const GlobalLabelLayers layers = Parse(row.text);
    ASSERT_TRUE(layers.vectors.has_value()) << row.name;
    EXPECT_EQ(*layers.vectors, row.vertices) << row.name;
    EXPECT_TRUE(layers.labels.empty()) << row.name;
  }
}

TEST(ParseGlobalLabels, LinesThatGiveNothing) {
  const char* texts[] = {
      "* a comment, with, commas\n",
      "=-118.25\n",              // shorter than 12 characters: no latitude to read
      "=\n",
      "ZIP=90012,34.05,118.24\n",
      "Name only,\n",            // one comma
      "Two,,commas,1\n",         // ",,"
      "/garbage\n",
      "$GPGGA,no position\n",
      "$GPGGA,0,2000\n",         // a zero coordinate is no position
      "\r\n\r\n",
  };
  for (const char* text : texts) {
    const GlobalLabelLayers layers = Parse(text);
    // Without a usable vertex the optional must stay unset, not hold an empty list.
    EXPECT_FALSE(layers.vectors.has_value()) << text;
    EXPECT_TRUE(layers.labels.empty()) << text;
  }
}

TEST(ParseGlobalLabels, Labels) {
  // Here west is positive, the reverse of the decimal vertex lines: 118.2427 is subtracted from
  // the zero meridian, while -1:00:00 lies 360,000 units east of it.
  const GlobalLabelLayers layers = Parse(
      "City Hall,34.0536,118.2427,5\n"
      "City Hall,34:03:13,118:14:34,5\n"
      "South,-0:30:00,-1:00:00,0\n"
      "A label whose name is longer than thirty-one characters,1.0,2.0,3\n"
      "No range,10.5,20.25\n");
  ASSERT_EQ(layers.labels.size(), 5u);
  EXPECT_FALSE(layers.vectors.has_value());
  EXPECT_EQ(layers.labels[0].name, "City Hall");
  EXPECT_EQ(layers.labels[0].kind, 1);
  EXPECT_EQ(layers.labels[0].range, 5);
  EXPECT_NEAR(layers.labels[0].x, 64'800'000 - 42'567'372, 1);  // 118.2427 W
  EXPECT_NEAR(layers.labels[0].y, 32'400'000 - 12'259'296, 1);  // 34.0536 N
  const std::int32_t dmsX = 64'800'000 - 100 * (118 * 3600 + 14 * 60 + 34);
  const std::int32_t dmsY = 32'400'000 - 100 * (34 * 3600 + 3 * 60 + 13);
  EXPECT_NEAR(layers.labels[1].x, dmsX, 1);
  EXPECT_NEAR(layers.labels[1].y, dmsY, 1);
  EXPECT_EQ(layers.labels[1].range, 5);
  // A leading "-" makes the whole value negative, minutes and seconds too.
  EXPECT_EQ(layers.labels[2].y, 32'400'000 + 180'000);
  EXPECT_EQ(layers.labels[2].x, 64'800'000 + 360'000);
  // The name keeps its first 31 characters.
  EXPECT_EQ(layers.labels[3].name, "A label whose name is longer th");
  EXPECT_EQ(layers.labels[4].range, 0);
}

// Found by fuzzing: seconds of a run of digits (read as the largest long)
// overflowed the sum of the degrees, minutes and seconds. The label is
// placed at the saturated edge instead.
TEST(ParseGlobalLabels, FieldsBeyondTheLongRangeSaturate) {
  const GlobalLabelLayers layers = Parse(
      "Far,1:03:13,118:14:1111111111111111111111111111111111134,5\n"
      "Farther,-99999999999999999999:0:0,1:0:0,5\n");
  ASSERT_EQ(layers.labels.size(), 2u);
  // A huge west value pulls x below the 32-bit range, so it stops at the minimum. The negative
  // latitude of the second label is south, where y grows, so that one stops at the maximum.
  EXPECT_EQ(layers.labels[0].x, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(layers.labels[1].y, std::numeric_limits<std::int32_t>::max());
}

TEST(ParseGlobalLabels, JoinedFilesStartANewLineAndLoadsReplaceTheLayers) {
  std::string joined;
  // This text lacks a final line end, so the join must keep its last line apart from the first
  // line of the next text.
  AppendGlobalLabelFile(joined, "34.05,-118.25\n34.05,-118.0");
  AppendGlobalLabelFile(joined, "35.0,-118.0\n35.0,-117.0\n");
  GlobalLabelLayers layers;
  ParseGlobalLabels(joined, FakeNmea, layers);
  ASSERT_TRUE(layers.vectors.has_value());
  ASSERT_EQ(layers.vectors->size(), 4u);
  EXPECT_EQ((*layers.vectors)[2].kind, kPointMove);  // the second file's first vertex
  EXPECT_EQ((*layers.vectors)[3].kind, kGlobalVertexColour);

  ParseGlobalLabels("Label,1,2,3\n", FakeNmea, layers);
  EXPECT_FALSE(layers.vectors.has_value());
  EXPECT_EQ(layers.labels.size(), 1u);
}

TEST(ParseGlobalLabels, TheLastNmeaVertexCarriesOverToTheNextLoad) {
  GlobalLabelLayers layers;
  ParseGlobalLabels("$GPGGA,1000,2000\n", FakeNmea, layers);
  ParseGlobalLabels("$GPGGA,1010,2010\n", FakeNmea, layers);
  // The second point is only 10 units away on both axes, so this load yields no vertex.
  // lastNmeaVertex stays at the vertex that was kept, not at the point that was dropped.
  EXPECT_FALSE(layers.vectors.has_value());
  EXPECT_EQ(layers.lastNmeaVertex, (InternalPoint{1000, 2000}));
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST(PositionTextsOfUnits, WholeSecondsShowAsSent) {
  struct Row {
    bool latitude;
    std::int32_t units;
    const char* text;
  };
  // Parts of a second are cut off, not rounded: 180,099 units south is 30 minutes and 0.99 second
  // and still shows 00.
  const Row rows[] = {
      {true, 32'400'000 - 15'264'000, "Lat  42 24' 00\"N "},  // 42.4 N, which degrees in floating point miss
      {true, 32'400'000 + 180'099, "Lat   0 30' 00\"S "},
      {true, 0, "Lat  90 00' 00\"N "},
      {false, 64'800'000 - 25'560'000, "Lon  71 00' 00\"W "},
      {false, 64'800'000 + 1, "Lon   0 00' 00\"E "},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.latitude ? LatitudeTextOfY("Lat", r.units) : LongitudeTextOfX("Lon", r.units), r.text) << r.units;
  }
}

}  // namespace
}  // namespace korvane
