// Byte layouts as data: the loop over a table of byte ranges, and the two
// layouts written as such tables (the compressed position, the Mic-E
// field): where each refuses and why, at the edges of every range.
#include "core/wire_layout.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/compressed_position.hpp"
#include "core/mic_e.hpp"
#include "core/mic_e_standard.hpp"

namespace korvane {
namespace {

using R = NotDecodedReason;

struct CheckCase {
  const char* name;
  std::string bytes;
  R reason;
  std::size_t at;
};

void ExpectCheck(const CheckCase& c, const LayoutCheck& check) {
  SCOPED_TRACE(c.name);
  EXPECT_EQ(NotDecodedName(check.reason), NotDecodedName(c.reason));
  EXPECT_EQ(check.fits(), c.reason == R::None);
  if (c.reason != R::None) {
    EXPECT_EQ(check.at, c.at);
  }
}

TEST(CheckLayout, LengthFirstThenTheFirstByteOutsideItsSetInRuleOrder) {
  // Byte 0 "A".."C" or "x"; bytes 1-2 digits; byte 4 a space (byte 3 unchecked).
  constexpr ByteRule kRules[] = {
      {0, 1, ByteSet::Range('A', 'C') | ByteSet::One('x')},
      {1, 2, kDigitBytes},
      {4, 1, ByteSet::One(' ')},
  };
  const CheckCase cases[] = {
      {"lowest of each set", "A00? ", R::None, 0},
      {"highest of each set", "C99? ", R::None, 0},
      {"the single extra value", "x12\xFF ", R::None, 0},
      {"longer than the layout", "B12- and more", R::None, 0},
      {"one below the first range", "@00? ", R::ByteOutOfRange, 0},
      {"one above the first range", "D00? ", R::ByteOutOfRange, 0},
      {"second digit out", "A0:? ", R::ByteOutOfRange, 2},
      {"last rule", "A00?x", R::ByteOutOfRange, 4},
      {"the first bad byte wins", "A/0?x", R::ByteOutOfRange, 1},
      {"too short although byte 0 is bad", "@00?", R::TooShort, 4},
      {"empty", "", R::TooShort, 0},
  };
  for (const CheckCase& c : cases) ExpectCheck(c, CheckLayout(c.bytes, kRules));
}

TEST(CompressedLayout, ChecksSayWhereAndWhy) {
  const CheckCase cases[] = {
      {"thirteen bytes", "/5L!!<*e7>{?!", R::None, 0},
      {"ten bytes at the end: cs cut as blanks", "/5L!!<*e7>", R::None, 0},
      {"overlay j and a comment after", "j5L!!<*e7>{?!comment", R::None, 0},
      {"eleven bytes", "/5L!!<*e7>{", R::TooShort, 11},
      {"twelve bytes", "/5L!!<*e7>{?", R::TooShort, 12},
      {"overlay k is no table", "k5L!!<*e7>{?!", R::ByteOutOfRange, 0},
      {"latitude byte above {", "/5L!|<*e7>{?!", R::ByteOutOfRange, 4},
      {"longitude byte below !", "/5L!!<*e >{?!", R::ByteOutOfRange, 8},
      {"control byte as symbol", "/5L!!<*e7\x01{?!", R::ByteOutOfRange, 9},
      {"byte 0x80 as c", "/5L!!<*e7>\x80?!", R::ByteOutOfRange, 10},
      {"type byte above {", "/5L!!<*e7>{?}", R::ByteOutOfRange, 12},
  };
  for (const CheckCase& c : cases) ExpectCheck(c, CheckCompressedPosition(c.bytes, 0));
  // Offsets into a longer field count from the field's start.
  ExpectCheck({"after a stamp", "@092345z/5L!|<*e7>{?!", R::ByteOutOfRange, 12},
              CheckCompressedPosition("@092345z/5L!|<*e7>{?!", 8));
  ExpectCheck({"offset past the end", "xx", R::TooShort, 0}, CheckCompressedPosition("xx", 5));
}

TEST(CompressedLayout, WireNamesTheCheckedBytes) {
  const auto full = CompressedWireAt("!/5L!!<*e7>{?!rest", 1);
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->table, '/');
  EXPECT_EQ(full->y, "5L!!");
  EXPECT_EQ(full->x, "<*e7");
  EXPECT_EQ(full->symbolCode, '>');
  EXPECT_EQ(std::string({full->c, full->s, full->t}), "{?!");
  EXPECT_EQ(full->length, 13u);

  const auto cut = CompressedWireAt("\\5L!!<*e7#", 0);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->length, 10u);
  EXPECT_EQ(std::string({cut->c, cut->s, cut->t}), "   ") << "the blanks the intake cut";
  EXPECT_FALSE(CompressedWireAt("/5L!|<*e7>{?!", 0).has_value());
}

// A current-form field with byte `at` set to `value` (the others in range).
std::string MicEFieldWith(std::size_t at, char value) {
  std::string field = "`d+Dr0I>/";
  field[at] = value;
  return field;
}

TEST(MicELayout, EveryByteAtTheEdgesOfItsRange) {
  const CheckCase cases[] = {
      {"the reference field", MicEFieldWith(0, '`'), R::None, 0},
      {"degrees at 0x26", MicEFieldWith(1, '\x26'), R::None, 0},
      {"degrees at 0x25", MicEFieldWith(1, '\x25'), R::ByteOutOfRange, 1},
      {"minutes at 0x61", MicEFieldWith(2, '\x61'), R::None, 0},
      {"minutes at 0x62", MicEFieldWith(2, '\x62'), R::ByteOutOfRange, 2},
      {"hundredths at 0x1B", MicEFieldWith(3, '\x1B'), R::ByteOutOfRange, 3},
      {"speed at 0x7F", MicEFieldWith(4, '\x7F'), R::None, 0},
      {"speed at 0x80", MicEFieldWith(4, '\x80'), R::ByteOutOfRange, 4},
      {"DC at 0x7D", MicEFieldWith(5, '\x7D'), R::None, 0},
      {"DC at 0x7E", MicEFieldWith(5, '\x7E'), R::ByteOutOfRange, 5},
      {"SE at 0x1C", MicEFieldWith(6, '\x1C'), R::None, 0},
      {"symbol code a space", MicEFieldWith(7, ' '), R::ByteOutOfRange, 7},
      {"symbol code ~", MicEFieldWith(7, '~'), R::None, 0},
      {"table back-slash", MicEFieldWith(8, '\\'), R::None, 0},
      {"table overlay 9", MicEFieldWith(8, '9'), R::None, 0},
      {"table overlay Z", MicEFieldWith(8, 'Z'), R::None, 0},
      {"table lower case", MicEFieldWith(8, 'a'), R::ByteOutOfRange, 8},
      {"eight bytes", "`d+Dr0I>", R::TooShort, 8},
  };
  for (const CheckCase& c : cases) {
    ExpectCheck(c, CheckMicEInformation(c.bytes));
    EXPECT_EQ(FitsMicEInformation(c.bytes), c.reason == R::None) << c.name;
  }
}

TEST(MicELayout, WireAndRefusals) {
  const auto w = MicEWireOf("`d+Dr0I>/car>home");
  ASSERT_TRUE(w.has_value());
  EXPECT_EQ(w->type, '`');
  EXPECT_EQ(w->longitude, "d+D");
  EXPECT_EQ(w->motion, "r0I");
  EXPECT_EQ(w->symbolCode, '>');
  EXPECT_EQ(w->symbolTable, '/');
  EXPECT_EQ(w->rest, "car>home");
  EXPECT_FALSE(MicEWireOf("`d+Dr0I>").has_value());

  struct Refusal {
    const char* name;
    const char* destination;
    std::string field;
    R reason;
  };
  const Refusal refusals[] = {
      {"readable", "S32U6T", "`d+Dr0I>/", R::None},
      {"with an SSID", "S32U6T-9", "`d+Dr0I>/", R::None},
      {"older form 29", "S32U6T", "\x1d" "d+Dr0I>/", R::None},
      {"five-character destination", "S32U6", "`d+Dr0I>/", R::TooShort},
      {"seventh character no SSID", "S32U6TX", "`d+Dr0I>/", R::ByteOutOfRange},
      {"eight-byte field", "S32U6T", "`d+Dr0I>", R::TooShort},
      {"no Mic-E data type", "S32U6T", "!d+Dr0I>/", R::ByteOutOfRange},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(NotDecodedName(MicEFieldsRefusal(r.destination, r.field)), NotDecodedName(r.reason));
    EXPECT_EQ(DecodeMicEFields(r.destination, r.field).has_value(), r.reason == R::None);
  }
}

}  // namespace
}  // namespace korvane
