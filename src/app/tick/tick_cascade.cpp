/*
 * Turns clock readings into tick events, one per call and the largest unit first.
 */
#include "app/tick/tick_cascade.hpp"

namespace korvane {

// After midnight, repeated calls can give Day, Hour, Minute and Second in turn, since each event
// updates only its own field.
TickEvent AdvanceTickMemory(TickMemory& m, const DateTimeRecord& now) {
  m.tens = static_cast<std::int16_t>(now.second / 10);
  if (now.day != m.lastDay) {
    m.lastDay = now.day;
    return TickEvent::Day;
  }
  if (now.hour != m.lastHour) {
    m.lastHour = now.hour;
    return TickEvent::Hour;
  }
  if (now.minute != m.lastMinute) {
    m.lastMinute = now.minute;
    return TickEvent::Minute;
  }
  if (now.second != m.lastSecond) {
    m.lastSecond = now.second;
    return TickEvent::Second;
  }
  if (m.tens != m.lastTens) {
    m.lastTens = m.tens;
    return TickEvent::Tens;
  }
  return TickEvent::None;
}

TickMemory ResumeTickMemory(std::optional<DateTimeRecord> stamp, const DateTimeRecord& now) {
  TickMemory m;
  if (!stamp) return m;
  if (stamp->year != now.year || stamp->month != now.month || stamp->day != now.day) return m;
  // A stamp of the same day and hour holds back both events; a same-day stamp from another hour
  // leaves lastHour at its default.
  m.lastDay = now.day;
  if (stamp->hour == now.hour) m.lastHour = now.hour;
  return m;
}

}  // namespace korvane
