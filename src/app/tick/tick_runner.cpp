#include "app/tick/tick_runner.hpp"

namespace korvane {

void TickRunner::OnSecondTimer(const std::function<void()>& autoOpen) {
  if (state_.firstTickPending) {
    if (state_.firstTickCount == 0 && autoOpen) autoOpen();
    ++state_.firstTickCount;
    state_.firstTickPending = false;
  }
  Tick();
}

TickEvent TickRunner::Tick() {
  state_.clockSeconds = clock_.CurrentSeconds();
  state_.now = SecondsToDate(state_.clockSeconds);
  const TickEvent event = AdvanceTickMemory(state_.memory, state_.now);
  switch (event) {
    case TickEvent::Day: DayEvent(); break;
    case TickEvent::Hour: HourEvent(); break;
    case TickEvent::Minute: MinuteEvent(); break;
    case TickEvent::Second: SecondEvent(); break;
    case TickEvent::Tens:
    case TickEvent::None: break;
  }
  work_.RunWindowPass();
  return event;
}

void TickRunner::DayEvent() {
  work_.StartStatisticsDaySlot();
  work_.StoreRainBase();
}

void TickRunner::HourEvent() {
  work_.WriteHourStatistics();
  work_.SaveStatisticsHistory();
  work_.SaveWeatherHistory();
  work_.ShiftWeatherHourlyHistory();
  work_.ClearStationHourCounters(state_.now.hour);
  work_.StartStatisticsHourSlot();
  work_.TimeOutStations();
}

void TickRunner::MinuteEvent() {
  const int minute = state_.now.minute;
  if (work_.weatherStationType() == WeatherStationType::WeatherMax) work_.SendWeatherMaxRequest();
  work_.RunTransmitSchedule(state_.now);
  if (minute % 15 == 0) work_.ExpireWeatherAlerts();
  const bool fiveMinute = minute % 5 == 0;
  if (fiveMinute) {
    work_.StartStatisticsFiveMinuteSlot();
    if (work_.weatherPortOpen()) work_.RecordFiveMinuteWeather();
  }
  if (state_.hspSwitched) {
    work_.SwitchHspPortsToTncs();
    state_.hspSwitched = false;
  }
  // The five-minute slot is cleared when a new one begins, not every minute:
  // clearing it each minute would lose the four minutes already counted.
  if (fiveMinute) work_.ClearFiveMinuteStatistics(minute);
  work_.AdvanceDeadReckoning();
  work_.ShiftWeatherMinuteHistory();
  ++state_.gpsSilence;
  if (work_.weatherPortOpen() && work_.weatherStationType() == WeatherStationType::Davis &&
      state_.weatherPollMinutes != 0) {
    work_.SendDavisPoll();
  }
  ++state_.weatherPollMinutes;
}

void TickRunner::SecondEvent() {
  const int second = state_.now.second;
  work_.RefuseTncConnections();
  work_.RedrawMarkedWindows();
  if (second > kHspSwitchAfterSecond && !state_.hspSwitched && work_.anyTncHspEnabled()) {
    work_.SwitchHspPortsToGps();
    state_.hspSwitched = true;
  }
  if (second == kPicoRequestSecond && work_.anyTncPicoEnabled()) work_.SendPicoGpsRequest();
  work_.ReadReplayLines();
}

void TickRunner::OnMapRefreshTimer(bool autoRefresh, const std::function<void()>& redrawMaps) {
  if (autoRefresh && redrawMaps) redrawMaps();
}

void TickRunner::OnMinuteTimer(bool autoRefresh, const std::function<void()>& redrawMaps) {
  if (!autoRefresh) return;
  --state_.mapRefreshCountdown;
  if (state_.mapRefreshCountdown <= 0) {
    if (redrawMaps) redrawMaps();
    state_.mapRefreshCountdown = kMapRefreshMinutes;
  }
}

}  // namespace korvane
