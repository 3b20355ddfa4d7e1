/*
 * Checks telemetry in two steps: ParseTelemetryText turns a T# field into numbers and digits, and
 * StoreTelemetrySet writes them into a byte block that ReadTelemetryRecord decodes again. The
 * block has a current half from record 256 and a lower half that holds either the previous T# set
 * or the ring written by WriteMicETelemetry.
 */
#include "core/telemetry.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(TelemetryText, Fields) {
  struct Case {
    const char* name;
    const char* field;
    TelemetryText text;
  };
  // Values missing from a short field stay zero, so a field cut after two numbers still parses and
  // keeps both.
  const Case cases[] = {
      {"full report", "T#005,199,000,255,073,123,01101001",
       {5, {199, 0, 255, 73, 123}, {'0', '1', '1', '0', '1', '0', '0', '1'}}},
      {"sequence 0", "T#000,001,002,003,004,005,11111111",
       {0, {1, 2, 3, 4, 5}, {'1', '1', '1', '1', '1', '1', '1', '1'}}},
      {"cut after two values", "T#017,010,020", {17, {10, 20, 0, 0, 0}, {}}},
      {"short digital field", "T#999,001,002,003,004,005,101", {999, {1, 2, 3, 4, 5}, {'1', '0', '1'}}},
      {"nothing after the marker", "T#", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseTelemetryText(c.field), c.text);
  }
}

TEST(TelemetryBlock, CurrentSetAndTheMoveOnSequenceZero) {
  // The block starts empty; the first store gives it its full size.
  std::vector<std::uint8_t> block;
  const auto seven = ParseTelemetryText("T#007,001,002,003,004,005,00000001");
  EXPECT_EQ(StoreTelemetrySet(block, seven, 1000, 350), TelemetryHalves::Kept);
  ASSERT_EQ(block.size(), kTelemetryBlockBytes);
  TelemetryRecord expected{1000, 350, 7, {1, 2, 3, 4, 5}, {'0', '0', '0', '0', '0', '0', '0', '1'}};
  EXPECT_EQ(ReadTelemetryRecord(block, 256 + 7), expected);
  // Documented offsets: time at 0, altitude at 4, sequence at 8, digital at 27.
  const std::size_t at = (256 + 7) * kTelemetryRecordBytes;
  // Numbers are stored low byte first: 1000 is 0x03E8, so 0xE8 comes at offset 0 and 3 at offset
  // 1.
  EXPECT_EQ(block[at + 0], 1000 & 0xFF);
  EXPECT_EQ(block[at + 1], 1000 >> 8);
  EXPECT_EQ(block[at + 4], 350 & 0xFF);
  EXPECT_EQ(block[at + 8], 7);
  EXPECT_EQ(block[at + 10], 1);
  EXPECT_EQ(block[at + 27], '0');
  EXPECT_EQ(block[at + 34], '1');

  // Sequence 0 moves the current set to the previous half, then stores itself.
  const auto zero = ParseTelemetryText("T#000,009,009,009,009,009,11111111");
  // The move has to come before the store, or the new sequence 0 record would go to the previous
  // half with the old set.
  EXPECT_EQ(StoreTelemetrySet(block, zero, 2000, 0), TelemetryHalves::Moved);
  EXPECT_EQ(ReadTelemetryRecord(block, 7), expected) << "previous set";
  EXPECT_EQ(ReadTelemetryRecord(block, 256 + 7), TelemetryRecord{}) << "current set cleared";
  EXPECT_EQ(ReadTelemetryRecord(block, 256).time, 2000u);
  EXPECT_EQ(ReadTelemetryRecord(block, 256).analog[0], 9);

  // Sequences wrap at 256: 300 lands in record 256 + 44.
  StoreTelemetrySet(block, ParseTelemetryText("T#300,042"), 3000, 0);
  // Only the position wraps; the record keeps the full sequence 300, which tells it apart from
  // sequence 44.
  EXPECT_EQ(ReadTelemetryRecord(block, 256 + 44).sequence, 300);
  EXPECT_EQ(ReadTelemetryRecord(block, 256 + 44).analog[0], 42);
  EXPECT_EQ(ReadTelemetryRecord(block, 256).analog[0], 9) << "sequence 0 record kept";
}

TEST(TelemetryBlock, MicERing) {
  std::vector<std::uint8_t> block;
  // The slot is the next record to write. The caller keeps it between calls, and each write
  // advances it.
  std::uint16_t slot = 0;
  WriteMicETelemetry(block, slot, 77, {1, 2, 3, 4, 5, 6});
  ASSERT_EQ(block.size(), kTelemetryBlockBytes);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(ReadTelemetryRecord(block, 0).time, 77u);
  EXPECT_EQ(ReadMicEChannels(block, 0), (std::array<std::int16_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(block[10], 1) << "channels from the eleventh byte";

  // 255 is the last record of the ring. The write leaves the slot at 256, and the wrap to 0
  // happens only at the start of the next write.
  slot = 255;
  WriteMicETelemetry(block, slot, 78, {9, 0, 0, 0, 0, 0});
  EXPECT_EQ(slot, 256);
  EXPECT_EQ(ReadMicEChannels(block, 255)[0], 9);
  WriteMicETelemetry(block, slot, 79, {8, 0, 0, 0, 0, 0});
  EXPECT_EQ(slot, 1) << "a slot past the ring restarts at 0";
  EXPECT_EQ(ReadMicEChannels(block, 0)[0], 8);
  EXPECT_EQ(ReadTelemetryRecord(block, 256), TelemetryRecord{}) << "the ring never reaches the T# half";
}

TEST(TelemetryBlock, ReadersOfAnAbsentBlock) {
  const std::vector<std::uint8_t> none;
  EXPECT_EQ(ReadTelemetryRecord(none, 3), TelemetryRecord{});
  std::vector<std::uint8_t> block;
  EnsureTelemetryBlock(block);
  // The index one past the last record reads as an empty record, just as an absent block does.
  EXPECT_EQ(ReadTelemetryRecord(block, kTelemetryRecords), TelemetryRecord{});
}

}  // namespace
}  // namespace korvane
