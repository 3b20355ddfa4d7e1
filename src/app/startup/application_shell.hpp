// The shell of the running program: the start-up routine, the command
// wiring, the first windows, the timers' work and the shut-down, over one
// application state. The Qt frame drives it; main only assembles.
#pragma once

#include <memory>

#include "app/aprs_is/aprs_is_feed.hpp"
#include "app/menu/frame_operations.hpp"
#include "app/on_air/station_on_air.hpp"
#include "app/replay/simulation.hpp"
#include "app/startup/application_startup.hpp"
#include "app/startup/error_log_window.hpp"
#include "app/startup/window_configuration_restore.hpp"
#include "app/tick/application_tick_work.hpp"
#include "app/tick/tick_runner.hpp"

namespace korvane {

struct ApplicationState;

class ApplicationShell {
 public:
  explicit ApplicationShell(ApplicationState& state);
  ~ApplicationShell();
  ApplicationShell(const ApplicationShell&) = delete;
  ApplicationShell& operator=(const ApplicationShell&) = delete;

  // Runs the start-up routine and registers the commands of every piece
  // that is part of the program.
  void Start(FrameOperations& frame);
  // The About box shows unless a port opens automatically or a start-up
  // suppression flag is set.
  bool ShouldShowAboutBox() const;
  // The first start (no preferences file was read): the Station dialog opens
  // after the About box.
  bool ShouldAskForStation() const { return !startup_.preferencesRead(); }
  // Loads "Korvane.CFG"; returns true when no window exists afterwards, so
  // that the frame runs "New Map Square" and "Tile" once it is shown.
  bool LoadStartWindows();

  // The serial ports and the transmit side, made once the Qt layer can
  // give them their devices and dialogs (after Start).
  void GoOnAir(const StationOnAirServices& services);
  StationOnAir* onAir() { return onAir_.get(); }
  // The Internet feed over the Qt layer's socket, with its commands (after
  // GoOnAir). The feed ends with LeaveAir.
  AprsIsFeed& StartInternetFeed(AprsIsFeedServices services);
  AprsIsFeed* internetFeed() { return feed_.get(); }
  // Ends the ports and the transmit side (after ShutDown, before the Qt
  // layer's devices and dialogs go).
  void LeaveAir();

  void OnSecondTimer();
  void OnMapRefreshTimer();
  void OnMinuteTimer();

  // Window locations and histories saved, then the TNC exit files sent
  // and every port closed.
  void ShutDown();
  // The error log stops opening its window (the windows are going).
  void StopErrorLogWindow();

  WindowConfigurationOpeners& openers() { return openers_; }
  ApplicationStartup& startup() { return startup_; }
  Simulation& simulation() { return simulation_; }

 private:
  ApplicationState& state_;
  ApplicationStartup startup_;
  ApplicationTickWork tickWork_;
  TickRunner tick_;
  Simulation simulation_;
  WindowConfigurationOpeners openers_;
  ErrorLogWindowObserver errorLogObserver_;
  std::unique_ptr<StationOnAir> onAir_;
  std::unique_ptr<AprsIsFeed> feed_;
};

}  // namespace korvane
