// The expiry time the weather-alert sending dialog offers first: two hours
// from now, the minute rounded to (minute + 14) / 5 x 5.
#pragma once

#include "platform/clock_seconds.hpp"

namespace korvane {

// The clock seconds of the offered expiry: the hour of `now` advanced by 2
// and its minute replaced by (minute + 14) / 5 x 5, seconds 0. A rounded
// minute of 60 or more carries into the next hour, and an hour past 23
// into the next day (and month and year), because the sum is taken in
// clock seconds: 23:50 offers 02:00 of the next day, never 25:60.
ClockSeconds AlertExpiryDefault(ClockSeconds now);

}  // namespace korvane
