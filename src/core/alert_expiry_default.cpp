#include "core/alert_expiry_default.hpp"

namespace korvane {

namespace {

constexpr ClockSeconds kSecondsPerMinute = 60;
constexpr ClockSeconds kSecondsPerHour = 3600;
constexpr ClockSeconds kHoursAhead = 2;
constexpr ClockSeconds kMinuteStep = 5;
constexpr ClockSeconds kMinuteRoundUp = 14;

}  // namespace

ClockSeconds AlertExpiryDefault(ClockSeconds now) {
  // Clock seconds count whole days of 86 400 seconds from a midnight, so
  // every hour of the clock starts at a multiple of 3600.
  const ClockSeconds hourStart = now - now % kSecondsPerHour;
  const ClockSeconds minute = now % kSecondsPerHour / kSecondsPerMinute;
  const ClockSeconds rounded = (minute + kMinuteRoundUp) / kMinuteStep * kMinuteStep;
  return hourStart + kHoursAhead * kSecondsPerHour + rounded * kSecondsPerMinute;
}

}  // namespace korvane
