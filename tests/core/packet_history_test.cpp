// The packet history: record layout, the trim of the older half, no overrun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/packet_history.hpp"

namespace korvane {
namespace {

std::vector<PacketHistoryRecord> Records(const PacketHistory& history) {
  std::vector<PacketHistoryRecord> records;
  history.ForEachRecord([&](const PacketHistoryRecord& r) { records.push_back(r); });
  return records;
}

TEST(PacketHistory, RecordLayoutAtItsOffsets) {
  PacketHistory history;
  history.Append("AB", 0x0102, 146, 'V', 0xA1B2C3D4u);
  history.Append("X", -1, 5, 'T', 0);
  history.Append("Y", -2, 128, 0, 0);
  const std::string_view b = history.bytes();
  ASSERT_EQ(b.size(), 11u + 10u + 10u);
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
  EXPECT_EQ(at(0), 146);
  EXPECT_EQ(at(1), 'V');
  EXPECT_EQ(at(2), 0x01);
  EXPECT_EQ(at(3), 0x02);
  EXPECT_EQ(at(4), 0xD4);
  EXPECT_EQ(at(7), 0xA1);
  EXPECT_EQ(b.substr(8, 3), std::string_view("AB\0", 3));
  EXPECT_EQ(at(11), 128);  // classes below 128 are stored as 128
  EXPECT_EQ(at(13), 0xFF);
  EXPECT_EQ(at(14), 0xFF);
  const auto records = Records(history);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].stationIndex, 0x0102);
  EXPECT_EQ(records[1].stationIndex, -1);
  EXPECT_EQ(records[2].stationIndex, -2);
  EXPECT_EQ(records[0].time, 0xA1B2C3D4u);
}

TEST(PacketHistory, HighIndicesOfALargeTableReadBack) {
  PacketHistory history;
  history.Append("A", 40000, 128, 'T', 0);
  EXPECT_EQ(Records(history)[0].stationIndex, 40000);
}

TEST(PacketHistory, TrimDropsTheOlderHalfAtARecordStart) {
  PacketHistory history(kMinimumPacketHistoryBytes);
  int appended = 0;
  HistoryTrim trim = HistoryTrim::None;
  while (trim == HistoryTrim::None) {
    const std::string text = "LINE" + std::to_string(appended) + std::string(60, 'x');
    trim = history.Append(text, appended, 128, 'T', static_cast<ClockSeconds>(appended));
    ++appended;
    ASSERT_LE(history.fillCount(), history.size());
  }
  EXPECT_EQ(trim, HistoryTrim::DroppedOlderHalf);
  const auto records = Records(history);
  ASSERT_FALSE(records.empty());
  // Whole records survive, newest last, and the older half is gone.
  EXPECT_LT(history.fillCount(), history.size() / 2 + 200);
  EXPECT_EQ(records.back().stationIndex, appended - 1);
  for (std::size_t i = 1; i < records.size(); ++i) {
    EXPECT_EQ(records[i].stationIndex, records[i - 1].stationIndex + 1);
  }
  EXPECT_TRUE(records.front().text.starts_with("LINE"));
  EXPECT_GT(records.front().stationIndex, 0);
}

TEST(PacketHistory, ShortRecordsTrimAtARecordStartToo) {
  // Texts shorter than eight bytes: the trim walks the records by their
  // lengths, so it still finds where a record starts and keeps whole records.
  PacketHistory history(kMinimumPacketHistoryBytes);
  int i = 0;
  while (history.Append("A>B:x", i, 146, 'V', 7) == HistoryTrim::None) ++i;
  const auto records = Records(history);
  ASSERT_FALSE(records.empty());
  for (const auto& r : records) {
    EXPECT_EQ(r.text, "A>B:x");
    EXPECT_EQ(r.type, 146);
  }
  EXPECT_EQ(records.back().stationIndex, i);
  EXPECT_LE(history.fillCount(), history.size() / 2);
}

TEST(PacketHistory, NeverOverrunsWithTheLongestLines) {
  PacketHistory history(kMinimumPacketHistoryBytes);
  const std::string longText(4000, 'Q');  // cut at 511
  int trims = 0;
  for (int i = 0; i < 500; ++i) {
    if (history.Append(longText, i, 128, 'T', 0) != HistoryTrim::None) ++trims;
    ASSERT_LE(history.fillCount(), history.size());
  }
  EXPECT_GT(trims, 0);
  for (const auto& r : Records(history)) EXPECT_EQ(r.text.size(), kMaxHistoryTextLength);
}

TEST(PacketHistory, TextEndsAtItsFirstNul) {
  PacketHistory history;
  history.Append(std::string_view("ab\0cd", 5), 0, 128, 'T', 0);
  EXPECT_EQ(Records(history)[0].text, "ab");
  EXPECT_EQ(history.MaxShownRecords(), kDefaultPacketHistoryBytes / 50);
}

}  // namespace
}  // namespace korvane
