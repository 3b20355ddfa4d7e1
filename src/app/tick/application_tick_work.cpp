/*
 * Carries out the steps of the tick on the application state, handing the work to the parts that
 * own it. Steps that need ports do nothing while onAir_ is null, and the replay step likewise
 * without a simulation, so ticks may run before either is set. The logging steps take the time
 * from state_.tick.now, which must be up to date before they run.
 */
#include "app/tick/application_tick_work.hpp"

#include "app/on_air/station_on_air.hpp"

#include "app/application_state.hpp"
#include "app/logging/weather_history_file.hpp"
#include "app/logging/history_events.hpp"
#include "app/replay/simulation.hpp"
#include "core/station_table.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {
std::int32_t StationsInUse(const StationTable& table) {
  std::int32_t n = 0;
  for (const Station& s : table)
    if (s.inUse()) ++n;
  return n;
}

// Put together anew for each event, so it picks up the chart that exists at that moment; the chart
// pointer is null when there is none, and the state keeps ownership.
LoggingHistories Histories(ApplicationState& s) {
  return LoggingHistories{s.logs, s.statistics, s.ownWeather.chart.get(), s.programFolder, &s.errors};
}

// The lists rebuilt after stations timed out, in this order.
constexpr FourCharCode kListsAfterTimeOut[] = {
    kSubStationList, kSubPositionList, kSubWhenHeardList, kSubWeatherList, kSubShelterList, kSubHurricaneList,
    kSubFlaggedList, kSubTrackList,    kSubTcpList,       kSubMicEList,    kSubRdfList,     kSubPathList,
};
}  // namespace

// The callback is optional; calling an empty std::function would throw.
void ApplicationTickWork::ExpireWeatherAlerts() {
  if (state_.expireWeatherAlerts) state_.expireWeatherAlerts();
}

void ApplicationTickWork::StartStatisticsDaySlot() {
  LoggingHistories h = Histories(state_);
  LoggingDayEvent(h, state_.tick.now, StationsInUse(state_.reception.stations));
}

void ApplicationTickWork::WriteHourStatistics() {
  // The logging work of the hour: the statistics line, the history files
  // and the new hour slot.
  LoggingHistories h = Histories(state_);
  // weatherPortOpen() also covers the time before the ports exist, which counts as Closed.
  LoggingHourEvent(h, state_.tick.now, StationsInUse(state_.reception.stations),
                   weatherPortOpen() ? WeatherPortState::Open : WeatherPortState::Closed);
}

// The own weather's steps: the values live in the state; the reader and
// the weather port come with the ports.
void ApplicationTickWork::StoreRainBase() { korvane::StoreRainBase(state_.ownWeather.values); }

void ApplicationTickWork::ShiftWeatherHourlyHistory() { ShiftWeatherHourHistories(state_.ownWeather.values); }

void ApplicationTickWork::ShiftWeatherMinuteHistory() { ShiftRainMinuteHistory(state_.ownWeather.values); }

void ApplicationTickWork::SendWeatherMaxRequest() {
  if (onAir_ != nullptr) onAir_->ports().weatherStation().SendWeatherMaxPoll(onAir_->ports().table());
}

void ApplicationTickWork::SendDavisPoll() {
  if (onAir_ != nullptr) onAir_->ports().weatherStation().SendDavisPoll(onAir_->ports().table());
}

void ApplicationTickWork::RecordFiveMinuteWeather() {
  if (onAir_ != nullptr) onAir_->ports().weatherStation().FiveMinuteSample();
}

// Hours run from 0 to kHoursPerDay - 1; any other value is ignored, as it would be no valid index
// into the hourly counts.
void ApplicationTickWork::ClearStationHourCounters(int hour) {
  if (hour < 0 || hour >= static_cast<int>(kHoursPerDay)) return;
  StationTable& table = state_.reception.stations;
  // Records are cleared whether in use or not. Hour 5 sets hourlyCounts[5] to 0 in each and leaves
  // the other hours.
  for (int i = 0; i < static_cast<int>(table.usedCount()); ++i) table[i].hourlyCounts[static_cast<std::size_t>(hour)] = 0;
}

void ApplicationTickWork::TimeOutStations() {
  // The one time-out of the station table: own-station guard, buffers and
  // track flag; the list windows are rebuilt here instead of noticed.
  const int gone = korvane::TimeOutStations(state_.reception.stations, state_.tick.clockSeconds,
                                            state_.settings.stationTimeOutHours, state_.settings.callSign);
  // Without a deletion the lists have nothing to drop, so none is marked.
  if (gone == 0) return;
  for (FourCharCode list : kListsAfterTimeOut) state_.windows.registry.MarkKindForRebuild(kKindList, list);
}

WeatherStationType ApplicationTickWork::weatherStationType() const {
  return static_cast<WeatherStationType>(state_.settings.weatherStationType);
}

void ApplicationTickWork::StartStatisticsFiveMinuteSlot() {
  LoggingHistories h = Histories(state_);
  LoggingMinuteEvent(h, state_.tick.now);
}

void ApplicationTickWork::AdvanceDeadReckoning() {
  // The map windows keep the "Dead Reckoning" switch and act only while it is on.
  if (state_.deadReckoningMinute) state_.deadReckoningMinute();
}

void ApplicationTickWork::RedrawMarkedWindows() { state_.windows.registry.RedrawPass(); }

// The keys are read at each call, so a modifier pressed during the replay takes effect at the next
// one.
void ApplicationTickWork::ReadReplayLines() {
  if (simulation_ == nullptr) return;
  simulation_->OnSecondEvent(ReplayModifiersOf(state_.windows.ReadKeys(), state_.windows.modifiers));
}

void ApplicationTickWork::RunWindowPass() { state_.windows.registry.WindowPass(); }

// The null test comes first and short-circuits, so the port table is not touched before the ports
// exist. The answer is about this one port; an open TNC port makes no difference.
bool ApplicationTickWork::weatherPortOpen() const {
  return onAir_ != nullptr && onAir_->ports().table().IsOpen(PortRole::WeatherStation);
}

void ApplicationTickWork::RunTransmitSchedule(const DateTimeRecord& now) {
  if (onAir_ != nullptr) onAir_->MinuteStep(now.minute);
}

void ApplicationTickWork::RefuseTncConnections() {
  if (onAir_ != nullptr) onAir_->ConnectionWatch();
}

// False while there are no ports, so a caller asking first has no reason to switch them.
bool ApplicationTickWork::anyTncHspEnabled() const { return onAir_ != nullptr && onAir_->ports().AnyHspEnabled(); }

void ApplicationTickWork::SwitchHspPortsToGps() {
  if (onAir_ != nullptr) onAir_->ports().SwitchHspToGps();
}

void ApplicationTickWork::SwitchHspPortsToTncs() {
  if (onAir_ != nullptr) onAir_->ports().SwitchHspToTncs();
}

bool ApplicationTickWork::anyTncPicoEnabled() const { return onAir_ != nullptr && onAir_->ports().AnyPicoEnabled(); }

void ApplicationTickWork::SendPicoGpsRequest() {
  if (onAir_ != nullptr) onAir_->ports().SendPicoRequests();
}

}  // namespace korvane
