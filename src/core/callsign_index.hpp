// CallsignIndex: the hash index beside the station table, so that a lookup
// costs one hash and a comparison or two instead of a scan of the table.
// It maps a callsign (exact bytes, case-sensitive) to its record index.
// Records are never removed from the table except all at once, so the index
// only grows and is cleared whole.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace korvane {

class CallsignIndex {
 public:
  // Sized for `capacity` callsigns: open addressing at most half full.
  explicit CallsignIndex(std::size_t capacity);

  // Index stored for `callsign`, or -1. `nameOf(index)` gives the callsign
  // of a stored record, so the index keeps no copies of its own.
  template <typename NameOf>
  int Find(std::string_view callsign, const NameOf& nameOf) const {
    std::size_t slot = Hash(callsign) & mask_;
    for (;;) {
      const std::int32_t entry = slots_[slot];
      if (entry < 0) return -1;
      if (nameOf(entry) == callsign) return entry;
      slot = (slot + 1) & mask_;
    }
  }

  // Adds `recordIndex` under `callsign` (which is not yet stored).
  void Insert(std::string_view callsign, std::int32_t recordIndex);
  void Clear();

  std::size_t bytes() const { return slots_.capacity() * sizeof(std::int32_t); }

  static std::uint64_t Hash(std::string_view callsign);

 private:
  std::vector<std::int32_t> slots_;  // -1 empty, else record index
  std::size_t mask_ = 0;
};

}  // namespace korvane
