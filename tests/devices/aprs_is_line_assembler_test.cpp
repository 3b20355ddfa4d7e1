// The server's byte stream cut into lines: line ends, bytes kept as they
// are, and the 512-byte limit wherever a line is split between reads.
#include "devices/aprs_is/aprs_is_line_assembler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

struct AssemblyCase {
  const char* name;
  std::vector<std::string> reads;
  // The lines expected in order, without their line ends; `pending` below is what remains when the
  // last read stops inside a line.
  std::vector<std::string> lines;
  std::uint64_t dropped;
  std::string pending;
};

class AprsIsLineTable : public ::testing::TestWithParam<AssemblyCase> {};

TEST_P(AprsIsLineTable, HandsOnWholeLines) {
  const AssemblyCase& c = GetParam();
  AprsIsLineAssembler assembler;
  std::vector<std::string> lines;
  for (const std::string& read : c.reads) {
    // One assembler takes all the reads of a row, so a partial line has to survive from one Feed
    // to the next.
    assembler.Feed(read, [&](std::string_view line) { lines.emplace_back(line); });
  }
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(assembler.droppedLines(), c.dropped);
  EXPECT_EQ(assembler.pending(), c.pending);
}

// The longest line that passes and one that is a single byte too long.
const std::string k512(512, 'A');
const std::string k513(513, 'B');

// The limit counts the text without its line end, so 512 bytes followed by "\r" in a later read
// still pass. An overlong line counts once however many reads it covers, and the line after it is
// whole. The NUL row gives its lengths, 9 and 7, because the literal would otherwise end at the
// zero byte.
INSTANTIATE_TEST_SUITE_P(
    Bytes, AprsIsLineTable,
    ::testing::Values(
        AssemblyCase{"CrLfLines", {"a>b:1\r\nc>d:2\r\n"}, {"a>b:1", "c>d:2"}, 0, ""},
        AssemblyCase{"LineFeedAlone", {"a>b:1\nc>d:2\n"}, {"a>b:1", "c>d:2"}, 0, ""},
        AssemblyCase{"CarriageReturnInsideIsKept", {"a>b:x\ry\r\n"}, {"a>b:x\ry"}, 0, ""},
        AssemblyCase{"SplitAcrossReads", {"a>b", ":1\r", "\nc"}, {"a>b:1"}, 0, "c"},
        AssemblyCase{"EightBitAndNulBytesPass",
                     {std::string("a>b:\xF8\x00\xFF\r\n", 9)},
                     {std::string("a>b:\xF8\x00\xFF", 7)},
                     0,
                     ""},
        AssemblyCase{"EmptyLinesAreSkipped", {"\r\n\n\r\na>b:1\r\n"}, {"a>b:1"}, 0, ""},
        AssemblyCase{"ExactlyTheLimitPasses", {k512 + "\r\n"}, {k512}, 0, ""},
        AssemblyCase{"OneOverTheLimitIsDroppedWhole", {k513 + "\r\nz>y:ok\r\n"}, {"z>y:ok"}, 1, ""},
        AssemblyCase{"OverlongAcrossManyReads",
                     {k512, k512, "tail\r\nz>y:ok\r\n"},
                     {"z>y:ok"},
                     1,
                     ""},
        AssemblyCase{"LimitThenCarriageReturnInTheNextRead", {k512, "\r", "\n"}, {k512}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AprsIsLineAssemblerTest, ResetForgetsAPartialAndAnOverlongLine) {
  AprsIsLineAssembler assembler;
  std::vector<std::string> lines;
  const auto sink = [&](std::string_view line) { lines.emplace_back(line); };
  // No line end has come yet, so the assembler is in the middle of an overlong line. Without the
  // Reset, the next text up to its line feed would be thrown away with it.
  assembler.Feed(k513, sink);
  assembler.Reset();
  assembler.Feed("a>b:fresh\r\n", sink);
  EXPECT_EQ(lines, std::vector<std::string>{"a>b:fresh"});
  // The overlong line that was cut short by Reset is not in the count.
  EXPECT_EQ(assembler.droppedLines(), 0U);
}

}  // namespace
}  // namespace korvane
