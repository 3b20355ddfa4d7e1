#include "core/callsign_index.hpp"

#include <algorithm>

namespace korvane {

namespace {
std::size_t SlotCountFor(std::size_t capacity) {
  std::size_t slots = 16;
  while (slots < capacity * 2) slots *= 2;
  return slots;
}
}  // namespace

CallsignIndex::CallsignIndex(std::size_t capacity)
    : slots_(SlotCountFor(capacity)), mask_(SlotCountFor(capacity) - 1) {}

std::uint64_t CallsignIndex::Hash(std::string_view callsign) {
  // FNV-1a over the bytes; callsigns are short.
  std::uint64_t h = 1469598103934665603ull;
  for (char byte : callsign) {
    h ^= static_cast<unsigned char>(byte);
    h *= 1099511628211ull;
  }
  return h ^ (h >> 29);
}

void CallsignIndex::Insert(std::string_view callsign, std::int32_t recordIndex) {
  if (callsign.size() > kKeyLength) callsign = callsign.substr(0, kKeyLength);
  std::size_t slot = Hash(callsign) & mask_;
  while (slots_[slot].index >= 0) slot = (slot + 1) & mask_;
  Slot& s = slots_[slot];
  std::memcpy(s.key, callsign.data(), callsign.size());
  s.length = static_cast<std::uint8_t>(callsign.size());
  s.index = recordIndex;
}

void CallsignIndex::Clear() { std::fill(slots_.begin(), slots_.end(), Slot{}); }

}  // namespace korvane
