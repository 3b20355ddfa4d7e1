#include "app/on_air/on_air.hpp"

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/transmit/transmit_settings_from_record.hpp"
#include "tx/status_line.hpp"
#include "tx/tnc_commands.hpp"
#include "tx/tnc_sequences.hpp"
#include "tx/transmit_commands.hpp"
#include "tx/transmit_schedule.hpp"

namespace korvane {

namespace {

// The manual send commands of the Settings and TNC Commands menus (3504
// has no menu item but is a command all the same).
constexpr int kTransmitCommands[] = {kCmdSendPositionNow, kCmdSendQuery,      kCmdSendWeather,   kCmdSendWxQueryNow,
                                     kCmdSendPosition,    kCmdSendObjects,    kCmdSendGridSquare, 3504,
                                     kCmdSendRdfReport,   kCmdSendAprsQuery,  kCmdSendWxQuery};

constexpr int kTncCommands[] = {kCmdHfReinitialise,      kCmdVhfReinitialise,       kCmdHfExitKiss,
                                kCmdVhfExitKiss,         kCmdHfExitAeaHost,         kCmdVhfExitAeaHost,
                                kCmdHfExitKantronicsHost, kCmdVhfExitKantronicsHost};

}  // namespace

OnAir::OnAir(ApplicationState& state, OnAirParts parts)
    : state_(state),
      parts_(parts),
      settings_(TransmitSettingsFromRecord(state.settings, Switch::Off)),
      sources_(state, parts.ports, settings_, readings_, statusLine_),
      context_{settings_, transmit_, state.reception, parts.receptionEffects, parts.ports, sources_,
               messagePasses_, parts.feedback, state.clock},
      outgoing_(context_) {}

void OnAir::StartUp() {
  transmit_.tncFiles = LocateTncFiles(state_.programFolder);
  // A missing "AltPath.txt" is the usual case: the menus then hold only
  // their fixed items.
  (void)LoadAlternatePaths(state_.programFolder, paths_);
  FillAlternatePathMenus();
  BuildStatusLine();
}

void OnAir::SettingsChanged() {
  const Switch leaveKissHf = settings_.leaveKissOnCloseHf;
  const Switch leaveKissVhf = settings_.leaveKissOnCloseVhf;
  settings_ = TransmitSettingsFromRecord(state_.settings, settings_.weatherServiceMessaging);
  settings_.leaveKissOnCloseHf = leaveKissHf;
  settings_.leaveKissOnCloseVhf = leaveKissVhf;
}

void OnAir::StationSettingsSaved() {
  SettingsChanged();
  BuildStatusLine();
  ResendAfterStationSettings(context_);
}

void OnAir::BuildStatusLine() {
  statusLine_ = StatusLine(state_.settings.statusText, ReportTime{state_.clock.CurrentSeconds(), state_.settings.utcOffset});
}

void OnAir::FillAlternatePathMenus() {
  std::vector<DynamicMenuItem> vhf;
  std::vector<DynamicMenuItem> hf;
  for (const AlternatePathEntry& entry : paths_.entries) {
    vhf.emplace_back(entry.path, entry.vhfCommandId);
    hf.emplace_back(entry.path, entry.hfCommandId);
  }
  state_.commands.SetDynamicItems(DynamicMenu::AlternateVhfPaths, std::move(vhf));
  state_.commands.SetDynamicItems(DynamicMenu::AlternateHfPaths, std::move(hf));
}

void OnAir::RegisterCommands(MenuCommandTable& table) {
  for (int id : kTransmitCommands) {
    table.Register(id, {[this](const CommandInvocation& c) { HandleTransmitCommand(context_, c.command); }, {}, {}});
  }
  for (int id : kTncCommands) {
    table.Register(id, {[this](const CommandInvocation& c) { HandleTncCommand(context_, c.command); }, {}, {}});
  }
  const auto runPath = [this](const CommandInvocation& c) {
    HandleAlternatePathCommand(context_, paths_, parts_.pathPrompt, c.command);
  };
  const auto vhfChecked = [this](int id) { return [this, id] { return paths_.vhfChecked == id; }; };
  const auto hfChecked = [this](int id) { return [this, id] { return paths_.hfChecked == id; }; };
  for (int id : {kCmdAltVhfNone, kCmdAltVhfDefault, kCmdAltVhfOther}) table.Register(id, {runPath, {}, vhfChecked(id)});
  for (int id : {kCmdAltHfNone, kCmdAltHfDefault, kCmdAltHfOther}) table.Register(id, {runPath, {}, hfChecked(id)});
  for (const AlternatePathEntry& entry : paths_.entries) {
    table.Register(entry.vhfCommandId, {runPath, {}, vhfChecked(entry.vhfCommandId)});
    table.Register(entry.hfCommandId, {runPath, {}, hfChecked(entry.hfCommandId)});
  }
}

void OnAir::MinuteStep(int minute) { korvane::MinuteStep(context_, minute); }

void OnAir::ConnectionWatch() { korvane::ConnectionWatch(context_); }

void OnAir::Initialise(PortRole port) { InitialiseTnc(context_, port); }

void OnAir::Closing(PortRole port) { ClosingSequence(context_, port); }

void OnAir::ExitKiss(PortRole port) { ExitKissMode(context_, port); }

void OnAir::SendExitFile(PortRole port) { korvane::SendExitFile(context_, port); }

bool OnAir::LeaveKissOnClose(PortRole port) const {
  if (port == PortRole::HfTnc) return settings_.leaveKissOnCloseHf == Switch::On;
  if (port == PortRole::VhfTnc) return settings_.leaveKissOnCloseVhf == Switch::On;
  return false;
}

void OnAir::AttachTerminal(PortRole port) { TerminalAttach(context_, port); }

}  // namespace korvane
