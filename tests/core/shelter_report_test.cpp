#include "core/shelter_report.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ShelterReport, ValuesInTheirOrder) {
  struct Case {
    const char* name;
    const char* field;
    ShelterValues values;
  };
  const Case cases[] = {
      // Value 8 stands before value 7 on the air.
      {"full report", "+SHELTER 01230045A0  1F  02  03  04  05  06",
       {123, 45, 0xA0, 0x1F, 2, 3, 5, 4, 6}},
      {"lower-case hexadecimal", "+SHELTER 99999999ff  ab", {9999, 9999, 0xFF, 0xAB, 0, 0, 0, 0, 0}},
      {"cut short", "+SHELTER 012", {120, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseShelterReport(c.field), c.values);
  }
}

TEST(ShelterReport, EighteenLittleEndianBytes) {
  std::vector<std::uint8_t> data;
  const ShelterValues v{0x1234, -2, 3, 4, 5, 6, 7, 8, 9};
  WriteShelterData(data, v);
  ASSERT_EQ(data.size(), kShelterDataBytes);
  EXPECT_EQ(data[0], 0x34);
  EXPECT_EQ(data[1], 0x12);
  EXPECT_EQ(data[2], 0xFE);
  EXPECT_EQ(data[3], 0xFF);
  EXPECT_EQ(ReadShelterData(data), v);
  EXPECT_EQ(ReadShelterData({}), ShelterValues{});
}

}  // namespace
}  // namespace korvane
