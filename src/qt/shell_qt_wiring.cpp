#include "qt/shell_qt_wiring.hpp"

#include "qt/qt_text.hpp"

#include "app/application_state.hpp"
#include "app/startup/application_shell.hpp"
#include "app/startup/own_station_line.hpp"
#include "app/startup/reception_wiring.hpp"
#include "core/port_code.hpp"
#include "qt/dialogs/settings_dialog_commands.hpp"
#include "app/settings/window_configuration.hpp"
#include "platform/text_file.hpp"
#include "qt/main_frame.hpp"
#include "qt/map_find_dialog.hpp"
#include "qt/messages/message_qt_wiring.hpp"
#include "qt/on_air/tnc_selection_dialog.hpp"
#include "ui/text/text_window.hpp"
#include "app/menu/command_ids.hpp"
#include "app/weather/own_weather_station.hpp"
#include "app/weather/weather_windows.hpp"
#include "ui/window_kinds.hpp"

#include <QGuiApplication>
#include <QStatusBar>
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
  if (StationOnAir* onAir = shell_.onAir()) {
    onAir->ports().WeatherSettingsChanged();
  } else {
    ResetWeatherStation(state_);
  }
}

void ShellSettingsEffects::ManualWeatherEntered(const ManualWeatherValues& values) {
  ApplyManualWeather(state_.ownWeather.values, ManualWeatherEntryOf(values), state_.clock.CurrentSeconds());
  state_.windows.registry.MarkKindForRebuild(kKindWeatherDisplay, kNoSubKind);
}

void ShellSettingsEffects::ClearWeatherHighLow() {
  ClearWeatherExtremes(state_.ownWeather.values);
  state_.windows.registry.MarkKindForRebuild(kKindWeatherDisplay, kNoSubKind);
}

std::optional<int> ShellSettingsEffects::CurrentPressureTenths() {
  const int pressure = state_.ownWeather.values.pressure;
  if (pressure <= 0) return std::nullopt;
  // The dialog makes a new offset from the reading: give it the reading
  // before the stations that add the offset added the present one.
  const int type = state_.settings.weatherStationType;
  const bool offsetAdded = type == weather_type::kDavis || type == weather_type::kDavisNoPressure ||
                           type == weather_type::kWx200;
  return offsetAdded ? pressure - state_.settings.pressureOffset : pressure;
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
      pathPrompt_(&frame),
      aprsIsPrompt_(&frame) {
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
                                  announcements, &kissTcp_});
  AprsIsFeed& feed = shell.StartInternetFeed(AprsIsFeedServices{
      aprsIsConnection_, transmitFeedback_, &aprsIsPrompt_,
      [this](std::string_view text) { frame_.statusBar()->showMessage(TextFromBytes(text)); }});
  aprsIsConnection_.SetFeed(&feed);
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
  // The object editors and the terminal window.
  objects_ = std::make_unique<ObjectQtWiring>(state_, shell_, clipboard_, &frame_);
  shell.openers().maximiseFrame = [this] { frame_.ShowMaximisedFrame(); };
  // "Save" of a window: the save dialog with the window's prompt and name,
  // then the whole text written to the chosen file.
  state_.windows.askSaveName = [this](const std::string& prompt, const std::string& name) {
    return frame_.AskSaveFileName(prompt, name);
  };
  state_.windows.writeSaveFile = [](const std::string& hostPath, const std::string& bytes) {
    return WriteWholeFile(hostPath, bytes);
  };
  // Print of a window that does not print itself: its DrawForPrint on one page.
  state_.windows.printDriver = [this](CWindow& window) {
    if (!state_.lists.makePrinter) return;
    std::unique_ptr<ListPrinter> printer = state_.lists.makePrinter(window.title());
    if (!printer) return;
    if (Canvas* page = printer->NewPage()) window.DrawForPrint(*page, 1);
  };
  shell.openers().describeMap = [](const CWindow& window, WindowConfigRecord& record) {
    const auto* map = dynamic_cast<const CMapWindow*>(&window);
    if (map == nullptr || !map->hasMap()) return;
    record.mapFileName = map->mapInfo().fileName;
    record.viewLeft = map->view().left();
    record.viewRight = map->view().right();
    record.viewTop = map->view().top();
    record.viewBottom = map->view().bottom();
    const MovingMapState& moving = map->movingMap();
    record.movingMapSet = moving.track ? 1 : 0;
    record.movingMapMode = moving.on ? 1 : 0;
    record.movingMapCall = moving.trackedCall;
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

// A station without a weather history gets the alert, not a beep.
bool MapStationActions::OpenWeatherChart(int stationIndex) {
  if (!state_.reception.stations.ValidIndex(stationIndex)) return false;
  (void)OpenStationWeatherChart(state_, stationIndex);
  return true;
}

bool MapStationActions::OpenTextWindow(std::string_view title, std::string_view text) {
  return ::korvane::OpenTextWindow(state_.windows, title, text) != nullptr;
}

void MapStationActions::SetNavigationTarget(int stationIndex) { state_.navigationTarget = stationIndex; }

int MapStationActions::navigationTarget() const { return state_.navigationTarget; }

void QtShellWiring::AttachMaps(MapSystem* maps) {
  stationActions_.SetMaps(maps);
  objects_->SetMaps(maps);
  if (maps != nullptr) {
    maps->runFindDialog = [this](FindInMapModel& model) { return RunFindInMapDialog(&frame_, model); };
  }
}

QtShellWiring::~QtShellWiring() {
  // The ports and the transmit side use the devices and dialogs held here.
  aprsIsConnection_.SetFeed(nullptr);
  shell_.LeaveAir();
  state_.lists.actions = nullptr;
  state_.playSoundEvent = nullptr;
  state_.windows.askSaveName = nullptr;
  state_.windows.writeSaveFile = nullptr;
  state_.windows.printDriver = nullptr;
}

}  // namespace korvane
