// The one-second tick's cascade: day, hour, minute and second are compared
// in that order with the values of the previous tick; the first that
// differs decides the one event of this tick and only that field is stored,
// so the smaller fields are left for the following ticks.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/clock_seconds.hpp"

namespace korvane {

enum class TickEvent { None, Tens, Day, Hour, Minute, Second };

struct TickMemory {
  std::int16_t lastDay = 0;
  std::int16_t lastHour = 0;
  std::int16_t lastMinute = 0;
  std::int16_t lastSecond = 0;
  std::int16_t tens = 0;
  std::int16_t lastTens = 0;
  bool operator==(const TickMemory&) const = default;
};

// Decides and stores. Tens (second / 10) is stored when nothing else changed.
TickEvent AdvanceTickMemory(TickMemory& memory, const DateTimeRecord& now);

// The memory to start with. With no resume stamp all fields are 0, so the
// first ticks run the day, hour and minute events in turn. When the
// statistics history loaded at start was last brought up to date today, the
// day is taken as already seen (and the hour too when it was this hour), so
// the start-up does not begin a new day or hour slot over the statistics
// just loaded, nor restart the rain-since-midnight count.
TickMemory ResumeTickMemory(std::optional<DateTimeRecord> statisticsStamp, const DateTimeRecord& now);

}  // namespace korvane
