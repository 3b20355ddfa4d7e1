#include <chrono>
#include <ctime>
#include <thread>

#include "platform/clock.hpp"

namespace korvane {

ClockSeconds SystemClock::CurrentSeconds() {
  const std::time_t now = std::time(nullptr);
  if (static_cast<long long>(now) == lastHostSeconds_) return lastSeconds_;
  std::tm local{};
  localtime_r(&now, &local);
  DateTimeRecord date;
  date.year = static_cast<std::int16_t>(local.tm_year + 1900);
  date.month = static_cast<std::int16_t>(local.tm_mon + 1);
  date.day = static_cast<std::int16_t>(local.tm_mday);
  date.hour = static_cast<std::int16_t>(local.tm_hour);
  date.minute = static_cast<std::int16_t>(local.tm_min);
  date.second = static_cast<std::int16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
  lastHostSeconds_ = static_cast<long long>(now);
  lastSeconds_ = DateToSeconds(date);
  return lastSeconds_;
}

void SystemClock::Delay(int ticks) {
  for (int i = 0; i < ticks; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kPauseUnitMilliseconds));
  }
}

}  // namespace korvane
