#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "refdata/airport_file.hpp"
#include "refdata/airport_table.hpp"

namespace korvane {
namespace {

AirportFileRecord Record(const char* id, std::int32_t lonTenths, std::int32_t latTenths, std::int16_t elevation,
                         const char* state, const char* name) {
  return {PackAirportIdentifier(id), lonTenths, latTenths, elevation, PackAirportState(state), name};
}

std::string FileOf(const std::vector<AirportFileRecord>& records) {
  std::string bytes;
  for (const AirportFileRecord& r : records) bytes += EncodeAirportFileRecord(r);
  return bytes;
}

const std::vector<AirportFileRecord> kSample = {
    Record("LAX", 2'380'000, 2'015'000, 125, "CA", "Los Angeles"),
    Record("KSEA", 2'050'000, 1'600'000, 433, "WA", "Seattle"),
    Record("BOS", 3'900'000, 1'700'000, 20, "MA", "Boston"),
    Record("DEN", 2'700'000, 1'850'000, 5434, "CO", "Denver"),
};

TEST(AirportFile, RecordBytesAsTheFileHoldsThem) {
  const std::string bytes = EncodeAirportFileRecord(Record("LAX", 0x01020304, -2, -200, "CA", "Los Angeles"));
  ASSERT_EQ(bytes.size(), kAirportFileRecordSize);
  EXPECT_EQ(bytes.substr(0, 16), std::string("LAX \x01\x02\x03\x04\xff\xff\xff\xfe\xff\x38" "CA", 16));
  EXPECT_EQ(bytes.substr(16), std::string("Los Angeles\0\0\0\0\0\0\0", 18));
  // A long name keeps 17 bytes and its terminator.
  const std::string cut = EncodeAirportFileRecord(Record("X", 0, 0, 0, "", "An airport with a long name"));
  EXPECT_EQ(cut.substr(16), std::string("An airport with a\0", 18));
  EXPECT_EQ(DecodeAirportFile(bytes).at(0), Record("LAX", 0x01020304, -2, -200, "CA", "Los Angeles"));
}

TEST(AirportFile, OnlyWholeRecordsAreRead) {
  const std::string one = EncodeAirportFileRecord(kSample[0]);
  struct Row {
    const char* name;
    std::string bytes;
    std::size_t airports;
  };
  const Row rows[] = {
      {"35 bytes hold one airport", one + "x", 1},
      {"33 bytes hold none", one.substr(0, 33), 0},
      {"an empty file", "", 0},
      {"two records and a remainder", one + one + "abc", 2},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DecodeAirportFile(row.bytes).size(), row.airports) << row.name;
    EXPECT_EQ(AirportTable::FromFileBytes(row.bytes).count(), row.airports) << row.name;
  }
  // A name that fills its field without a terminator is cut at 17 bytes.
  std::string unterminated = one;
  unterminated.replace(16, 18, "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(DecodeAirportFile(unterminated).at(0).name, "ABCDEFGHIJKLMNOPQ");
}

TEST(AirportTable, PositionsInHundredthsAndTheTableEndsAtAZeroIdentifier) {
  std::vector<AirportFileRecord> records = kSample;
  records.insert(records.begin() + 2, Record("", 0, 0, 0, "", ""));
  records[2].identifier = 0;
  const AirportTable table = AirportTable::FromFileBytes(FileOf(records));
  ASSERT_EQ(table.count(), 2u);
  EXPECT_EQ(table.at(0).x, 23'800'000);
  EXPECT_EQ(table.at(0).y, 20'150'000);
  EXPECT_EQ(table.at(0).elevation, 125);
  EXPECT_EQ(table.at(1).name, "Seattle");
  EXPECT_EQ(table.memoryBytes(), 2u * 36u + 100u);
}

TEST(AirportTable, FindByIdentifier) {
  const AirportTable table = AirportTable::FromFileBytes(FileOf(kSample));
  struct Row {
    const char* text;
    int index;
  };
  const Row rows[] = {{"LAX", 0}, {"lax", 0}, {"LAXX", -1}, {"KSEA", 1}, {"ksea", 1},
                      {"SEA", -1}, {"", -1},  {"DEN", 3},   {"La", -1}};
  for (const Row& row : rows) EXPECT_EQ(table.Find(row.text), row.index) << row.text;
  EXPECT_EQ(AirportTable().Find("LAX"), -1);
}

TEST(AirportTable, SelectionFileMarksListedAirports) {
  AirportTable table = AirportTable::FromFileBytes(FileOf(kSample));
  table.MarkListed(
      "# my airports\r\n"
      "LAX Los Angeles, the fourth character a space\n"
      "KSEA and more text\n"
      "\n"
      "#BOS is a comment\n"
      "ZZZ not in the table\n"
      "den\tthe tab ends it after three");
  std::vector<bool> listed;
  for (const Airport& a : table.airports()) listed.push_back(a.listed);
  EXPECT_EQ(listed, (std::vector<bool>{true, true, false, true}));
}

TEST(AirportTable, SortingReordersTheTableAndFindFollows) {
  struct Row {
    AirportColumn column;
    std::vector<std::string> order;
  };
  const Row rows[] = {
      {AirportColumn::Code, {"BOS", "DEN", "KSEA", "LAX"}},
      {AirportColumn::State, {"LAX", "DEN", "BOS", "KSEA"}},
      {AirportColumn::City, {"BOS", "DEN", "LAX", "KSEA"}},
      {AirportColumn::Latitude, {"KSEA", "BOS", "DEN", "LAX"}},
      {AirportColumn::Longitude, {"KSEA", "LAX", "DEN", "BOS"}},
      {AirportColumn::Elevation, {"BOS", "LAX", "KSEA", "DEN"}},
  };
  for (const Row& row : rows) {
    AirportTable table = AirportTable::FromFileBytes(FileOf(kSample));
    table.SortBy(row.column);
    std::vector<std::string> order;
    for (const Airport& a : table.airports()) order.push_back(AirportIdentifierText(a.identifier));
    EXPECT_EQ(order, row.order) << static_cast<int>(row.column);
    EXPECT_EQ(table.count(), kSample.size());
    EXPECT_EQ(table.Find("LAX"), static_cast<int>(std::find(order.begin(), order.end(), "LAX") - order.begin()));
  }
}

TEST(AirportTable, FindByNameStepsInTableOrder) {
  AirportTable table = AirportTable::FromFileBytes(
      FileOf({Record("AAA", 1, 1, 0, "", "Springfield"), Record("BBB", 1, 1, 0, "", "Boston"),
              Record("CCC", 1, 1, 0, "", "SPRING VALLEY")}));
  table.SortBy(AirportColumn::City);  // Boston, SPRING VALLEY, Springfield
  EXPECT_EQ(table.FindByName("spring", 0), 1);
  EXPECT_EQ(table.FindByName("spring", 2), 2);
  EXPECT_EQ(table.FindByName("spring", 3), -1);
  EXPECT_EQ(table.FindByName("Bostonian", 0), -1);
}

TEST(AirportTable, TextsAndAltitudeColours) {
  EXPECT_EQ(AirportIdentifierText(PackAirportIdentifier("LAX")), "LAX");
  EXPECT_EQ(AirportIdentifierText(PackAirportIdentifier("KSEA")), "KSEA");
  EXPECT_EQ(AirportIdentifierText(PackAirportIdentifier("L\xC1X")), "LAX");  // bit 7 cleared
  EXPECT_EQ(AirportStateText(PackAirportState("CA")), "CA");
  struct Row {
    int feet;
    int index;
  };
  const Row rows[] = {{-200, 0}, {0, 0}, {25, 0}, {26, 1}, {6500, 128}, {12949, 255}, {13000, 255}, {32000, 255}};
  for (const Row& row : rows) EXPECT_EQ(AirportAltitudeColourIndex(row.feet), row.index) << row.feet;
}

}  // namespace
}  // namespace korvane
