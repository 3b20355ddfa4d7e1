// The packet history: one byte buffer holding a record for every packet
// heard or sent, newest last. Record layout, without gaps (the layout lives
// in memory only, it is never written to a file):
//   0  1  type: the destination class (below 128 stored as 128)
//   1  1  port code, 0 for a line inside an encapsulated packet
//   2  4  station index, least significant byte first (-1, -2 the failures)
//   6  4  clock seconds when stored, least significant byte first
//   10 n+1 the cleaned line, zero-terminated
// When the buffer nears full, its older half is dropped.
//
// Beside the buffer the history keeps where each record starts and, per
// station, a chain from each record to the station's previous one, so the
// windows read only the records they show instead of walking the buffer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/clock_seconds.hpp"

namespace korvane {

inline constexpr std::size_t kDefaultPacketHistoryBytes = 128000;
inline constexpr std::size_t kMinimumPacketHistoryBytes = 10000;
// Record starts are held in 32 bits; 256 MB is far inside that.
inline constexpr std::size_t kLargestPacketHistoryBytes = std::size_t{256} << 20;
inline constexpr std::size_t kPacketHistoryHeaderBytes = 10;
// Room kept free at the end: a record of a line of 511 characters fits.
inline constexpr std::size_t kPacketHistoryReserve = 1024;
inline constexpr std::size_t kMaxHistoryTextLength = 511;

struct PacketHistoryRecord {
  std::uint8_t type = 0;
  char portCode = 0;
  // The record index of the station, or -1 / -2 (the failures).
  std::int32_t stationIndex = 0;
  ClockSeconds time = 0;
  std::string_view text;
  std::size_t offset = 0;  // where the record starts in the buffer
};

enum class HistoryTrim : std::uint8_t { None, DroppedOlderHalf, DroppedAll };

class PacketHistory {
 public:
  // The size is held to kMinimumPacketHistoryBytes..kLargestPacketHistoryBytes.
  explicit PacketHistory(std::size_t sizeBytes = kDefaultPacketHistoryBytes);

  // Appends one record; the text is cut at 511 bytes and at its first NUL.
  // Returns how the buffer was trimmed to make room.
  HistoryTrim Append(std::string_view text, int stationIndex, int type, char portCode,
                     ClockSeconds now);

  void Clear();
  std::size_t size() const { return buffer_.size(); }
  std::size_t fillCount() const { return fill_; }
  std::string_view bytes() const {
    return {reinterpret_cast<const char*>(buffer_.data()), fill_};
  }
  // The packet history window shows at most size / 50 records.
  std::size_t MaxShownRecords() const { return buffer_.size() / 50; }

  // Records held, and where the i-th oldest of them starts.
  std::size_t recordCount() const { return starts_.size(); }
  std::size_t RecordOffset(std::size_t i) const { return starts_[i]; }
  // Where the next record after the one read into `record` starts.
  static std::size_t NextOffset(const PacketHistoryRecord& record) {
    return record.offset + kPacketHistoryHeaderBytes + record.text.size() + 1;
  }

  // Reads the record at `offset`; false at the end or when the bytes there
  // are no complete record.
  bool RecordAt(std::size_t offset, PacketHistoryRecord& record) const;
  // Walks every record, oldest first: visit(const PacketHistoryRecord&).
  template <typename Visit>
  void ForEachRecord(const Visit& visit) const {
    PacketHistoryRecord record;
    std::size_t offset = 0;
    while (RecordAt(offset, record)) {
      visit(record);
      offset = NextOffset(record);
    }
  }
  // Where the records of one station start, oldest first; only that
  // station's records are read.
  std::vector<std::size_t> StationRecordOffsets(int stationIndex) const;
  // The records of a station whose record is given up: they keep their text
  // but name no station (-1) from now on, so a new station taking the index
  // does not inherit them.
  void ForgetStation(int stationIndex);

 private:
  static constexpr std::uint64_t kNoRecord = 0;  // in the chains: sequence + 1, 0 for none

  HistoryTrim Trim();
  void DropOldest(std::size_t records, std::size_t bytes);
  void DropAll();
  std::uint64_t PreviousOfStation(std::uint64_t sequence) const {
    return previous_[static_cast<std::size_t>(sequence - firstSequence_)];
  }

  std::vector<std::uint8_t> buffer_;
  std::size_t fill_ = 0;
  // Start of every record held, oldest first; record i has sequence
  // number firstSequence_ + i.
  std::vector<std::uint32_t> starts_;
  // For every record held: the sequence number + 1 of the same station's
  // previous record, kNoRecord for none.
  std::vector<std::uint64_t> previous_;
  std::uint64_t firstSequence_ = 0;
  // Per station index: the sequence number + 1 of its newest record.
  std::vector<std::uint64_t> newestOfStation_;
};

}  // namespace korvane
