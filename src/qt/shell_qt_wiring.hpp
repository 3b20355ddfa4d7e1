// The shell's wiring of the Qt pieces: the settings dialogs (Settings and
// Display menus), the list windows' clipboard and printer, and the frame's
// part in loading a window configuration.
#pragma once

#include "app/settings/settings_dialog_model.hpp"
#include <memory>

#include "app/sound/registry_active_status.hpp"
#include "app/sound/sound_events.hpp"
#include "qt/aprs_is/aprs_is_settings_dialog.hpp"
#include "qt/aprs_is/qt_aprs_is_connection.hpp"
#include "qt/dialogs/qt_settings_prompts.hpp"
#include "qt/kiss/qt_kiss_tcp_stream.hpp"
#include "qt/list_qt_services.hpp"
#include "qt/objects/object_qt_wiring.hpp"
#include "qt/on_air/qt_transmit_feedback.hpp"
#include "qt/serial/qt_port_messages.hpp"
#include "qt/serial/qt_serial_device.hpp"
#include "qt/sound/qt_sound_player.hpp"
#include "tx/tnc_selection.hpp"

namespace korvane {

struct ApplicationState;
struct ReceptionContext;
class ApplicationShell;
class MainFrame;

// What the settings dialogs' OK sets off in the running program.
class ShellSettingsEffects final : public SettingsEffects {
 public:
  ShellSettingsEffects(ApplicationState& state, ReceptionContext& reception, ApplicationShell& shell)
      : state_(state), reception_(reception), shell_(shell) {}
  void Beep() override;
  // The own station entry is refreshed from the saved station settings,
  // the open TNCs initialised again and the position sent.
  void StationSettingsChanged() override;
  // The port table takes the new serial settings and device paths.
  void SerialPortsChanged() override;
  void WeatherPortRoleChanged(bool weatherRoleOn) override;
  void ManualWeatherEntered(const ManualWeatherValues& values) override;
  void ClearWeatherHighLow() override;
  std::optional<int> CurrentPressureTenths() override;

 private:
  ApplicationState& state_;
  ReceptionContext& reception_;
  ApplicationShell& shell_;
};

class MapSystem;

// What the station lists ask of the maps.
class MapStationActions final : public StationListActions {
 public:
  explicit MapStationActions(ApplicationState& state) : state_(state) {}
  void SetMaps(MapSystem* maps) { maps_ = maps; }
  bool OpenMapCentredOnStation(int stationIndex) override;
  bool ShowStationOnMap(int stationIndex) override;
  bool OpenWeatherChart(int stationIndex) override;
  // Shift-double-click: the station's stored text in a read-only text window.
  bool OpenTextWindow(std::string_view title, std::string_view text) override;
  // "G": the NMEA display's navigation target.
  void SetNavigationTarget(int stationIndex) override;
  int navigationTarget() const override;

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
  ApplicationShell& shell_;
  MainFrame& frame_;
  ShellSettingsEffects settingsEffects_;
  QtListClipboard clipboard_;
  QtSoundPlayer player_;
  RegistryActiveStatus activeStatus_;
  SoundEvents sounds_;
  MapStationActions stationActions_;
  // The serial devices and dialogs of the ports and the transmit side.
  QtSerialDeviceOpener serialOpener_;
  QtKissTcpConnector kissTcp_;
  QtSettingsPrompts prompts_;
  QtPortMessages portMessages_;
  QtTransmitFeedback transmitFeedback_;
  QtAlternatePathPrompt pathPrompt_;
  // The object editors and the terminal window (made once on the air).
  std::unique_ptr<ObjectQtWiring> objects_;
  // The Internet feed's socket and settings dialog.
  QtAprsIsConnection aprsIsConnection_;
  QtAprsIsSettingsPrompt aprsIsPrompt_;
  // The TNC Selection dialog's radio buttons, kept until the program ends.
  TncSelectionTarget tncSelectionTarget_ = TncSelectionTarget::SingleVhf;
};

}  // namespace korvane
