// KISS framing: frames read out of the TNC's byte stream whatever the read
// sizes, every escape at every place, and the frames the program sends.
#include "devices/kiss/kiss_frame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using namespace std::string_literals;

struct StreamCase {
  const char* name;
  std::vector<std::string> reads;  // as the stream delivers them
  std::vector<KissFrame> frames;   // what the reader delivers, in order
  KissReadCounts counts;
};

class KissStreamTable : public ::testing::TestWithParam<StreamCase> {};

TEST_P(KissStreamTable, DeliversTheFramesOfTheStream) {
  const StreamCase& c = GetParam();
  KissReader reader;
  std::vector<KissFrame> frames;
  for (const std::string& read : c.reads) {
    for (KissFrame& frame : reader.Take(read)) frames.push_back(std::move(frame));
  }
  EXPECT_EQ(frames, c.frames);
  EXPECT_EQ(reader.counts(), c.counts);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, KissStreamTable,
    ::testing::Values(
        StreamCase{"OneDataFrame", {"\xC0\x00" "abc\xC0"s}, {{0, 0, "abc"}}, {1, 0, 0}},
        StreamCase{"PortNibbleAndCommandNibble", {"\xC0\x31" "x\xC0"s}, {{3, 1, "x"}}, {1, 0, 0}},
        StreamCase{"EscapedFendAtTheStart", {"\xC0\x00\xDB\xDC" "ab\xC0"s}, {{0, 0, "\xC0" "ab"s}}, {1, 0, 0}},
        StreamCase{"EscapedFescInTheMiddle", {"\xC0\x00" "a\xDB\xDD" "b\xC0"s}, {{0, 0, "a\xDB" "b"s}}, {1, 0, 0}},
        StreamCase{"EscapeAtTheEnd", {"\xC0\x00" "ab\xDB\xDC\xC0"s}, {{0, 0, "ab\xC0"s}}, {1, 0, 0}},
        StreamCase{"EscapesOnly", {"\xC0\x00\xDB\xDC\xDB\xDD\xC0"s}, {{0, 0, "\xC0\xDB"s}}, {1, 0, 0}},
        StreamCase{"TfendAndTfescAloneAreData", {"\xC0\x00\xDC\xDD\xC0"s}, {{0, 0, "\xDC\xDD"s}}, {1, 0, 0}},
        StreamCase{"FrameSplitInsideAnEscape",
                   {"\xC0\x00" "a\xDB"s, "\xDC" "b\xC0"s},
                   {{0, 0, "a\xC0" "b"s}},
                   {1, 0, 0}},
        StreamCase{"FrameSplitByteByByte",
                   {"\xC0"s, "\x00"s, "h"s, "\xDB"s, "\xDD"s, "i"s, "\xC0"s},
                   {{0, 0, "h\xDB" "i"s}},
                   {1, 0, 0}},
        StreamCase{"TwoFramesInOneRead",
                   {"\xC0\x00" "one\xC0\xC0\x00" "two\xC0"s},
                   {{0, 0, "one"}, {0, 0, "two"}},
                   {2, 0, 0}},
        StreamCase{"SharedFendBetweenFrames",
                   {"\xC0\x00" "one\xC0\x00" "two\xC0"s},
                   {{0, 0, "one"}, {0, 0, "two"}},
                   {2, 0, 0}},
        StreamCase{"BytesBeforeTheFirstFendAreSkipped", {"noise\xC0\x00" "x\xC0"s}, {{0, 0, "x"}}, {1, 0, 0}},
        StreamCase{"EmptyFramesCarryNothing", {"\xC0\xC0\xC0\xC0"s}, {}, {0, 0, 0}},
        StreamCase{"TypeByteAloneIsAFrameWithoutData", {"\xC0\x06\xC0"s}, {{0, 6, ""}}, {1, 0, 0}},
        StreamCase{"UnfinishedFrameWaits", {"\xC0\x00" "abc"s}, {}, {0, 0, 0}},
        StreamCase{"BadEscapeDropsTheFrameOnly",
                   {"\xC0\x00" "a\xDB" "zb\xC0\x00" "ok\xC0"s},
                   {{0, 0, "ok"}},
                   {1, 0, 1}},
        StreamCase{"EscapeCutByAFrameEndDropsTheFrame",
                   {"\xC0\x00" "a\xDB\xC0\x00" "ok\xC0"s},
                   {{0, 0, "ok"}},
                   {1, 0, 1}},
        StreamCase{"OverlongFrameIsDroppedWhole",
                   {"\xC0\x00"s + std::string(kKissFrameLimit + 1, 'x') + "\xC0\xC0\x00" "ok\xC0"s},
                   {{0, 0, "ok"}},
                   {1, 1, 0}},
        StreamCase{"FrameOfTheLimitIsKept",
                   {"\xC0\x00"s + std::string(kKissFrameLimit, 'x') + "\xC0"s},
                   {{0, 0, std::string(kKissFrameLimit, 'x')}},
                   {1, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(KissFrameBytes, EscapesEveryFendAndFescAndEndsWithAFend) {
  EXPECT_EQ(KissFrameBytes(0, KissCommand::Data, "a\xC0" "b\xDB" "c"s), "\xC0\x00" "a\xDB\xDC" "b\xDB\xDD" "c\xC0"s);
  EXPECT_EQ(KissFrameBytes(1, KissCommand::TxDelay, "\x1E"), "\xC0\x11\x1E\xC0"s);
  EXPECT_EQ(KissFrameBytes(0x1F, KissCommand::Data, ""), "\xC0\xF0\xC0"s) << "the port is taken modulo 16";
}

TEST(KissFrameBytes, ReadBackGivesTheSameFrameForEveryByteValue) {
  std::string data;
  for (int b = 0; b < 256; ++b) data.push_back(static_cast<char>(b));
  KissReader reader;
  const std::vector<KissFrame> frames = reader.Take(KissFrameBytes(5, KissCommand::Data, data));
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0], (KissFrame{5, 0, data}));
}

// Found by fuzzing: a frame for radio port 12 (type byte 0xC0) or with the
// type byte 0xDB was written with the type byte unescaped, so that the
// reader took it for a frame end or an escape and lost the frame.
TEST(KissFrameBytes, EscapesATypeByteThatIsAFendOrAFesc) {
  struct Case {
    const char* name;
    std::uint8_t port;
    std::uint8_t command;
    std::string bytes;
  };
  const Case cases[] = {
      {"port 12 data", 12, 0, "\xC0\xDB\xDC" "ab\xC0"s},
      {"port 13 command 11", 13, 11, "\xC0\xDB\xDD" "ab\xC0"s},
      {"port 11 command 11 needs none", 11, 11, "\xC0\xBB" "ab\xC0"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = KissFrameBytes(c.port, static_cast<KissCommand>(c.command), "ab");
    EXPECT_EQ(bytes, c.bytes);
    KissReader reader;
    EXPECT_EQ(reader.Take(bytes), (std::vector<KissFrame>{{c.port, c.command, "ab"}}));
  }
}

}  // namespace
}  // namespace korvane
