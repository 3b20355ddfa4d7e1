#include "app/ports/port_commands.hpp"

#include "app/menu/command_ids.hpp"

namespace korvane {

namespace {

// The KISS exit's wait after it went to one or both TNCs, in pause units.
constexpr int kAfterKissExitPause = 10;

bool IsDualPort(const SettingsRecord& settings) {
  return settings.tncConfiguration == static_cast<std::int32_t>(TncConfiguration::DualPort);
}

}  // namespace

bool PortCommands::Run(int command) {
  switch (command) {
    case kCmdOpenHfTnc:
      OpenOrCloseTnc(PortRole::HfTnc);
      return true;
    case kCmdOpenVhfTnc:
      OpenOrCloseTnc(PortRole::VhfTnc);
      return true;
    case kCmdOpenWeatherPort:
      OpenOrCloseDevice(PortRole::WeatherStation);
      return true;
    case kCmdOpenGpsPort:
      OpenOrCloseDevice(PortRole::Gps);
      return true;
    case kCmdOpenRdfPort:
      OpenOrCloseDevice(PortRole::DirectionFinder);
      return true;
    case kCmdCloseTnc:
      if (c_.ports.IsOpen(PortRole::HfTnc)) (void)c_.ports.Close(PortRole::HfTnc);
      if (c_.ports.IsOpen(PortRole::VhfTnc)) (void)c_.ports.Close(PortRole::VhfTnc);
      return true;
    case kCmdCloseAllPorts:
      CloseAllPorts();
      return true;
    default:
      return false;
  }
}

void PortCommands::OpenOrCloseTnc(PortRole role) {
  if (c_.ports.IsOpen(role)) {
    c_.tnc.Closing(role);
    (void)c_.ports.Close(role);
    return;
  }
  const TncOpenCheck check = CheckSettingsBeforeTncOpen(c_.settings, c_.prompts);
  if (check.callSignChanged) c_.effects.CallSignChanged();
  if (check.open == TncOpen::Refused) return;
  if (c_.ports.Open(role) != PortOpenResult::Opened) return;
  if (role == PortRole::HfTnc && IsDualPort(c_.settings))
    c_.ports.SetOpenFlag(PortRole::VhfTnc, OpenFlag::Set);
  c_.tnc.Initialise(role);
}

void PortCommands::OpenOrCloseDevice(PortRole role) {
  if (c_.ports.IsOpen(role)) {
    (void)c_.ports.Close(role);
    return;
  }
  if (c_.ports.Open(role) != PortOpenResult::Opened) return;
  if (role == PortRole::WeatherStation) c_.effects.WeatherPortOpened();
  if (role == PortRole::Gps) c_.effects.GpsPortOpened();
}

void PortCommands::Announce(std::string_view text) {
  if (c_.announcements == CloseAnnouncements::On) c_.messages.NoticeBox(text);
}

void PortCommands::CloseAllPorts() {
  bool kissExitSent = false;
  for (const PortRole role : {PortRole::VhfTnc, PortRole::HfTnc}) {
    if (c_.ports.IsOpen(role) && c_.tnc.LeaveKissOnClose(role)) {
      c_.tnc.ExitKiss(role);
      kissExitSent = true;
    }
  }
  if (kissExitSent) c_.clock.Delay(kAfterKissExitPause);

  struct Closing {
    PortRole role;
    std::string_view announcement;
    bool tnc;
  };
  static constexpr Closing kOrder[] = {
      {PortRole::HfTnc, "Closing HF TNC port", true},
      {PortRole::VhfTnc, "Closing VHF TNC port", true},
      {PortRole::WeatherStation, "Closing WX port", false},
      {PortRole::Gps, "Closing GPS port", false},
      {PortRole::DirectionFinder, "Closing RDF port", false},
  };
  for (const Closing& closing : kOrder) {
    if (!c_.ports.IsOpen(closing.role)) continue;
    Announce(closing.announcement);
    if (closing.tnc) c_.tnc.Closing(closing.role);
    (void)c_.ports.Close(closing.role);
  }
}

void PortCommands::ShutDown() {
  if (c_.ports.IsOpen(PortRole::HfTnc)) c_.tnc.SendExitFile(PortRole::HfTnc);
  if (c_.ports.IsOpen(PortRole::VhfTnc) && !IsDualPort(c_.settings))
    c_.tnc.SendExitFile(PortRole::VhfTnc);
  c_.ports.CloseAll();
}

PortMenuChecks PortCommands::MenuChecks() const {
  return {c_.ports.IsOpen(PortRole::HfTnc), c_.ports.IsOpen(PortRole::VhfTnc),
          c_.ports.IsOpen(PortRole::WeatherStation), c_.ports.IsOpen(PortRole::Gps),
          c_.ports.IsOpen(PortRole::DirectionFinder)};
}

std::optional<bool> PortCommands::CheckMark(int command) const {
  const PortMenuChecks checks = MenuChecks();
  switch (command) {
    case kCmdOpenHfTnc:
      return checks.hfTnc;
    case kCmdOpenVhfTnc:
      return checks.vhfTnc;
    case kCmdOpenWeatherPort:
      return checks.weather;
    case kCmdOpenGpsPort:
      return checks.gps;
    case kCmdOpenRdfPort:
      return checks.directionFinder;
    default:
      return std::nullopt;
  }
}

void PortCommands::Register(MenuCommandTable& table) {
  for (int command = kCmdOpenHfTnc; command <= kCmdCloseAllPorts; ++command) {
    CommandHandler handler;
    handler.run = [this](const CommandInvocation& invocation) { (void)Run(invocation.command); };
    if (CheckMark(command).has_value()) {
      handler.checked = [this, command] { return CheckMark(command).value_or(false); };
    }
    table.Register(command, std::move(handler));
  }
}

void RunPortAutoOpen(MenuCommandTable& table, const SettingsRecord& settings,
                     const TransmitPorts& ports) {
  struct AutoOpen {
    std::int16_t SettingsRecord::*flag;
    PortRole role;
    int command;
  };
  static constexpr AutoOpen kOrder[] = {
      {&SettingsRecord::autoOpenHf, PortRole::HfTnc, kCmdOpenHfTnc},
      {&SettingsRecord::autoOpenVhf, PortRole::VhfTnc, kCmdOpenVhfTnc},
      {&SettingsRecord::autoOpenGps, PortRole::Gps, kCmdOpenGpsPort},
      {&SettingsRecord::autoOpenWeather, PortRole::WeatherStation, kCmdOpenWeatherPort},
      {&SettingsRecord::autoOpenRdf, PortRole::DirectionFinder, kCmdOpenRdfPort},
  };
  for (const AutoOpen& open : kOrder) {
    if (settings.*open.flag == 0 || ports.IsOpen(open.role)) continue;
    (void)table.Dispatch(open.command);
    if (open.role == PortRole::WeatherStation) (void)table.Dispatch(kCmdWeatherDisplay);
  }
}

}  // namespace korvane
