/*
 * Checks the steps that turn county boundaries into outline maps: the state from a FIPS code, the
 * file name and the key made from it, the thinning of a ring, and the final filled polygon. File
 * names and keys are tested together because the key is derived from the name. Rings are closed,
 * the last point equal to the first, and must stay so when thinned.
 */
#include "maps/county_outlines.hpp"

#include <gtest/gtest.h>

#include "core/alerts/county_list.hpp"

namespace korvane {
namespace {

TEST(CountyOutlines, StatesFromFipsCodes) {
  EXPECT_EQ(StateAbbreviationOfFips("36"), "NY");
  EXPECT_EQ(StateAbbreviationOfFips("01"), "AL");
  EXPECT_EQ(StateAbbreviationOfFips("11"), "DC");
  EXPECT_EQ(StateAbbreviationOfFips("56"), "WY");
  EXPECT_EQ(StateAbbreviationOfFips("72"), "PR");
  EXPECT_EQ(StateAbbreviationOfFips("78"), "VI");
  EXPECT_EQ(StateAbbreviationOfFips("03"), "") << "no state has code 03";
  EXPECT_EQ(StateAbbreviationOfFips("99"), "");
  EXPECT_EQ(StateAbbreviationOfFips(""), "");
}

TEST(CountyOutlines, FileNamesGiveTheCountyKeys) {
  struct Row {
    const char* name;
    std::string_view fips;
    std::string_view county;
    std::string fileName;
    std::string key;
  };
  // Letters go to upper case, blanks and hyphens become underscores, full stops and apostrophes
  // vanish. The key keeps the state and the first six characters after it: ST_LAWRENCE gives
  // NY_ST_LAW. The literal in the accented row is split because the following a would otherwise be
  // read as part of the hex escape.
  const Row rows[] = {
      {"Kings County, New York", "36047", "Kings", "NYKINGS.MAP", "NY_KINGS"},
      {"two words", "36089", "St. Lawrence", "NYST_LAWRENCE.MAP", "NY_ST_LAW"},
      {"a hyphen", "02198", "Prince of Wales-Hyder", "AKPRINCE_OF_WALES_HYDER.MAP", "AK_PRINCE"},
      {"an apostrophe", "24035", "Queen Anne's", "MDQUEEN_ANNES.MAP", "MD_QUEEN_"},
      {"an accented letter", "35013", "Do\xC3\xB1" "a Ana", "NMDONA_ANA.MAP", "NM_DONA_A"},
      {"Puerto Rico", "72127", "San Juan", "PRSAN_JUAN.MAP", "PR_SAN_JU"},
      {"an unknown state", "99001", "Nowhere", "", ""},
  };
  for (const Row& row : rows) {
    const std::string fileName = CountyOutlineFileName(row.fips, row.county);
    EXPECT_EQ(fileName, row.fileName) << row.name;
    if (!fileName.empty()) {
      EXPECT_EQ(MakeCountyRecord(fileName, "").key, row.key) << row.name;
    }
  }
}

TEST(CountyOutlines, SimplificationKeepsTheShapeAndTheClosure) {
  GeoRing square;
  for (int i = 0; i <= 10; ++i) square.push_back({i * 0.1, 0.0});
  for (int i = 1; i <= 10; ++i) square.push_back({1.0, i * 0.1});
  square.push_back({0.0, 1.0});
  square.push_back({0.0, 0.0});
  // All 23 points lie on the four sides, so only the corners and the closing point survive; a
  // tolerance of 0 returns the ring untouched.
  const GeoRing simple = SimplifyRing(square, 0.01);
  EXPECT_EQ(simple, (GeoRing{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}));
  const GeoRing tiny = {{0, 0}, {0.001, 0}, {0.001, 0.001}, {0, 0.001}, {0, 0}};
  EXPECT_EQ(SimplifyRing(tiny, 1.0), tiny) << "a ring is never made smaller than a triangle";
  EXPECT_EQ(SimplifyRing(square, 0), square);
}

TEST(CountyOutlines, AnOutlineIsOneFilledPolygon) {
  GeoPolygon polygon;
  polygon.rings.push_back({{-74.0, 40.6}, {-73.9, 40.6}, {-73.9, 40.7}, {-74.0, 40.7}, {-74.0, 40.6}});
  const MapData map = CountyOutlineMap({polygon}, 0.005, 4, 136);
  ASSERT_GE(map.points.size(), 5u);
  EXPECT_EQ(map.points.front().style, 128) << "the first point starts a filled polygon";
  EXPECT_EQ(map.points.back().style, 136) << "the last closes it in its fill style";
  EXPECT_TRUE(map.labels.empty());
}

}  // namespace
}  // namespace korvane
