/*
 * Marks long-silent stations as deleted in place, so the indices of the other records do not
 * change.
 */
#include "app/tick/station_timeout.hpp"

#include "core/station_table.hpp"

namespace korvane {

int TimeOutStations(StationTable& table, ClockSeconds now, std::int32_t timeoutHours,
                    std::string_view ownCallsign) {
  if (timeoutHours <= 0) return 0;
  const std::uint32_t limit = static_cast<std::uint32_t>(timeoutHours) * 3600u;
  int gone = 0;
  for (int i = 1; i < static_cast<int>(table.usedCount()); ++i) {  // record 0 is the own station
    Station& s = table[i];
    // A stamp of 0 or one ahead of the clock gives no usable age, so the record stays.
    if (!s.inUse() || s.lastHeard == 0 || s.lastHeard > now) continue;
    if (!ownCallsign.empty() && s.callsign.view() == ownCallsign) continue;
    // At 2 hours the limit is 7200 seconds: age 7200 stays, 7201 goes.
    if (AgeSeconds(now, s.lastHeard) <= limit) continue;
    s.status = StationStatus::Deleted;
    s.buffers.ReleaseAll();
    ++gone;
  }
  return gone;
}

}  // namespace korvane
