#include "maps/search_text.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace korvane {
namespace {

class TableOfAirports final : public AirportLookup {
 public:
  bool loaded() const override { return true; }
  std::optional<FoundAirport> Find(std::string_view id) const override {
    const auto it = airports.find(std::string(id));
    if (it == airports.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, FoundAirport> airports;
};

class NoAirportTable final : public AirportLookup {
 public:
  bool loaded() const override { return false; }
  std::optional<FoundAirport> Find(std::string_view) const override { return std::nullopt; }
};

class SearchTextTest : public ::testing::Test {
 protected:
  SearchTextTest() {
    airports.airports["KLAX"] = {"KLAX", "Los Angeles Intl", "CA", PointFromDegrees(33.94, -118.41), 125};
    airports.airports["FN20"] = {"FN20", "Somewhere Field", "PA", PointFromDegrees(40.5, -75.5), 600};
    const int i = stations.Claim("WB6XYZ-9");
    stations[i].status = StationStatus::InUse;
    stations[i].longitude = XFromLongitude(-118);
    stations[i].latitude = YFromLatitude(34);
    const int j = stations.Claim("WA1NOPOS");
    stations[j].status = StationStatus::InUse;  // no position
  }
  TableOfAirports airports;
  StationTable stations{8};
};

struct ClassifyCase {
  const char* name;
  const char* text;
  SearchKind before;
  SearchKind kind;
};

class ClassifyTest : public SearchTextTest, public ::testing::WithParamInterface<ClassifyCase> {};

TEST_P(ClassifyTest, Kind) {
  const ClassifyCase& c = GetParam();
  TableOfAirports empty;
  EXPECT_EQ(ClassifySearchText(c.text, c.before, &stations, &empty).kind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClassifyTest,
    ::testing::Values(ClassifyCase{"Empty", "", SearchKind::None, SearchKind::Unrecognised},
                      ClassifyCase{"OneChar", "K", SearchKind::None, SearchKind::CallSign},
                      ClassifyCase{"FieldLL", "fn", SearchKind::None, SearchKind::GridSquare},
                      ClassifyCase{"TwoDigits", "12", SearchKind::None, SearchKind::ZipCode},
                      ClassifyCase{"LetterDigit", "K6", SearchKind::None, SearchKind::CallSign},
                      ClassifyCase{"ThreeLetters", "LAX", SearchKind::None, SearchKind::Airport},
                      ClassifyCase{"FourLetters", "KLAX", SearchKind::None, SearchKind::Airport},
                      ClassifyCase{"CallShape", "K6AB", SearchKind::None, SearchKind::CallSign},
                      ClassifyCase{"FiveDigitsKeepsKind", "12345", SearchKind::Airport, SearchKind::Airport},
                      ClassifyCase{"FiveDigitsKeepsNone", "12345", SearchKind::None, SearchKind::None},
                      ClassifyCase{"SixCharLocator", "FN20XR", SearchKind::None, SearchKind::GridSquare},
                      ClassifyCase{"SixCharCall", "KD6ABC", SearchKind::None, SearchKind::CallSign},
                      ClassifyCase{"SevenChars", "ABCDEFG", SearchKind::None, SearchKind::Unrecognised},
                      ClassifyCase{"Punctuation", "A-1", SearchKind::None, SearchKind::Unrecognised},
                      ClassifyCase{"PrefixOfStationWithoutPosition", "WA1N", SearchKind::None, SearchKind::CallSign}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchTextTest, StationPrefixSelectsTheStation) {
  const SearchClassification c = ClassifySearchText("wb6", SearchKind::None, &stations, &airports);
  EXPECT_EQ(c.kind, SearchKind::AprsStation);
  EXPECT_EQ(c.result, "WB6XYZ-9");
  EXPECT_EQ(c.searchText, "WB6XYZ-9");
  EXPECT_EQ(c.position, "Lat  34 00' 00\"N   Lon 118 00' 00\"W ");
}

TEST_F(SearchTextTest, AirportLookups) {
  const SearchClassification klax = ClassifySearchText("KLAX", SearchKind::None, &stations, &airports);
  EXPECT_EQ(klax.kind, SearchKind::Airport);
  EXPECT_EQ(klax.result, "KLAX  Los Angeles Intl, CA");
  ASSERT_TRUE(klax.found);
  EXPECT_EQ(klax.foundAltitude, 125);
  // FN20 is an airport in this table, so the table wins over the grid.
  EXPECT_EQ(ClassifySearchText("FN20", SearchKind::None, &stations, &airports).kind, SearchKind::Airport);
  TableOfAirports none;
  const SearchClassification grid = ClassifySearchText("FN20", SearchKind::None, &stations, &none);
  EXPECT_EQ(grid.kind, SearchKind::GridSquare);
  EXPECT_EQ(grid.result, "");
  EXPECT_EQ(grid.position, "Lat  40 30' 00\"N   Lon  75 00' 00\"W ");
  EXPECT_EQ(ClassifySearchText("KSFO", SearchKind::None, &stations, &airports).result,
            "No Airport by that name found");
  NoAirportTable notLoaded;
  EXPECT_EQ(ClassifySearchText("KSFO", SearchKind::None, &stations, &notLoaded).result,
            "Airport Data Base not loaded");
  EXPECT_EQ(ClassifySearchText("KSFO", SearchKind::None, &stations, nullptr).result, "Airport Data Base not loaded");
}

TEST(SearchText, CutTo63Characters) {
  const std::string field(200, 'a');
  const std::string text = SearchTextFrom(field);
  EXPECT_EQ(text.size(), kSearchTextMax);
  EXPECT_EQ(text, std::string(63, 'A'));
}

}  // namespace
}  // namespace korvane
