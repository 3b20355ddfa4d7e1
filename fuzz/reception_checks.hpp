// The invariants of the reception tables, checked after every line by the
// targets that feed the line intake.
#pragma once

#include "core/packet_history.hpp"
#include "core/reception_state.hpp"
#include "core/station_table.hpp"
#include "fuzz_target.hpp"

namespace korvane::fuzz {

// The size is tested first: if it exceeded the capacity, the && would stop before c_str() is
// indexed past the buffer.
template <typename Text>
inline bool Terminated(const Text& text) {
  return text.size() <= Text::kCapacity && text.c_str()[text.size()] == '\0';
}

inline void CheckHistory(const PacketHistory& history) {
  KORVANE_FUZZ_CHECK(history.fillCount() <= history.size());
  // Holds where the previous record ended. Records must come in rising order without overlapping,
  // though gaps are allowed: after a record ending at 40, the next may start at 40 or 48 but not
  // at 39.
  std::size_t end = 0;
  history.ForEachRecord([&](const PacketHistoryRecord& record) {
    KORVANE_FUZZ_CHECK(record.text.size() <= kMaxHistoryTextLength);
    // A record takes its header, its text and one more byte, so a text of 10 characters takes the
    // header plus 11.
    const std::size_t recordEnd = record.offset + kPacketHistoryHeaderBytes + record.text.size() + 1;
    KORVANE_FUZZ_CHECK(recordEnd <= history.fillCount());
    KORVANE_FUZZ_CHECK(record.offset >= end);
    end = recordEnd;
  });
}

inline void CheckStations(const StationTable& table) {
  KORVANE_FUZZ_CHECK(table.usedCount() <= table.capacity());
  for (int i = 0; table.ValidIndex(i); ++i) {
    const Station& s = table[i];
    // A slot that is not in use may hold anything, so its fields are not tested.
    if (s.status != StationStatus::InUse) continue;
    KORVANE_FUZZ_CHECK(Terminated(s.callsign));
    KORVANE_FUZZ_CHECK(Terminated(s.state));
    KORVANE_FUZZ_CHECK(Terminated(s.county));
    KORVANE_FUZZ_CHECK(Terminated(s.city));
    KORVANE_FUZZ_CHECK(Terminated(s.stormText));
    KORVANE_FUZZ_CHECK(Terminated(s.phg));
    KORVANE_FUZZ_CHECK(Terminated(s.weatherStationType));
    KORVANE_FUZZ_CHECK(Terminated(s.positionText));
    KORVANE_FUZZ_CHECK(Terminated(s.statusText));
    KORVANE_FUZZ_CHECK(Terminated(s.capabilitiesText));
    KORVANE_FUZZ_CHECK(Terminated(s.idText));
    KORVANE_FUZZ_CHECK(Terminated(s.beaconText));
    KORVANE_FUZZ_CHECK(Terminated(s.objectComment));
    // An unknown position is exempt from the range test, since its stored values need not lie in
    // the world.
    if (IsKnownPosition(s.longitude, s.latitude)) {
      KORVANE_FUZZ_CHECK(s.longitude >= 0 && s.longitude <= kXMax);
      KORVANE_FUZZ_CHECK(s.latitude >= 0 && s.latitude <= kYMax);
    }
    // The capacity limits the count only while a track buffer exists.
    KORVANE_FUZZ_CHECK(s.trackCount <= s.trackCapacity || !s.buffers.hasTrack());
    // Looking up a callsign must lead back to its own slot. Two stations in use under one callsign
    // would fail, as the lookup returns a single index.
    KORVANE_FUZZ_CHECK(table.Lookup(s.callsign) == i);
  }
}

inline void CheckReception(const ReceptionState& state) {
  CheckHistory(state.history);
  CheckStations(state.stations);
}

}  // namespace korvane::fuzz
