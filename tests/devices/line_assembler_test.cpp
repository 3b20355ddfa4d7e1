// Line building: which bytes end a line, which are kept, the 4096-byte
// limit and the block mode of the record-sending weather stations.
#include "devices/line_assembler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

constexpr RoleFlags kText{LineBuilding::On, SevenBit::On};
constexpr RoleFlags kEightBitText{LineBuilding::On, SevenBit::Off};
constexpr RoleFlags kBlocks{LineBuilding::Off, SevenBit::Off};

struct AssemblyCase {
  const char* name;
  RoleFlags flags;
  std::vector<std::string> blocks;  // fed one after another
  std::vector<std::string> handed;  // what reaches the hand-off, in order
  std::string pending;              // left in the buffer afterwards
};

class LineAssemblyTable : public ::testing::TestWithParam<AssemblyCase> {};

TEST_P(LineAssemblyTable, HandsOnWhatTheRulesKeep) {
  const AssemblyCase& c = GetParam();
  LineAssembler assembler;
  std::vector<std::string> handed;
  for (const std::string& block : c.blocks) {
    assembler.Feed(block, c.flags, [&](std::string_view line) { handed.emplace_back(line); });
  }
  EXPECT_EQ(handed, c.handed);
  EXPECT_EQ(assembler.pending(), c.pending);
}

const std::string k4096(4096, 'A');
const std::string k4095(4095, 'A');

INSTANTIATE_TEST_SUITE_P(
    Bytes, LineAssemblyTable,
    ::testing::Values(
        AssemblyCase{"CrLfEndsOneLineAndTheLineFeedMakesNoEmptyLine",
                     kText,
                     {"K1ABC>APRS:>a\r\nW1XYZ>APRS:>b\r\n"},
                     {"K1ABC>APRS:>a", "W1XYZ>APRS:>b"},
                     ""},
        AssemblyCase{"LineFeedAloneDoesNotEndALine", kText, {"abc\ndef\r"}, {"abcdef"}, ""},
        AssemblyCase{"LoneCarriageReturnIsAnEmptyLine", kText, {"\r"}, {""}, ""},
        AssemblyCase{
            "Byte8DEndsALineUnderTheSevenBitFlag", kText, {"one\x8Dtwo\r"}, {"one", "two"}, ""},
        AssemblyCase{"Byte8DIsDroppedWithoutTheSevenBitFlag",
                     kEightBitText,
                     {"one\x8Dtwo\r"},
                     {"onetwo"},
                     ""},
        AssemblyCase{"TopBitClearedUnderTheSevenBitFlag", kText, {"\xC1\xE2\r"}, {"Ab"}, ""},
        AssemblyCase{
            "TopBitBytesDroppedWithoutTheSevenBitFlag", kEightBitText, {"\xC1x\xFF\r"}, {"x"}, ""},
        AssemblyCase{"TabSubAndTwentyEightToHundredTwentySevenKept",
                     kText,
                     {std::string("\t\x1A\x1C\x1D\x1E\x1F ~\x7F\r")},
                     {std::string("\t\x1A\x1C\x1D\x1E\x1F ~\x7F")},
                     ""},
        AssemblyCase{"OtherControlBytesDropped",
                     kText,
                     {std::string("\x00\x01\x03\x08\x0B\x0C\x1B\x19"
                                  "a\r",
                                  10)},
                     {"a"},
                     ""},
        AssemblyCase{"PartialLineWaitsForTheNextBlock",
                     kText,
                     {"K1AB", "C>APRS:>x\r", "W1"},
                     {"K1ABC>APRS:>x"},
                     "W1"},
        AssemblyCase{
            "FullBufferEndedByCarriageReturnIsOneLine", kText, {k4096 + "\r"}, {k4096}, ""},
        AssemblyCase{"LastByteBeforeTheLimitIsKept", kText, {k4095 + "B\r"}, {k4095 + "B"}, ""},
        AssemblyCase{
            "ByteAtTheLimitEndsThePieceAndIsLost", kText, {k4096 + "BC\r"}, {k4096, "C"}, ""},
        AssemblyCase{
            "LongLineAcrossBlocksIsCutTheSameWay", kText, {k4095, "AB", "CD\r"}, {k4096, "CD"}, ""},
        AssemblyCase{"RecordSendingWeatherPortHandsEachBlockOnWhole",
                     kBlocks,
                     {std::string("\x01\x8D\r\n\x00\xFF", 6), "LOOP"},
                     {std::string("\x01\x8D\r\n\x00\xFF", 6), "LOOP"},
                     ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvane
