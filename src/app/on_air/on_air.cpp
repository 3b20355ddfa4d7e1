#include "app/on_air/on_air.hpp"

#include <cctype>

#include "app/application_state.hpp"
#include "app/ports/tnc_link_ini.hpp"
#include "app/menu/command_ids.hpp"
#include "app/transmit/transmit_settings_from_record.hpp"
#include "tx/status_line.hpp"
#include "tx/kiss_tnc_sequences.hpp"
#include "tx/tnc_commands.hpp"
#include "tx/tnc_sequences.hpp"
#include "tx/transmit_commands.hpp"
#include "tx/transmit_schedule.hpp"

namespace korvane {

namespace {

// The manual send commands of the Settings and TNC Commands menus (the
// quiet weather send has no menu item but is a command all the same).
constexpr int kTransmitCommands[] = {kCmdSendPositionNow, kCmdSendQuery,      kCmdSendWeather,   kCmdSendWxQueryNow,
                                     kCmdSendPosition,    kCmdSendObjects,    kCmdSendGridSquare, kCmdSendWeatherQuietly,
                                     kCmdSendRdfReport,   kCmdSendAprsQuery,  kCmdSendWxQuery};

constexpr int kTncCommands[] = {kCmdHfReinitialise,      kCmdVhfReinitialise,       kCmdHfExitKiss,
                                kCmdVhfExitKiss,         kCmdHfExitAeaHost,         kCmdVhfExitAeaHost,
                                kCmdHfExitKantronicsHost, kCmdVhfExitKantronicsHost};

// Korvane.ini's TNC section: "LeaveKissOnCloseHF = 1" makes "Close All
// ports" take that TNC out of KISS mode first.
constexpr std::string_view kTncSection = "TNC";
constexpr std::string_view kLeaveKissOnCloseHfKey = "LeaveKissOnCloseHF";
constexpr std::string_view kLeaveKissOnCloseVhfKey = "LeaveKissOnCloseVHF";

Switch IniSwitch(const KorvaneIni& ini, std::string_view key) {
  const std::optional<std::string> value = ini.Value(kTncSection, key);
  if (!value) return Switch::Off;
  std::string lower;
  for (char c : *value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return (lower == "1" || lower == "yes" || lower == "on" || lower == "true") ? Switch::On : Switch::Off;
}

}  // namespace

OnAir::OnAir(ApplicationState& state, OnAirServices services)
    : state_(state),
      services_(services),
      settings_(TransmitSettingsFromRecord(state.settings, Switch::Off)),
      sources_(state, services.ports, settings_, readings_, statusLine_),
      messagePasses_(context_),
      context_{settings_, transmit_, state.reception, services.receptionEffects, services.ports, sources_,
               messagePasses_, services.feedback, state.clock},
      outgoing_(context_, &state.ownObjects) {}

void OnAir::StartUp() {
  transmit_.tncFiles = LocateTncFiles(state_.programFolder);
  // A missing "AltPath.txt" is the usual case: the menus then hold only
  // their fixed items.
  (void)LoadAlternatePaths(state_.programFolder, paths_);
  FillAlternatePathMenus();
  BuildStatusLine();
}

void OnAir::SettingsChanged() {
  // The weather-service messaging switch is the one "SkyWarn.txt" set for reception.
  settings_ = TransmitSettingsFromRecord(state_.settings, state_.reception.settings.messaging.weatherServiceMessaging);
  // The settings record has no room for the two leave-KISS-on-close
  // switches: they live in Korvane.ini.
  settings_.leaveKissOnCloseHf = IniSwitch(state_.korvaneIni.contents(), kLeaveKissOnCloseHfKey);
  settings_.leaveKissOnCloseVhf = IniSwitch(state_.korvaneIni.contents(), kLeaveKissOnCloseVhfKey);
}

// Every dialog's OK changes the settings record; the transmit settings are
// read from it again whenever the transmit side is called, so no change is
// missed. The GPS values are taken afresh the same way.
TransmitContext& OnAir::Fresh() {
  SettingsChanged();
  readings_.gps = GpsReportValuesOf(state_.gps);
  readings_.directionFinding = {state_.directionFinding.lastBearing, state_.directionFinding.lastQuality};
  return context_;
}

void OnAir::StationSettingsSaved() {
  SettingsChanged();
  BuildStatusLine();
  ResendAfterStationSettings(Fresh());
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
    table.Register(id, {[this](const CommandInvocation& c) { HandleTransmitCommand(Fresh(), c.command); }, {}, {}});
  }
  for (int id : kTncCommands) {
    table.Register(id, {[this](const CommandInvocation& c) { HandleTncCommand(Fresh(), c.command); }, {}, {}});
  }
  const auto runPath = [this](const CommandInvocation& c) {
    HandleAlternatePathCommand(Fresh(), paths_, services_.pathPrompt, c.command);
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

void OnAir::MinuteStep(int minute) { korvane::MinuteStep(Fresh(), minute); }

void OnAir::ConnectionWatch() { korvane::ConnectionWatch(Fresh()); }

bool OnAir::KissPort(PortRole port) const {
  return services_.kissPort ? services_.kissPort(port) : IsKissLink(state_.korvaneIni.contents(), port);
}

void OnAir::Initialise(PortRole port) {
  if (KissPort(port)) {
    InitialiseKissTnc(Fresh(), port);
  } else {
    InitialiseTnc(Fresh(), port);
  }
}

// A KISS TNC keeps no beacon and takes no exit file.
void OnAir::Closing(PortRole port) {
  if (!KissPort(port)) ClosingSequence(Fresh(), port);
}

void OnAir::ExitKiss(PortRole port) { ExitKissMode(Fresh(), port); }

void OnAir::SendExitFile(PortRole port) {
  if (!KissPort(port)) korvane::SendExitFile(Fresh(), port);
}

bool OnAir::LeaveKissOnClose(PortRole port) const {
  if (port == PortRole::HfTnc) return settings_.leaveKissOnCloseHf == Switch::On;
  if (port == PortRole::VhfTnc) return settings_.leaveKissOnCloseVhf == Switch::On;
  return false;
}

// The terminal attach's control-C would leave a KISS link in command mode.
void OnAir::AttachTerminal(PortRole port) {
  if (!KissPort(port)) TerminalAttach(Fresh(), port);
}

void OnAir::SendStoredObject(std::string_view line, ObjectRatesCheck check) {
  // First to "H", then to "V". The APRS-IS feed, once the program has one,
  // is the third destination of this step.
  SendSavedObject(Fresh(), line);
  if (check == ObjectRatesCheck::Warn) (void)WarnAboutObjectRates(context_);
}

}  // namespace korvane
