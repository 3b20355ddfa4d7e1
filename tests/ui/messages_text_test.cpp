// Message texts as bytes: UTF-8 recognised exactly, cuts only between whole
// characters, and the split of a long text into messages of at most 67
// bytes that never end in part of a character.
#include <gtest/gtest.h>

#include <string>

#include "ui/messages/message_text.hpp"

namespace korvane {
namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  bool utf8;
};

TEST(MessageText, RecognisesUtf8ByteForByte) {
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

struct CutCase {
  const char* name;
  std::string text;
  std::size_t max;
  std::string expected;
};

TEST(MessageText, CutsOnlyBetweenWholeCharacters) {
  const CutCase rows[] = {
      {"short text unchanged", "abc", 5, "abc"},
      {"ascii cut", "abcdef", 4, "abcd"},
      {"before a two-byte character", "ab\xC3\xA9", 3, "ab"},
      {"after a two-byte character", "ab\xC3\xA9z", 4, "ab\xC3\xA9"},
      {"inside a four-byte character", "a\xF0\x9F\x93\xA1", 4, "a"},
      {"Latin-1 bytes cut anywhere", "caf\xE9\xE9", 4, "caf\xE9"},
  };
  for (const auto& row : rows) EXPECT_EQ(CutAtCharacter(row.text, row.max), row.expected) << row.name;
}

TEST(MessageText, HundredCharactersWithoutSpacesGoAsSixtyFourAndThirtySix) {
  const std::string text(100, 'x');
  const auto pieces = SplitMessageText(text);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].size(), 64u);
  EXPECT_EQ(pieces[1].size(), 36u);
  EXPECT_EQ(pieces[0] + pieces[1], text);
}

TEST(MessageText, SpacePastTheSoftLimitEndsAPieceAndIsDropped) {
  // 56 letters, a space, then 20 more: the space closes the first piece.
  const std::string first(56, 'a');
  const std::string second(20, 'b');
  const auto pieces = SplitMessageText(first + " " + second);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], first);
  EXPECT_EQ(pieces[1], second);
  // Before the soft limit a space is part of the text.
  const auto one = SplitMessageText("short words only");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], "short words only");
}

TEST(MessageText, MicELimitsCutEarlier) {
  const auto pieces = SplitMessageText(std::string(100, 'm'), kMicELongMessageLimits);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].size(), 45u);
  EXPECT_EQ(pieces[1].size(), 45u);
  EXPECT_EQ(pieces[2].size(), 10u);
}

struct SplitCase {
  const char* name;
  std::string text;
};

// Every piece at most 67 bytes, each one valid UTF-8 on its own, and the
// pieces together the whole text but for the spaces at the cuts.
TEST(MessageText, Utf8TextsSplitIntoWholeCharactersOfAtMost67Bytes) {
  std::string emoji;
  for (int i = 0; i < 40; ++i) emoji += "\xF0\x9F\x93\xA1";
  std::string mixed;
  for (int i = 0; i < 30; ++i) mixed += "a\xC3\xA9\xE2\x82\xAC";
  std::string offset = "x";  // shifts the four-byte characters across the hard limit
  for (int i = 0; i < 30; ++i) offset += "\xF0\x9F\x98\x80";
  std::string words;
  for (int i = 0; i < 20; ++i) words += "gr\xC3\xBC\xC3\x9F ";
  const SplitCase rows[] = {{"four-byte characters", emoji},
                            {"mixed widths", mixed},
                            {"four-byte characters off by one", offset},
                            {"words with umlauts", words}};
  for (const auto& row : rows) {
    const auto pieces = SplitMessageText(row.text);
    ASSERT_GE(pieces.size(), 2u) << row.name;
    std::string joined;
    for (const std::string& piece : pieces) {
      EXPECT_LE(piece.size(), kMessageTextBytes) << row.name;
      EXPECT_FALSE(piece.empty()) << row.name;
      EXPECT_TRUE(IsUtf8(piece)) << row.name << ": a piece ends in part of a character";
      joined += piece;
    }
    std::string withoutSpaces;
    for (char c : row.text) {
      if (c != ' ') withoutSpaces += c;
    }
    std::string joinedWithoutSpaces;
    for (char c : joined) {
      if (c != ' ') joinedWithoutSpaces += c;
    }
    EXPECT_EQ(joinedWithoutSpaces, withoutSpaces) << row.name << ": no character lost";
  }
}

TEST(MessageText, LatinOneBytesSplitLikeAscii) {
  const std::string text(100, '\xE9');
  const auto pieces = SplitMessageText(text);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].size(), 64u);
  EXPECT_EQ(pieces[1].size(), 36u);
}

TEST(MessageText, UpperCasesAsciiLettersOnly) {
  EXPECT_EQ(UpperAscii("w1aw-9 caf\xC3\xA9"), "W1AW-9 CAF\xC3\xA9");
}

}  // namespace
}  // namespace korvane
