#include "core/packet_history.hpp"

#include <algorithm>
#include <cstring>

namespace korvane {

namespace {

std::size_t HeldSize(std::size_t sizeBytes) {
  return std::clamp(sizeBytes, kMinimumPacketHistoryBytes, kLargestPacketHistoryBytes);
}

void PutWord(std::uint8_t* p, std::uint32_t value) {
  p[0] = static_cast<std::uint8_t>(value & 0xFF);
  p[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  p[2] = static_cast<std::uint8_t>((value >> 16) & 0xFF);
  p[3] = static_cast<std::uint8_t>((value >> 24) & 0xFF);
}

std::uint32_t GetWord(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

constexpr std::size_t kIndexAt = 2;
constexpr std::size_t kTimeAt = 6;

}  // namespace

PacketHistory::PacketHistory(std::size_t sizeBytes) : buffer_(HeldSize(sizeBytes), 0) {}

bool PacketHistory::RecordAt(std::size_t offset, PacketHistoryRecord& record) const {
  if (offset >= fill_ || fill_ - offset < kPacketHistoryHeaderBytes + 1) return false;
  const std::uint8_t* p = buffer_.data() + offset;
  const std::size_t room = fill_ - offset - kPacketHistoryHeaderBytes;
  const void* end = std::memchr(p + kPacketHistoryHeaderBytes, 0, room);
  if (end == nullptr) return false;
  record.offset = offset;
  record.type = p[0];
  record.portCode = static_cast<char>(p[1]);
  record.stationIndex = static_cast<std::int32_t>(GetWord(p + kIndexAt));
  record.time = static_cast<ClockSeconds>(GetWord(p + kTimeAt));
  const auto* text = reinterpret_cast<const char*>(p + kPacketHistoryHeaderBytes);
  record.text = std::string_view(text, static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) -
                                                                 (p + kPacketHistoryHeaderBytes)));
  return true;
}

void PacketHistory::Clear() { DropAll(); }

void PacketHistory::DropAll() {
  fill_ = 0;
  firstSequence_ += starts_.size();
  starts_.clear();
  previous_.clear();
  // Every chain now ends before the first record held.
  std::fill(newestOfStation_.begin(), newestOfStation_.end(), kNoRecord);
}

void PacketHistory::DropOldest(std::size_t records, std::size_t bytes) {
  std::memmove(buffer_.data(), buffer_.data() + bytes, fill_ - bytes);
  fill_ -= bytes;
  starts_.erase(starts_.begin(), starts_.begin() + static_cast<std::ptrdiff_t>(records));
  for (std::uint32_t& start : starts_) start -= static_cast<std::uint32_t>(bytes);
  previous_.erase(previous_.begin(), previous_.begin() + static_cast<std::ptrdiff_t>(records));
  firstSequence_ += records;
  // A chain link into the dropped part now points before firstSequence_,
  // where the walks stop.
}

HistoryTrim PacketHistory::Trim() {
  // Drop the records that start in the older half: keep everything from the
  // first record that starts after the middle of the buffer.
  const std::size_t half = buffer_.size() / 2;
  const auto kept = std::upper_bound(starts_.begin(), starts_.end(), static_cast<std::uint32_t>(half));
  if (kept != starts_.end()) {
    const std::size_t records = static_cast<std::size_t>(kept - starts_.begin());
    DropOldest(records, *kept);
    return HistoryTrim::DroppedOlderHalf;
  }
  // No record starts in the second half: drop the whole buffer.
  DropAll();
  return HistoryTrim::DroppedAll;
}

HistoryTrim PacketHistory::Append(std::string_view text, int stationIndex, int type, char portCode,
                                  ClockSeconds now) {
  if (const void* nul = text.empty() ? nullptr : std::memchr(text.data(), 0, text.size())) {
    text = text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
  }
  if (text.size() > kMaxHistoryTextLength) text = text.substr(0, kMaxHistoryTextLength);

  HistoryTrim trim = HistoryTrim::None;
  if (fill_ > buffer_.size() - kPacketHistoryReserve) trim = Trim();
  const std::size_t recordBytes = kPacketHistoryHeaderBytes + text.size() + 1;
  if (fill_ + recordBytes > buffer_.size()) {
    DropAll();
    trim = HistoryTrim::DroppedAll;
  }

  std::uint8_t* p = buffer_.data() + fill_;
  p[0] = static_cast<std::uint8_t>(type < 128 ? 128 : (type > 255 ? 255 : type));
  p[1] = static_cast<std::uint8_t>(portCode);
  PutWord(p + kIndexAt, static_cast<std::uint32_t>(stationIndex));
  PutWord(p + kTimeAt, static_cast<std::uint32_t>(now));
  if (!text.empty()) std::memcpy(p + kPacketHistoryHeaderBytes, text.data(), text.size());
  p[kPacketHistoryHeaderBytes + text.size()] = 0;

  const std::uint64_t sequence = firstSequence_ + starts_.size();
  std::uint64_t previous = kNoRecord;
  if (stationIndex >= 0) {
    const auto station = static_cast<std::size_t>(stationIndex);
    if (station >= newestOfStation_.size()) newestOfStation_.resize(station + 1, kNoRecord);
    previous = newestOfStation_[station];
    newestOfStation_[station] = sequence + 1;
  }
  starts_.push_back(static_cast<std::uint32_t>(fill_));
  previous_.push_back(previous);
  fill_ += recordBytes;
  return trim;
}

std::vector<std::size_t> PacketHistory::StationRecordOffsets(int stationIndex) const {
  std::vector<std::size_t> offsets;
  if (stationIndex < 0 || static_cast<std::size_t>(stationIndex) >= newestOfStation_.size()) return offsets;
  for (std::uint64_t link = newestOfStation_[static_cast<std::size_t>(stationIndex)];
       link != kNoRecord && link - 1 >= firstSequence_; link = PreviousOfStation(link - 1)) {
    offsets.push_back(starts_[static_cast<std::size_t>(link - 1 - firstSequence_)]);
  }
  std::reverse(offsets.begin(), offsets.end());
  return offsets;
}

void PacketHistory::ForgetStation(int stationIndex) {
  if (stationIndex < 0 || static_cast<std::size_t>(stationIndex) >= newestOfStation_.size()) return;
  constexpr auto kNone = static_cast<std::uint32_t>(-1);
  for (std::size_t offset : StationRecordOffsets(stationIndex)) PutWord(buffer_.data() + offset + kIndexAt, kNone);
  newestOfStation_[static_cast<std::size_t>(stationIndex)] = kNoRecord;
}

}  // namespace korvane
