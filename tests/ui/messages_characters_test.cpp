// The characters of a message text as shown: UTF-8 recognised exactly as
// the Qt layer decides it, and the walk by whole characters.
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "ui/messages/message_characters.hpp"

namespace korvane {
namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  bool utf8;
};

TEST(MessageCharacters, RecognisesUtf8ByteForByte) {
  const Utf8Case rows[] = {
      {"ascii", "hello", true},
      {"empty", "", true},
      {"two-byte e acute", "caf\xC3\xA9", true},
      {"three-byte euro", "\xE2\x82\xAC", true},
      {"four-byte emoji", "\xF0\x9F\x93\xA1", true},
      {"Latin-1 e acute", "caf\xE9", false},
      {"lead byte cut at the end", "ab\xE2\x82", false},
      {"lone continuation", "a\x80", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three-byte", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"byte FF", "\xFF", false},
  };
  for (const auto& row : rows) EXPECT_EQ(IsUtf8(row.bytes), row.utf8) << row.name;
}

struct StartsCase {
  const char* name;
  std::string text;
  std::vector<std::size_t> starts;
};

TEST(MessageCharacters, Utf8TextsWalkByCharacterOthersByByte) {
  const StartsCase rows[] = {
      {"ascii", "ab", {0, 1, 2}},
      {"empty", "", {0}},
      {"two- and four-byte characters", "a\xC3\xA9\xF0\x9F\x93\xA1z", {0, 1, 3, 7, 8}},
      {"Latin-1: one character per byte", "a\xE9\xE9", {0, 1, 2, 3}},
      {"one bad byte makes the whole text Latin-1", "\xC3\xA9\xFF", {0, 1, 2, 3}},
  };
  for (const auto& row : rows) EXPECT_EQ(CharacterStarts(row.text), row.starts) << row.name;
}

}  // namespace
}  // namespace korvane
