// The hourly station time-out: records not heard for the time-out are
// deleted and their buffers released. The own station (record 0, and any
// record holding the own callsign) is never timed out: it is the origin of
// every distance and the sender of every report, and its last-heard time
// only moves when the program itself transmits.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/clock_seconds.hpp"

namespace korvane {

class StationTable;

// Returns the number of stations deleted. Nothing happens when timeoutHours
// is 0 or negative.
int TimeOutStations(StationTable& table, ClockSeconds now, std::int32_t timeoutHours,
                    std::string_view ownCallsign);

}  // namespace korvane
