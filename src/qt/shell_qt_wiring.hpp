// The shell's wiring of the Qt pieces: the settings dialogs (Settings and
// Display menus), the list windows' clipboard and printer, and the frame's
// part in loading a window configuration.
#pragma once

#include "app/settings/settings_dialog_model.hpp"
#include <memory>

#include "app/sound/registry_active_status.hpp"
#include "app/sound/sound_events.hpp"
#include "qt/list_qt_services.hpp"
#include "qt/sound/qt_sound_player.hpp"

namespace korvane {

struct ApplicationState;
struct ReceptionContext;
class ApplicationShell;
class MainFrame;

// What the settings dialogs' OK sets off in the running program.
class ShellSettingsEffects final : public SettingsEffects {
 public:
  ShellSettingsEffects(ApplicationState& state, ReceptionContext& reception)
      : state_(state), reception_(reception) {}
  void Beep() override;
  // The own station entry is refreshed from the saved station settings.
  void StationSettingsChanged() override;

 private:
  ApplicationState& state_;
  ReceptionContext& reception_;
};

class MapSystem;

// What the station lists ask of the maps.
class MapStationActions final : public StationListActions {
 public:
  explicit MapStationActions(ApplicationState& state) : state_(state) {}
  void SetMaps(MapSystem* maps) { maps_ = maps; }
  bool OpenMapCentredOnStation(int stationIndex) override;
  bool ShowStationOnMap(int stationIndex) override;

 private:
  ApplicationState& state_;
  MapSystem* maps_ = nullptr;
};

class QtShellWiring {
 public:
  QtShellWiring(ApplicationState& state, ApplicationShell& shell, MainFrame& frame);
  QtShellWiring(const QtShellWiring&) = delete;
  QtShellWiring& operator=(const QtShellWiring&) = delete;
  ~QtShellWiring();
  // The map windows, once installed (null again before they go).
  void AttachMaps(MapSystem* maps);

 private:
  ApplicationState& state_;
  MainFrame& frame_;
  ShellSettingsEffects settingsEffects_;
  QtListClipboard clipboard_;
  QtSoundPlayer player_;
  RegistryActiveStatus activeStatus_;
  SoundEvents sounds_;
  MapStationActions stationActions_;
};

}  // namespace korvane
