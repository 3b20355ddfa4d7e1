#include "core/packet_history.hpp"

#include <cstring>

namespace korvane {

PacketHistory::PacketHistory(std::size_t sizeBytes)
    : buffer_(sizeBytes < kMinimumPacketHistoryBytes ? kMinimumPacketHistoryBytes : sizeBytes, 0) {}

bool PacketHistory::RecordAt(std::size_t offset, PacketHistoryRecord& record) const {
  if (offset >= fill_ || fill_ - offset < kPacketHistoryHeaderBytes + 1) return false;
  const std::uint8_t* p = buffer_.data() + offset;
  const std::size_t room = fill_ - offset - kPacketHistoryHeaderBytes;
  const void* end = std::memchr(p + kPacketHistoryHeaderBytes, 0, room);
  if (end == nullptr) return false;
  record.offset = offset;
  record.type = p[0];
  record.portCode = static_cast<char>(p[1]);
  const int index = (p[2] << 8) | p[3];
  record.stationIndex = index >= 0xFFFE ? index - 0x10000 : index;
  record.time = static_cast<ClockSeconds>(p[4]) | (static_cast<ClockSeconds>(p[5]) << 8) |
                (static_cast<ClockSeconds>(p[6]) << 16) | (static_cast<ClockSeconds>(p[7]) << 24);
  const auto* text = reinterpret_cast<const char*>(p + kPacketHistoryHeaderBytes);
  record.text = std::string_view(text, static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) -
                                                                 (p + kPacketHistoryHeaderBytes)));
  return true;
}

HistoryTrim PacketHistory::Trim() {
  // Drop the records that start in the older half: keep everything from the
  // first record that starts after the middle of the buffer. The records are
  // walked from the start by their lengths, so a record start is never
  // mistaken for bytes inside a record.
  const std::size_t half = buffer_.size() / 2;
  PacketHistoryRecord record;
  std::size_t offset = 0;
  while (RecordAt(offset, record)) {
    if (offset > half) break;
    offset = record.offset + kPacketHistoryHeaderBytes + record.text.size() + 1;
  }
  if (offset > half && offset < fill_) {
    std::memmove(buffer_.data(), buffer_.data() + offset, fill_ - offset);
    fill_ -= offset;
    return HistoryTrim::DroppedOlderHalf;
  }
  // No record starts in the second half: drop the whole buffer.
  fill_ = 0;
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
    fill_ = 0;
    trim = HistoryTrim::DroppedAll;
  }

  std::uint8_t* p = buffer_.data() + fill_;
  p[0] = static_cast<std::uint8_t>(type < 128 ? 128 : (type > 255 ? 255 : type));
  p[1] = static_cast<std::uint8_t>(portCode);
  const auto index = static_cast<std::uint16_t>(static_cast<std::int16_t>(stationIndex));
  p[2] = static_cast<std::uint8_t>(index >> 8);
  p[3] = static_cast<std::uint8_t>(index & 0xFF);
  p[4] = static_cast<std::uint8_t>(now & 0xFF);
  p[5] = static_cast<std::uint8_t>((now >> 8) & 0xFF);
  p[6] = static_cast<std::uint8_t>((now >> 16) & 0xFF);
  p[7] = static_cast<std::uint8_t>((now >> 24) & 0xFF);
  if (!text.empty()) std::memcpy(p + kPacketHistoryHeaderBytes, text.data(), text.size());
  p[kPacketHistoryHeaderBytes + text.size()] = 0;
  fill_ += recordBytes;
  return trim;
}

}  // namespace korvane
