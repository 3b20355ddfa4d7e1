// The clock interface: the current local time and the blocking pause.
// Logic takes a Clock& so that tests run on a ManualClock and never sleep.
#pragma once

#include "platform/clock_seconds.hpp"

namespace korvane {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since 1 January 1904 00:00 local time.
  virtual ClockSeconds CurrentSeconds() = 0;
  // The now record of the current local time.
  DateTimeRecord CurrentTime() { return SecondsToDate(CurrentSeconds()); }
  // Waits ticks x 16 ms (the pause unit), in steps of one unit.
  virtual void Delay(int ticks) = 0;
};

// The host's local clock. The conversion to local time is done once per
// host second: the intake asks for the time with every packet.
class SystemClock final : public Clock {
 public:
  ClockSeconds CurrentSeconds() override;
  void Delay(int ticks) override;

 private:
  long long lastHostSeconds_ = -1;
  ClockSeconds lastSeconds_ = 0;
};

// A clock that moves only when told: Delay advances nothing but is recorded.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(ClockSeconds start = 0) : now_(start) {}
  ClockSeconds CurrentSeconds() override { return now_; }
  void Delay(int ticks) override { delayedTicks_ += ticks > 0 ? ticks : 0; }
  void Set(ClockSeconds now) { now_ = now; }
  void Advance(std::uint32_t seconds) { now_ += seconds; }
  long delayedTicks() const { return delayedTicks_; }

 private:
  ClockSeconds now_;
  long delayedTicks_ = 0;
};

}  // namespace korvane
