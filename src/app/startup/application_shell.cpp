/*
 * Ties the start-up steps, commands, timers and on-air side to one application state that outlives
 * the shell. Start runs first, then GoOnAir, then StartInternetFeed; ShutDown and LeaveAir undo
 * this at the end. The feed refers to the on-air object, and both the tick work and the reception
 * context hold plain pointers into it. Whoever ends the on-air side must therefore drop the feed
 * and clear those pointers first.
 */
#include "app/startup/application_shell.hpp"

#include "app/direction_finding/direction_finding_wiring.hpp"

#include "app/application_state.hpp"
#include "app/logging/weather_history_file.hpp"
#include "app/logging/history_events.hpp"
#include "app/weather/weather_windows.hpp"
#include "app/menu/shell_commands.hpp"
#include "app/objects/own_objects_persistence.hpp"
#include "app/settings/window_configuration.hpp"
#include "app/statistics/window_family_commands.hpp"

namespace korvane {

ApplicationShell::ApplicationShell(ApplicationState& state)
    : state_(state),
      startup_(state),
      tickWork_(state),
      tick_(state.tick, state.clock, tickWork_),
      simulation_(startup_.replayTargets(), state.beeper),
      errorLogObserver_(state.lists, state.errors) {
  // The tick work is constructed before the simulation, so it gets the pointer only here, when
  // both exist.
  tickWork_.SetSimulation(&simulation_);
  state_.lists.receptionEffects = &startup_.effects();
}

void ApplicationShell::Start(FrameOperations& frame) {
  RunStartupRoutine(startup_);
  // The own objects of the last run go on where they were.
  LoadOwnObjects(state_, startup_.receptionContext());
  RegisterShellCommands(state_, frame, openers_);
  RegisterMasterModeCommands(state_);
  RegisterListCommands(state_, openers_, startup_.receptionContext());
  RegisterWeatherWindowCommands(state_, openers_);
  RegisterWindowFamilyCommands(state_, openers_);
  RegisterNmeaDisplay(state_, *this);
  RegisterOwnerCommands(state_, frame, simulation_, startup_.replayTargets(), openers_);
  // Attached last, so entries logged by the steps above do not reach this observer as they are
  // made.
  state_.errors.SetObserver(&errorLogObserver_);
}

// The error log belongs to the state and lives on, so it must let go of the observer, which is a
// member here. The feed goes before the on-air object it refers to.
ApplicationShell::~ApplicationShell() {
  StopErrorLogWindow();
  startup_.receptionContext().outgoing = nullptr;
  tickWork_.SetStationOnAir(nullptr);
  feed_.reset();
}

void ApplicationShell::StopErrorLogWindow() { state_.errors.SetObserver(nullptr); }

bool ApplicationShell::ShouldShowAboutBox() const {
  const SettingsRecord& s = state_.settings;
  const bool autoOpen = s.autoOpenHf != 0 || s.autoOpenVhf != 0 || s.autoOpenGps != 0 || s.autoOpenWeather != 0 ||
                        s.autoOpenRdf != 0;
  const bool quiet = s.startupQuiet1 != 0 || s.startupQuiet2 != 0 || s.startupQuiet3 != 0;
  return !autoOpen && !quiet;
}

bool ApplicationShell::LoadStartWindows() {
  LoadWindowConfiguration(state_, openers_, state_.programFolder.HostPath(kWindowConfigFileName));
  // The answer comes from the window registry, not from the load, so a configuration that opens
  // nothing counts the same as a missing one.
  return state_.windows.registry.count() == 0;
}

void ApplicationShell::GoOnAir(const StationOnAirServices& services) {
  onAir_ = std::make_unique<StationOnAir>(state_, startup_.receptionContext(), startup_.effects(), services);
  tickWork_.SetStationOnAir(onAir_.get());
  // Acknowledgements and own messages go out from here on.
  startup_.receptionContext().outgoing = &onAir_->onAir().outgoing();
}

AprsIsFeed& ApplicationShell::StartInternetFeed(AprsIsFeedServices services) {
  // Needs a live on-air object, because onAir_ is dereferenced here.
  feed_ = std::make_unique<AprsIsFeed>(state_, startup_.receptionContext(), *onAir_, std::move(services));
  feed_->RegisterCommands(state_.commands);
  return *feed_;
}

void ApplicationShell::LeaveAir() {
  feed_.reset();
  // Both borrowed pointers are cleared before onAir_ is destroyed, or the intake and the next tick
  // would use a freed object.
  startup_.receptionContext().outgoing = nullptr;
  tickWork_.SetStationOnAir(nullptr);
  onAir_.reset();
}

void ApplicationShell::OnSecondTimer() {
  tick_.OnSecondTimer([this] {
    if (onAir_ != nullptr) onAir_->AutoOpenPorts();
  });
  // The null tests let the timer run before GoOnAir and after LeaveAir.
  if (onAir_ != nullptr) onAir_->ports().PollGpsd();
  if (feed_ != nullptr) feed_->Tick();
}

void ApplicationShell::OnMapRefreshTimer() {
  tick_.OnMapRefreshTimer(state_.shell.autoMapRefresh, [this] { RedrawMapWindows(state_); });
}

void ApplicationShell::OnMinuteTimer() {
  tick_.OnMinuteTimer(state_.shell.autoMapRefresh, [this] { RedrawMapWindows(state_); });
}

void ApplicationShell::ShutDown() {
  // Comes first, so an error logged by the saves below does not open a window during the exit.
  StopErrorLogWindow();
  // At shut-down nobody is left to tell of a failed save: the error log goes
  // with the program, and an alert would hold up the exit. The files keep
  // what they held before.
  (void)state_.windowLocations.SaveFileIfChanged(state_.programFolder);
  LoggingHistories histories{state_.logs, state_.statistics, state_.ownWeather.chart.get(), state_.programFolder,
                             nullptr};
  // Asked before the ports are shut down below, since the histories need to know whether the
  // weather port was open while the program ran.
  const bool weatherOpen = onAir_ != nullptr && onAir_->ports().table().IsOpen(PortRole::WeatherStation);
  LoggingShutDown(histories, weatherOpen ? WeatherPortState::Open : WeatherPortState::Closed);
  if (feed_ != nullptr) feed_->Close();
  if (onAir_ != nullptr) onAir_->ShutDown();
}

}  // namespace korvane
