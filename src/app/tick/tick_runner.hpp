// The tick and the timers around it.
//
// Timer 0 (1 s) runs the first-tick port auto-open once and then the tick;
// timer 2 (10 s) and timer 3 (60 s, every third time) redraw the map windows
// while auto map refresh is on. Timer 1 (the 300 ms port poll) is not
// created: serial data arrive through the event loop on this host.
#pragma once

#include <cstdint>
#include <functional>

#include "app/tick/tick_cascade.hpp"
#include "app/tick/tick_work.hpp"
#include "platform/clock.hpp"

namespace korvane {

inline constexpr int kSecondTimerMs = 1000;
inline constexpr int kMapRefreshTimerMs = 10000;
inline constexpr int kMinuteTimerMs = 60000;
inline constexpr int kMapRefreshMinutes = 3;
inline constexpr int kHspSwitchAfterSecond = 55;
inline constexpr int kPicoRequestSecond = 58;

struct TickState {
  TickMemory memory;
  bool hspSwitched = false;
  bool firstTickPending = true;
  std::int32_t firstTickCount = 0;
  std::int16_t mapRefreshCountdown = 0;
  std::int16_t gpsSilence = 0;
  std::int16_t weatherPollMinutes = 0;
  DateTimeRecord now;
  ClockSeconds clockSeconds = 0;
};

class TickRunner {
 public:
  TickRunner(TickState& state, Clock& clock, TickWork& work) : state_(state), clock_(clock), work_(work) {}

  // Timer 0: the one-shot auto-open, then the tick.
  void OnSecondTimer(const std::function<void()>& autoOpen);
  // The tick: refresh the time, run at most one event, then the window pass.
  TickEvent Tick();
  // Timers 2 and 3; `redrawMaps` redraws every map window.
  void OnMapRefreshTimer(bool autoRefresh, const std::function<void()>& redrawMaps);
  void OnMinuteTimer(bool autoRefresh, const std::function<void()>& redrawMaps);

 private:
  void DayEvent();
  void HourEvent();
  void MinuteEvent();
  void SecondEvent();

  TickState& state_;
  Clock& clock_;
  TickWork& work_;
};

}  // namespace korvane
