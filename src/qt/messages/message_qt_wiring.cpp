#include "qt/messages/message_qt_wiring.hpp"

#include <QPointer>
#include <QWidget>

#include "app/application_state.hpp"
#include "app/map_windows/map_window.hpp"
#include "app/menu/command_ids.hpp"
#include "app/startup/application_shell.hpp"
#include "core/messaging/message_commands.hpp"
#include "core/messaging/message_text.hpp"
#include "qt/messages/auto_answer_dialog_qt.hpp"
#include "qt/messages/new_message_dialog_qt.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/messages/message_list.hpp"
#include "ui/messages/new_message_dialog.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

MessagePortWiring WiringOf(TncConfigurationSetting setting) {
  switch (setting) {
    case TncConfigurationSetting::ReceiveOnly: return MessagePortWiring::ReceiveOnly;
    case TncConfigurationSetting::SinglePort: return MessagePortWiring::SinglePort;
    case TncConfigurationSetting::DualPort: return MessagePortWiring::DualPort;
    case TncConfigurationSetting::TwoPorts: return MessagePortWiring::TwoPorts;
  }
  return MessagePortWiring::SinglePort;
}

}  // namespace

MessagePorts ShellComposerActions::Ports() const {
  MessagePorts ports;
  StationOnAir* onAir = shell_.onAir();
  if (onAir == nullptr) {
    ports.wiring = WiringOf(static_cast<TncConfigurationSetting>(state_.settings.tncConfiguration));
    return ports;
  }
  const TransmitContext& context = onAir->onAir().context();
  ports.hfOpen = context.ports.IsOpen(PortRole::HfTnc);
  ports.vhfOpen = context.ports.IsOpen(PortRole::VhfTnc);
  ports.tcpIpOpen = context.state.tcpIp == TcpIpLink::Open;
  ports.wiring = WiringOf(context.settings.tncConfiguration);
  return ports;
}

ComposerSettings ShellComposerActions::Settings() const {
  const SettingsRecord& s = state_.settings;
  return ComposerSettings{s.nearestNwsStation, s.ownState, s.ownCounty, s.ownCity};
}

AutoAnswerSettings ShellComposerActions::AutoAnswer() const {
  return AutoAnswerSettings{state_.settings.autoAnswer != 0, state_.settings.autoAnswerText};
}

void ShellComposerActions::SetAutoAnswerSwitch(bool on) {
  state_.settings.autoAnswer = on ? 1 : 0;
  state_.reception.settings.messaging.autoAnswer = on ? Switch::On : Switch::Off;
  RefreshMessageList(state_.lists);
}

void ShellComposerActions::SetAutoAnswerText(std::string_view text) {
  const std::string kept(CutUtf8(text, kAutoAnswerTextLength));
  state_.settings.autoAnswerText = kept;
  state_.reception.settings.messaging.autoAnswerText = kept;
  RefreshMessageList(state_.lists);
}

bool ComposerStationActions::OpenMessageComposer(int stationIndex) {
  korvane::OpenMessageComposer(services_, stationIndex);
  return true;
}

bool ComposerStationActions::OpenMapCentredOnStation(int stationIndex) {
  return others_ != nullptr && others_->OpenMapCentredOnStation(stationIndex);
}

bool ComposerStationActions::ShowStationOnMap(int stationIndex) {
  return others_ != nullptr && others_->ShowStationOnMap(stationIndex);
}

bool ComposerStationActions::OpenTextWindow(std::string_view title, std::string_view text) {
  return others_ != nullptr && others_->OpenTextWindow(title, text);
}

bool ComposerStationActions::OpenWeatherChart(int stationIndex) {
  return others_ != nullptr && others_->OpenWeatherChart(stationIndex);
}

void ComposerStationActions::SetNavigationTarget(int stationIndex) {
  if (others_ != nullptr) others_->SetNavigationTarget(stationIndex);
}

int ComposerStationActions::navigationTarget() const {
  return others_ != nullptr ? others_->navigationTarget() : -1;
}

void ComposerStationActions::StationDeleted(int stationIndex) {
  if (others_ != nullptr) others_->StationDeleted(stationIndex);
}

MessageWindowsWiring::MessageWindowsWiring(ApplicationState& state, ApplicationShell& shell)
    : actions(state, shell), services(state.lists), stationActions(services, state.lists.actions) {}

std::shared_ptr<MessageWindowsWiring> InstallMessageWindows(ApplicationState& state, ApplicationShell& shell,
                                                            QWidget* dialogParent) {
  auto wiring = std::make_shared<MessageWindowsWiring>(state, shell);
  MessageServices& services = wiring->services;
  services.messaging = &shell.startup().receptionContext();
  services.composer = &wiring->actions;
  const QPointer<QWidget> parent(dialogParent);
  MessageWindowsWiring* raw = wiring.get();
  services.runComposer = [raw, parent] { RunNewMessageDialog(raw->services, raw->actions, parent.data()); };
  services.runAutoAnswer = [raw, parent] { RunAutoAnswerDialog(raw->actions, parent.data()); };
  services.selectedStationOfMap = [](const CWindow& window) {
    const auto* map = dynamic_cast<const CMapWindow*>(&window);
    return map != nullptr ? map->selectedStation() : kNoStation;
  };
  state.lists.actions = &wiring->stationActions;

  MenuCommandTable& commands = state.commands;
  commands.Register(kCmdNewMessage, CommandHandler{[wiring](const CommandInvocation&) { NewMessage(wiring->services); },
                                                   {},
                                                   {}});
  commands.Register(kCmdMessageList,
                    CommandHandler{[wiring](const CommandInvocation&) { OpenMessageList(wiring->services); },
                                   {},
                                   [&state] {
                                     return state.windows.registry.FindWindow(kKindList, kSubMessageList) != nullptr;
                                   }});
  commands.Register(kCmdClearMessages, CommandHandler{[wiring, &state](const CommandInvocation&) {
                                                        if (wiring->services.messaging == nullptr) return;
                                                        ClearMessages(*wiring->services.messaging);
                                                        RebuildMessageList(state.lists);
                                                      },
                                                      {},
                                                      {}});
  // A window configuration names the message list as 'LIST'/'MSGL'.
  WindowConfigurationOpeners& openers = shell.openers();
  openers.openList = [wiring, others = openers.openList](FourCharCode subKind) -> CWindow* {
    if (subKind == kSubMessageList) return OpenMessageList(wiring->services);
    return others ? others(subKind) : nullptr;
  };
  return wiring;
}

}  // namespace korvane
