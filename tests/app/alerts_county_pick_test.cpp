// The county under a point, as a double click on a map picks it: the
// alert system's county bounds through the map gestures' pick.
#include <gtest/gtest.h>

#include "app/alerts/alert_system.hpp"
#include "core/alerts/county_list.hpp"
#include "maps/map_gestures.hpp"

namespace korvane {
namespace {

TEST(CountyList, TheCountyUnderAPointIsTheNearestCentreAmongThoseHoldingIt) {
  CountyList list;
  LoadCountiesFromNames(list, {"AABIG.MAP", "AASMALL.MAP", "AAOTHER.MAP", "AAUNREAD.MAP"}, "/c");
  list.counties[0].bounds = {1000, 1000, 9000, 9000};   // centre 5000, 5000
  list.counties[1].bounds = {3000, 3000, 5000, 5000};   // centre 4000, 4000
  list.counties[2].bounds = {1000, 1000, 9000, 9000};   // the same as the first: not strictly nearer
  struct Row {
    const char* name;
    std::int32_t x, y;
    int county;
  };
  const Row rows[] = {
      {"inside both, nearer the small one's centre", 4100, 4100, 1},
      {"inside both, nearer the big one's centre", 4900, 4900, 0},
      {"only in the big ones", 8000, 8000, 0},
      {"on an edge is not inside", 1000, 5000, -1},
      {"outside every county", 9500, 9500, -1},
  };
  for (const Row& row : rows) EXPECT_EQ(PickCounty(CountyMapBounds(list), {row.x, row.y}), row.county) << row.name;
}

}  // namespace
}  // namespace korvane
