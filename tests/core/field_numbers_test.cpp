/*
 * Checks the helpers that read numbers out of packet text at a given offset: decimals that clamp
 * to their type, hexadecimal of an exact length, digits taken from a character's low bits, and
 * values blanked out with dots.
 */
#include "core/field_numbers.hpp"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

TEST(FieldNumbers, WholeNumbers) {
  struct Case {
    const char* name;
    std::string field;
    std::size_t pos;
    std::int16_t value;
  };
  // Twenty nines exceed even 64 bits, so the clamp must work while digits are being read.
  const Case cases[] = {
      {"digits", "123", 0, 123},
      {"leading spaces", "  42x", 0, 42},
      {"sign", "-17", 0, -17},
      {"plus sign", "+17", 0, 17},
      {"stops at the first other character", "12.5", 0, 12},
      {"no digits", "abc", 0, 0},
      {"at the end", "123", 3, 0},
      {"past the end", "123", 9, 0},
      {"clamped high", "99999999999999999999", 0, 32767},
      {"clamped low", "-99999999", 0, -32768},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadNumberAt(c.field, c.pos), c.value);
  }
  EXPECT_EQ(ReadLongNumberAt("001234567", 0), 1234567);
  EXPECT_EQ(ReadLongNumberAt("99999999999999", 0), 2147483647);
}

TEST(FieldNumbers, HexadecimalAndLowBits) {
  EXPECT_EQ(ReadHexDigits("00fF", 0, 4), 0xFF);
  EXPECT_EQ(ReadHexDigits("A0", 0, 2), 0xA0);
  // An empty result keeps a bad digit apart from a genuine zero.
  EXPECT_FALSE(ReadHexDigits("0G", 0, 2).has_value());
  EXPECT_FALSE(ReadHexDigits("0", 0, 2).has_value()) << "one digit short";
  EXPECT_FALSE(ReadHexDigits("00", 3, 1).has_value()) << "past the end";
  EXPECT_EQ(LowBitsDigit("P", 0), 0);
  EXPECT_EQ(LowBitsDigit("Y", 0), 9);
  // '.' is 0x2E, and its low four bits give 14, so the result can exceed 9.
  EXPECT_EQ(LowBitsDigit(".", 0), 14);
  EXPECT_EQ(LowBitsDigit("", 0), 0);
  EXPECT_TRUE(IsBlankValue("..."));
  EXPECT_TRUE(IsBlankValue(" . "));
  EXPECT_FALSE(IsBlankValue(""));
  EXPECT_FALSE(IsBlankValue(".5."));
}

}  // namespace
}  // namespace korvane
