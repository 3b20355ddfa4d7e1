#include "qt/shell_qt_wiring.hpp"

#include "app/application_state.hpp"
#include "app/startup/application_shell.hpp"
#include "app/startup/own_station_line.hpp"
#include "app/startup/reception_wiring.hpp"
#include "core/port_code.hpp"
#include "qt/dialogs/settings_dialog_commands.hpp"
#include "app/settings/window_configuration.hpp"
#include "platform/text_file.hpp"
#include "qt/main_frame.hpp"
#include "qt/messages/message_qt_wiring.hpp"
#include "qt/on_air/tnc_selection_dialog.hpp"
#include "app/menu/command_ids.hpp"

#include <QGuiApplication>
#include "app/map_windows/map_system.hpp"
#include "app/map_windows/map_window.hpp"

namespace korvane {

void ShellSettingsEffects::Beep() { state_.windows.Beep(); }

void ShellSettingsEffects::StationSettingsChanged() {
  FillReceptionSettings(state_);
  OwnStationSettingsChanged(reception_, state_.settings);
  if (StationOnAir* onAir = shell_.onAir()) onAir->onAir().StationSettingsSaved();
}

void ShellSettingsEffects::SerialPortsChanged() {
  if (StationOnAir* onAir = shell_.onAir()) onAir->ports().SerialSettingsChanged();
}

void ShellSettingsEffects::WeatherPortRoleChanged(bool) {
  if (StationOnAir* onAir = shell_.onAir()) onAir->ports().WeatherSettingsChanged();
}

QtShellWiring::QtShellWiring(ApplicationState& state, ApplicationShell& shell, MainFrame& frame)
    : state_(state),
      shell_(shell),
      frame_(frame),
      settingsEffects_(state, shell.startup().receptionContext(), shell),
      activeStatus_(state.windows.registry),
      sounds_(player_, activeStatus_, state.programFolder, state.settings),
      stationActions_(state),
      serialOpener_(&state.errors),
      prompts_(&frame, state.windows.alerts),
      portMessages_(state.windows.alerts, &state.errors, &frame),
      transmitFeedback_(state.windows.alerts),
      pathPrompt_(&frame) {
  state_.lists.actions = &stationActions_;
  state_.playSoundEvent = [this](int event) { sounds_.PlaySoundEvent(event); };
  InstallQtListServices(state_.lists, clipboard_, &frame_);
  RegisterSettingsDialogCommands(
      state_.commands, SettingsContext{state_.settings, state_.programFolder, settingsEffects_, state_.clock},
      state_.windows.alerts, &frame_, [this](SettingsDialogKind) {
        FillReceptionSettings(state_);
        state_.windows.registry.MarkAll();
      });
  // With Shift held at start, "Close All ports" announces every close.
  const CloseAnnouncements announcements = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier)
                                               ? CloseAnnouncements::On
                                               : CloseAnnouncements::Off;
  shell.GoOnAir(StationOnAirServices{serialOpener_, prompts_, portMessages_, transmitFeedback_, pathPrompt_,
                                  announcements});
  state_.commands.Register(kCmdSelectTncType, CommandHandler{[this, &shell](const CommandInvocation&) {
                                                               StationOnAir* onAir = shell.onAir();
                                                               if (onAir == nullptr) return;
                                                               RunTncSelectionDialog(&frame_, state_.programFolder,
                                                                                     tncSelectionTarget_,
                                                                                     onAir->onAir().context().state.tncFiles,
                                                                                     state_.windows.alerts);
                                                             },
                                                             {},
                                                             {}});
  // New Message, Message List, Clear Messages and their dialogs.
  InstallMessageWindows(state_, shell_, &frame_);
  shell.openers().maximiseFrame = [this] { frame_.ShowMaximisedFrame(); };
  // "Save" of a window: the save dialog with the window's prompt and name,
  // then the whole text written to the chosen file.
  state_.windows.askSaveName = [this](const std::string& prompt, const std::string& name) {
    return frame_.AskSaveFileName(prompt, name);
  };
  state_.windows.writeSaveFile = [](const std::string& hostPath, const std::string& bytes) {
    return WriteWholeFile(hostPath, bytes);
  };
  shell.openers().describeMap = [](const CWindow& window, WindowConfigRecord& record) {
    const auto* map = dynamic_cast<const CMapWindow*>(&window);
    if (map == nullptr || !map->hasMap()) return;
    record.mapFileName = map->mapInfo().fileName;
    record.viewLeft = map->view().left();
    record.viewRight = map->view().right();
    record.viewTop = map->view().top();
    record.viewBottom = map->view().bottom();
  };
}

bool MapStationActions::OpenMapCentredOnStation(int stationIndex) {
  if (maps_ == nullptr || !state_.reception.stations.ValidIndex(stationIndex)) return false;
  const Station& s = state_.reception.stations[stationIndex];
  if (!s.hasPosition()) return false;
  return maps_->OpenBestMapForPoint(s.longitude, s.latitude) != nullptr;
}

bool MapStationActions::ShowStationOnMap(int stationIndex) {
  if (maps_ == nullptr || !state_.reception.stations.ValidIndex(stationIndex)) return false;
  maps_->FindOpenMapForStation(stationIndex);
  return true;
}

void QtShellWiring::AttachMaps(MapSystem* maps) { stationActions_.SetMaps(maps); }

QtShellWiring::~QtShellWiring() {
  // The ports and the transmit side use the devices and dialogs held here.
  shell_.LeaveAir();
  state_.lists.actions = nullptr;
  state_.playSoundEvent = nullptr;
  state_.windows.askSaveName = nullptr;
  state_.windows.writeSaveFile = nullptr;
}

}  // namespace korvane
