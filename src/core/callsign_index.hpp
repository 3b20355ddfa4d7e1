// CallsignIndex: the hash index beside the station table, so that a lookup
// costs one hash and a probe or two instead of a scan of the table. It maps
// a callsign (exact bytes, case-sensitive) to its record index and keeps a
// copy of each callsign in its slots, so a lookup never touches the records.
// It starts small and doubles whenever it would be more than half full, so
// it costs memory only for the callsigns it holds.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace korvane {

class CallsignIndex {
 public:
  static constexpr std::size_t kKeyLength = 10;  // a callsign has at most 9

  // Open addressing, at most half full; room for `expected` callsigns before
  // the first doubling.
  explicit CallsignIndex(std::size_t expected = 16);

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
  // Removes `callsign` (nothing when absent).
  void Erase(std::string_view callsign);
  void Clear();

  std::size_t size() const { return count_; }
  std::size_t bytes() const { return slots_.capacity() * sizeof(Slot); }

  static std::uint64_t Hash(std::string_view callsign);

 private:
  struct Slot {
    char key[kKeyLength] = {};
    std::uint8_t length = 0;
    std::int32_t index = -1;  // -1 empty
  };
  void Grow();
  void Place(const Slot& slot);

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace korvane
