// The message table's walks and moves.
#include "core/messaging/message_table.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

MessageRecord Heard(std::string_view sender, std::string_view addressee, std::string_view text,
                    std::string_view number = {}) {
  MessageRecord r;
  r.inUse = true;
  r.sender = sender;
  r.addressee = addressee;
  r.text = text;
  r.number = number;
  return r;
}

TEST(MessageTable, WalksStopAtTheFirstFreeRecord) {
  MessageTable table(8);
  EXPECT_EQ(table.capacity(), kMinimumMessageCapacity) << "never below 32 records";
  EXPECT_EQ(table.FirstFree(), 0u);
  table[0] = Heard("A", "B", "one");
  table[2] = Heard("A", "B", "beyond a gap");
  EXPECT_EQ(table.FirstFree(), 1u);
  EXPECT_EQ(table.end() - table.begin(), 1);
  EXPECT_EQ(FindOrAddMessage(table, "A", "B", "beyond a gap", ""), 1) << "records past the first free one are not seen";
}

TEST(MessageTable, FindOrAddComparesAllFourTextsExactly) {
  MessageTable table;
  table[0] = Heard("KB1ABC", "N0CALL", "hello", "12");
  const struct {
    const char* name;
    const char* sender;
    const char* addressee;
    const char* text;
    const char* number;
    int index;
  } rows[] = {
      {"the same message", "KB1ABC", "N0CALL", "hello", "12", 0},
      {"another sender", "KB1ABD", "N0CALL", "hello", "12", 1},
      {"another addressee", "KB1ABC", "N0CALL-1", "hello", "12", 1},
      {"case counts", "KB1ABC", "N0CALL", "Hello", "12", 1},
      {"another number", "KB1ABC", "N0CALL", "hello", "13", 1},
      {"no number", "KB1ABC", "N0CALL", "hello", "", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FindOrAddMessage(table, row.sender, row.addressee, row.text, row.number), row.index);
  }
  for (std::size_t i = 1; i < table.capacity(); ++i) table[static_cast<int>(i)] = Heard("X", "Y", "z");
  EXPECT_EQ(FindOrAddMessage(table, "Q", "R", "s", ""), static_cast<int>(table.capacity())) << "full";
}

TEST(MessageTable, CompactionKeepsOwnRecordsInOrderAndClearsTheRest) {
  MessageTable table;
  table[0] = Heard("W1AW", "BLN1", "bulletin");
  table[1] = Heard("KB1ABC", "N0CALL", "to me");
  table[2] = Heard("W2XYZ", "KB1ABC", "between others");
  table[3] = Heard("N0CALL", "KB1ABC", "digipeated copy of ours");
  MessageRecord own = Heard("N0CALL", "W2XYZ", "composed");
  own.outgoing = true;
  table[4] = own;
  const std::uint32_t generation = table.layoutGeneration();
  EXPECT_EQ(CompactMessageTable(table, "N0CALL"), 3);
  EXPECT_EQ(table[0].text, "to me");
  EXPECT_EQ(table[1].text, "digipeated copy of ours");
  EXPECT_EQ(table[2], own);
  EXPECT_EQ(table[3], MessageRecord{});
  EXPECT_EQ(table[4], MessageRecord{});
  EXPECT_NE(table.layoutGeneration(), generation);

  ClearMessages(table);
  EXPECT_EQ(table.FirstFree(), 0u);
  EXPECT_EQ(table[0], MessageRecord{});
}

}  // namespace
}  // namespace korvane
