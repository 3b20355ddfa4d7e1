#include <gtest/gtest.h>

#include "platform/file_error.hpp"
#include "platform/memory_accounting.hpp"
#include "platform/palette.hpp"
#include "platform/string_resources.hpp"

namespace korvane {
namespace {

TEST(FileErrorText, Table) {
  const std::pair<std::int16_t, const char*> cases[] = {
      {-19, "Disk Read error"},    {-20, "Disk Write error"},   {-37, "Error #-37"},
      {-38, "File not open"},      {-39, "End Of File Error"},  {-42, "Too many files open"},
      {-43, "File not found"},     {-48, "Duplicate File Name"}, {-50, "Error #-50"},
      {-108, "Memory Full"},       {-1, "Error #-1"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(FileErrorText(static_cast<FileError>(code)), text) << code;
}

TEST(TextPalette, EightColoursAndOutOfRangeIsBlack) {
  EXPECT_EQ(TextPaletteColour(1), (Rgb{252, 243, 5}));
  EXPECT_EQ(TextPaletteColour(2), (Rgb{242, 8, 132}));
  EXPECT_EQ(TextPaletteColour(3), (Rgb{221, 8, 6}));
  EXPECT_EQ(TextPaletteColour(4), (Rgb{2, 171, 234}));
  EXPECT_EQ(TextPaletteColour(5), (Rgb{0, 176, 17}));
  EXPECT_EQ(TextPaletteColour(6), (Rgb{0, 0, 212}));
  EXPECT_EQ(TextPaletteColour(7), (Rgb{255, 255, 255}));
  EXPECT_EQ(TextPaletteColour(8), (Rgb{0, 0, 0}));
  EXPECT_EQ(TextPaletteColour(-1), (Rgb{0, 0, 0}));
  EXPECT_EQ(RgbFrom16(0xFFFF, 0x8000, 0x00FF), (Rgb{255, 128, 0}));
}

TEST(StringResources, IdentifierIsPositionTimes256PlusItemMinusOne) {
  StringResources strings({128, 300, 129});
  EXPECT_EQ(strings.Identifier(128, 1), 256);
  EXPECT_EQ(strings.Identifier(129, 4), 3 * 256 + 3);
  EXPECT_FALSE(strings.Identifier(999, 1));
  EXPECT_FALSE(strings.Identifier(128, 0));
  strings.Add(300, 2, "Invalid callsign");
  EXPECT_EQ(strings.Get(300, 2), "Invalid callsign");
  EXPECT_FALSE(strings.Get(300, 3));
}

TEST(MemoryAccounting, CountsAndKeepsTheLastFiveMessages) {
  MemoryAccounting memory;
  memory.NoteAllocation(100);
  memory.NoteAllocation(50);
  memory.NoteRelease(100);
  for (int i = 0; i < 7; ++i) memory.NoteFailure("m" + std::to_string(i));
  EXPECT_EQ(memory.counters().allocationCalls, 2u);
  EXPECT_EQ(memory.counters().releaseCalls, 1u);
  EXPECT_EQ(memory.counters().blocksInUse, 1u);
  EXPECT_EQ(memory.counters().bytesInUse, 50u);
  EXPECT_EQ(memory.counters().allocationFailures, 7u);
  ASSERT_EQ(memory.messages().size(), 5u);
  EXPECT_EQ(memory.messages().front(), "m2");
  EXPECT_EQ(memory.messages().back(), "m6");
  EXPECT_GT(TotalPhysicalMemory(), 0u);
}

}  // namespace
}  // namespace korvane
