#include "core/callsign_index.hpp"

#include <algorithm>
#include <utility>

namespace korvane {

namespace {
std::size_t SlotCountFor(std::size_t expected) {
  std::size_t slots = 16;
  while (slots < expected * 2) slots *= 2;
  return slots;
}
}  // namespace

CallsignIndex::CallsignIndex(std::size_t expected)
    : slots_(SlotCountFor(expected)), mask_(SlotCountFor(expected) - 1) {}

std::uint64_t CallsignIndex::Hash(std::string_view callsign) {
  // FNV-1a over the bytes; callsigns are short.
  std::uint64_t h = 1469598103934665603ull;
  for (char byte : callsign) {
    h ^= static_cast<unsigned char>(byte);
    h *= 1099511628211ull;
  }
  return h ^ (h >> 29);
}

void CallsignIndex::Place(const Slot& slot) {
  std::size_t at = Hash(std::string_view(slot.key, slot.length)) & mask_;
  while (slots_[at].index >= 0) at = (at + 1) & mask_;
  slots_[at] = slot;
}

void CallsignIndex::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.index >= 0) Place(s);
  }
}

void CallsignIndex::Insert(std::string_view callsign, std::int32_t recordIndex) {
  if (callsign.size() > kKeyLength) callsign = callsign.substr(0, kKeyLength);
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  Slot s;
  std::memcpy(s.key, callsign.data(), callsign.size());
  s.length = static_cast<std::uint8_t>(callsign.size());
  s.index = recordIndex;
  Place(s);
  ++count_;
}

void CallsignIndex::Erase(std::string_view callsign) {
  if (callsign.size() > kKeyLength) return;
  std::size_t hole = Hash(callsign) & mask_;
  for (;;) {
    const Slot& s = slots_[hole];
    if (s.index < 0) return;
    if (s.length == callsign.size() && std::memcmp(s.key, callsign.data(), callsign.size()) == 0) break;
    hole = (hole + 1) & mask_;
  }
  // Backward-shift deletion: later slots of the same probe run move into the
  // hole, so a lookup never stops early at it and no tombstones pile up.
  slots_[hole] = Slot{};
  --count_;
  std::size_t next = (hole + 1) & mask_;
  while (slots_[next].index >= 0) {
    const std::size_t home = Hash(std::string_view(slots_[next].key, slots_[next].length)) & mask_;
    // The slot may move into the hole when its home is not inside (hole, next].
    const bool homeBetween = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
    if (!homeBetween) {
      slots_[hole] = std::exchange(slots_[next], Slot{});
      hole = next;
    }
    next = (next + 1) & mask_;
  }
}

void CallsignIndex::Clear() {
  slots_.assign(SlotCountFor(0), Slot{});
  slots_.shrink_to_fit();
  mask_ = slots_.size() - 1;
  count_ = 0;
}

}  // namespace korvane
