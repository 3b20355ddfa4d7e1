#include "tx/query_lines.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

std::int32_t North(int d, int m, int s) { return YFromDms(d, m, s, 0, 'N'); }
std::int32_t South(int d, int m, int s) { return YFromDms(d, m, s, 0, 'S'); }
std::int32_t West(int d, int m, int s) { return XFromDms(d, m, s, 0, 'W'); }
std::int32_t East(int d, int m, int s) { return XFromDms(d, m, s, 0, 'E'); }

TEST(AreaQuery, SignsDigitsAndRadius) {
  struct Row {
    const char* name;
    InternalPoint centre;
    std::int32_t radius;
    const char* query;
  };
  const Row rows[] = {
      {"on the equator and the meridian", {kXAtGreenwich, kYAtEquator}, 50, "?APRS?000.00,0000.00,0050\r"},
      {"seconds are ignored", {West(0, 0, 59), South(0, 0, 59)}, 50, "?APRS?-00.00,-000.00,0050\r"},
      {"a minute south of the equator", {East(10, 0, 0), South(0, 1, 0)}, 50, "?APRS?-00.01,0010.00,0050\r"},
      {"just below a degree south", {East(10, 0, 0), South(0, 59, 59)}, 50, "?APRS?-00.98,0010.00,0050\r"},
      {"one degree south", {East(10, 0, 0), South(1, 0, 0)}, 50, "?APRS?-01.00,0010.00,0050\r"},
      {"just west of the meridian", {West(0, 30, 0), North(51, 28, 0)}, 5, "?APRS?051.46,-000.50,0005\r"},
      {"far west", {West(179, 59, 0), North(60, 0, 0)}, 100, "?APRS?060.00,-179.98,0100\r"},
      {"negative radius as 0", {kXAtGreenwich, kYAtEquator}, -3, "?APRS?000.00,0000.00,0000\r"},
      {"radius beyond four digits is not cut", {kXAtGreenwich, kYAtEquator}, 12000, "?APRS?000.00,0000.00,12000\r"},
  };
  for (const Row& r : rows) EXPECT_EQ(AreaQuery(r.centre, r.radius), r.query) << r.name;
}

}  // namespace
}  // namespace korvane
