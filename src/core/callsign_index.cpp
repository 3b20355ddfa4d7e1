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
    : slots_(SlotCountFor(capacity), -1), mask_(SlotCountFor(capacity) - 1) {}

std::uint64_t CallsignIndex::Hash(std::string_view callsign) {
  // FNV-1a over the bytes; callsigns are short.
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : callsign) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h ^ (h >> 29);
}

void CallsignIndex::Insert(std::string_view callsign, std::int32_t recordIndex) {
  std::size_t slot = Hash(callsign) & mask_;
  while (slots_[slot] >= 0) slot = (slot + 1) & mask_;
  slots_[slot] = recordIndex;
}

void CallsignIndex::Clear() { std::fill(slots_.begin(), slots_.end(), -1); }

}  // namespace korvane
