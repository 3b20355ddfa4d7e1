// The packet history: record layout, the trim of the older half, no overrun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/packet_history.hpp"

namespace korvane {
namespace {

// Appends records to a PacketHistory and reads them back as raw bytes, by walking every record,
// and through the per-station offset lists. The walk is the reference the offset lists are
// compared with. Several tests fill a history of the minimum size until Append reports a trim,
// then check that whole records survive and that the fill stays within the buffer.
std::vector<PacketHistoryRecord> Records(const PacketHistory& history) {
  std::vector<PacketHistoryRecord> records;
  history.ForEachRecord([&](const PacketHistoryRecord& r) { records.push_back(r); });
  return records;
}

// A record is ten header bytes, the text and a closing NUL. Byte 0 is the class, byte 1 the type
// character, bytes 2 to 5 the station index and bytes 6 to 9 the time, both low byte first. "AB"
// therefore takes 13 bytes and "X" 12, which puts the second record at 13 and the third at 25.
TEST(PacketHistory, RecordLayoutAtItsOffsets) {
  PacketHistory history;
  history.Append("AB", 0x01020304, 146, 'V', 0xA1B2C3D4u);
  history.Append("X", -1, 5, 'T', 0);
  history.Append("Y", -2, 128, 0, 0);
  const std::string_view b = history.bytes();
  ASSERT_EQ(b.size(), 13u + 12u + 12u);
  // Plain char may be signed, and then 146 would compare as -110; the cast keeps bytes above 127
  // positive.
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
  EXPECT_EQ(at(0), 146);
  EXPECT_EQ(at(1), 'V');
  EXPECT_EQ(at(2), 0x04);
  EXPECT_EQ(at(5), 0x01);
  EXPECT_EQ(at(6), 0xD4);
  EXPECT_EQ(at(9), 0xA1);
  // The explicit length of 3 takes the closing NUL into the comparison.
  EXPECT_EQ(b.substr(10, 3), std::string_view("AB\0", 3));
  EXPECT_EQ(at(13), 128);  // classes below 128 are stored as 128
  EXPECT_EQ(at(15), 0xFF);
  EXPECT_EQ(at(18), 0xFF);
  const auto records = Records(history);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].stationIndex, 0x01020304);
  EXPECT_EQ(records[1].stationIndex, -1);
  EXPECT_EQ(records[2].stationIndex, -2);
  EXPECT_EQ(records[0].time, 0xA1B2C3D4u);
  ASSERT_EQ(history.recordCount(), 3u);
  EXPECT_EQ(history.RecordOffset(1), 13u);
  EXPECT_EQ(history.RecordOffset(2), 25u);
}

TEST(PacketHistory, HighIndicesOfALargeTableReadBack) {
  PacketHistory history;
  // These values straddle the 16-bit limits. An index kept in two bytes would bring 65535 back as
  // -1 and 65536 as 0, mixing real stations with the "no station" value.
  for (int index : {40000, 65534, 65535, 65536, 70000, 999999}) history.Append("A", index, 128, 'T', 0);
  const auto records = Records(history);
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0].stationIndex, 40000);
  EXPECT_EQ(records[1].stationIndex, 65534);
  EXPECT_EQ(records[2].stationIndex, 65535);
  EXPECT_EQ(records[3].stationIndex, 65536);
  EXPECT_EQ(records[4].stationIndex, 70000);
  EXPECT_EQ(records[5].stationIndex, 999999);
}

TEST(PacketHistory, SizeIsHeldBetweenTheLimits) {
  EXPECT_EQ(PacketHistory(10).size(), kMinimumPacketHistoryBytes);
  EXPECT_EQ(PacketHistory(std::size_t{1} << 30).size(), kLargestPacketHistoryBytes);
}

// Offsets of one station's records found by walking every record.
std::vector<std::size_t> WalkedOffsets(const PacketHistory& history, int station) {
  std::vector<std::size_t> offsets;
  history.ForEachRecord([&](const PacketHistoryRecord& r) {
    // Offsets are collected in walk order, so comparing with this list also checks the order of
    // StationRecordOffsets.
    if (r.stationIndex == station) offsets.push_back(r.offset);
  });
  return offsets;
}

TEST(PacketHistory, StationRecordsMatchAWalkThroughTrims) {
  PacketHistory history(kMinimumPacketHistoryBytes);
  int trims = 0;
  for (int i = 0; i < 2000; ++i) {
    // Every seventh record belongs to no station and the rest cycle through 0 to 4: i = 7 gives
    // -1, i = 8 gives 3. Station 5, asked for below, never occurs and must give an empty list.
    const int station = i % 7 == 0 ? -1 : i % 5;
    if (history.Append("LINE" + std::to_string(i), station, 128, 'T', 0) != HistoryTrim::None) ++trims;
    if (i % 97 == 0 || i == 1999) {
      for (int s = -1; s < 6; ++s) {
        // Records with index -1 do exist in the walk, but a negative station has no offset list,
        // so the expected value is empty.
        ASSERT_EQ(history.StationRecordOffsets(s), s < 0 ? std::vector<std::size_t>{} : WalkedOffsets(history, s))
            << "station " << s << " after " << i;
      }
      std::size_t n = 0;
      // A failed ASSERT inside the lambda leaves only that one call; the walk goes on and n still
      // advances.
      history.ForEachRecord([&](const PacketHistoryRecord& r) { ASSERT_EQ(history.RecordOffset(n++), r.offset); });
      ASSERT_EQ(n, history.recordCount());
    }
  }
  // A trim moves the surviving records to new offsets, so the comparisons above mean something
  // only if several trims took place.
  EXPECT_GT(trims, 2);
}

TEST(PacketHistory, ClearEndsEveryStationsRecords) {
  PacketHistory history;
  history.Append("A", 3, 128, 'T', 0);
  history.Clear();
  EXPECT_TRUE(history.StationRecordOffsets(3).empty());
  // The first record after Clear sits at offset 0 again, so the list must hold that offset once
  // and nothing from before.
  history.Append("B", 3, 128, 'T', 0);
  EXPECT_EQ(history.StationRecordOffsets(3), std::vector<std::size_t>{0});
}

TEST(PacketHistory, AForgottenStationsRecordsNameNoStation) {
  PacketHistory history;
  history.Append("A", 3, 128, 'T', 0);
  history.Append("B", 4, 128, 'T', 0);
  history.Append("C", 3, 128, 'T', 0);
  // Forgetting rewrites the index of the station's records to -1 and leaves the records in place,
  // which is why the walk still finds A and C under -1.
  history.ForgetStation(3);
  EXPECT_TRUE(history.StationRecordOffsets(3).empty());
  EXPECT_TRUE(WalkedOffsets(history, 3).empty());
  EXPECT_EQ(WalkedOffsets(history, -1).size(), 2u);
  EXPECT_EQ(history.StationRecordOffsets(4).size(), 1u);
  history.Append("D", 3, 128, 'T', 0);  // the index's next station starts afresh
  EXPECT_EQ(history.StationRecordOffsets(3), WalkedOffsets(history, 3));
  EXPECT_EQ(history.StationRecordOffsets(3).size(), 1u);
}

TEST(PacketHistory, TrimDropsTheOlderHalfAtARecordStart) {
  PacketHistory history(kMinimumPacketHistoryBytes);
  int appended = 0;
  HistoryTrim trim = HistoryTrim::None;
  while (trim == HistoryTrim::None) {
    const std::string text = "LINE" + std::to_string(appended) + std::string(60, 'x');
    // The station index doubles as a serial number, so the checks after the loop can tell which
    // records went.
    trim = history.Append(text, appended, 128, 'T', static_cast<ClockSeconds>(appended));
    ++appended;
    ASSERT_LE(history.fillCount(), history.size());
  }
  EXPECT_EQ(trim, HistoryTrim::DroppedOlderHalf);
  const auto records = Records(history);
  ASSERT_FALSE(records.empty());
  // Whole records survive, newest last, and the older half is gone.
  EXPECT_LT(history.fillCount(), history.size() / 2 + 200);
  // The record whose Append caused the trim is kept as the newest. The loop has already counted
  // past it, hence the minus one.
  EXPECT_EQ(records.back().stationIndex, appended - 1);
  // Consecutive indices prove that only the oldest end was dropped, with no gap further on.
  for (std::size_t i = 1; i < records.size(); ++i) {
    EXPECT_EQ(records[i].stationIndex, records[i - 1].stationIndex + 1);
  }
  EXPECT_TRUE(records.front().text.starts_with("LINE"));
  EXPECT_GT(records.front().stationIndex, 0);
}

TEST(PacketHistory, ShortRecordsTrimAtARecordStartToo) {
  // Texts shorter than a record header: the trim walks the records by their
  // lengths, so it still finds where a record starts and keeps whole records.
  PacketHistory history(kMinimumPacketHistoryBytes);
  // The Append that trims ends the loop before ++i, so i stays the index of that last record. Each
  // record is 16 bytes: ten of header, five of text and the NUL.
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
  // Each surviving record holds the full permitted length, so a long text is cut to the limit and
  // not refused.
  for (const auto& r : Records(history)) EXPECT_EQ(r.text.size(), kMaxHistoryTextLength);
}

TEST(PacketHistory, TextEndsAtItsFirstNul) {
  PacketHistory history;
  // The length of 5 keeps the NUL and "cd" inside the view; built from the bare literal it would
  // end at "ab" and test nothing.
  history.Append(std::string_view("ab\0cd", 5), 0, 128, 'T', 0);
  EXPECT_EQ(Records(history)[0].text, "ab");
  // The figure follows from the buffer size, one per 50 bytes, and not from the single record
  // held.
  EXPECT_EQ(history.MaxShownRecords(), kDefaultPacketHistoryBytes / 50);
}

}  // namespace
}  // namespace korvane
