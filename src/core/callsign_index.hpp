// CallsignIndex: the hash index beside the station table, so that a lookup
// costs one hash and a probe or two instead of a scan of the table. It maps
// a callsign (exact bytes, case-sensitive) to its record index and keeps a
// copy of each callsign in its slots, so a lookup never touches the records.
// Records are never removed from the table except all at once, so the index
// only grows and is cleared whole.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace korvane {

class CallsignIndex {
 public:
  static constexpr std::size_t kKeyLength = 10;  // a callsign has at most 9

  // Sized for `capacity` callsigns: open addressing at most half full.
  explicit CallsignIndex(std::size_t capacity);

  // Record index stored for `callsign`, or -1.
  int Find(std::string_view callsign) const {
    if (callsign.size() > kKeyLength) return -1;
    std::size_t slot = Hash(callsign) & mask_;
    for (;;) {
      const Slot& s = slots_[slot];
      if (s.index < 0) return -1;
      if (s.length == callsign.size() && std::memcmp(s.key, callsign.data(), callsign.size()) == 0) return s.index;
      slot = (slot + 1) & mask_;
    }
  }

  // Adds `recordIndex` under `callsign` (not yet stored, at most 10 bytes).
  void Insert(std::string_view callsign, std::int32_t recordIndex);
  void Clear();

  std::size_t bytes() const { return slots_.capacity() * sizeof(Slot); }

  static std::uint64_t Hash(std::string_view callsign);

 private:
  struct Slot {
    char key[kKeyLength] = {};
    std::uint8_t length = 0;
    std::int32_t index = -1;  // -1 empty
  };
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

}  // namespace korvane
