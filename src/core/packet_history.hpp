// The packet history: one byte buffer holding a record for every packet
// heard or sent, newest last. Record layout, without gaps:
//   0  1  type: the destination class (below 128 stored as 128)
//   1  1  port code, 0 for a line inside an encapsulated packet
//   2  2  station index, most significant byte first (-1, -2 the failures)
//   4  4  clock seconds when stored, least significant byte first
//   8  n+1 the cleaned line, zero-terminated
// When the buffer nears full, its older half is dropped.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/clock_seconds.hpp"

namespace korvane {

inline constexpr std::size_t kDefaultPacketHistoryBytes = 128000;
inline constexpr std::size_t kMinimumPacketHistoryBytes = 10000;
inline constexpr std::size_t kPacketHistoryHeaderBytes = 8;
// Room kept free at the end: a record of a line of 511 characters fits.
inline constexpr std::size_t kPacketHistoryReserve = 1024;
inline constexpr std::size_t kMaxHistoryTextLength = 511;

struct PacketHistoryRecord {
  std::uint8_t type = 0;
  char portCode = 0;
  // 0..65533, or -1 / -2 (stored as 0xFFFF / 0xFFFE). In a table of more
  // than 65 534 records the last two indices read as the failures.
  std::int32_t stationIndex = 0;
  ClockSeconds time = 0;
  std::string_view text;
  std::size_t offset = 0;  // where the record starts in the buffer
};

enum class HistoryTrim : std::uint8_t { None, DroppedOlderHalf, DroppedAll };

class PacketHistory {
 public:
  explicit PacketHistory(std::size_t sizeBytes = kDefaultPacketHistoryBytes);

  // Appends one record; the text is cut at 511 bytes and at its first NUL.
  // Returns how the buffer was trimmed to make room.
  HistoryTrim Append(std::string_view text, int stationIndex, int type, char portCode,
                     ClockSeconds now);

  void Clear() { fill_ = 0; }
  std::size_t size() const { return buffer_.size(); }
  std::size_t fillCount() const { return fill_; }
  std::string_view bytes() const {
    return {reinterpret_cast<const char*>(buffer_.data()), fill_};
  }
  // The packet history window shows at most size / 50 records.
  std::size_t MaxShownRecords() const { return buffer_.size() / 50; }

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
      offset = record.offset + kPacketHistoryHeaderBytes + record.text.size() + 1;
    }
  }

 private:
  HistoryTrim Trim();

  std::vector<std::uint8_t> buffer_;
  std::size_t fill_ = 0;
};

}  // namespace korvane
