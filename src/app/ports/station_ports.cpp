#include "app/ports/station_ports.hpp"

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/ports/port_settings_adapter.hpp"
#include "app/settings/preferences_file.hpp"

namespace korvane {

StationPorts::StationPorts(ApplicationState& state, ReceptionContext& reception,
                           StationPortsParts parts)
    : state_(state),
      targets_(state.logs, reception, state.settings, readers_),
      table_(parts.opener, targets_, parts.messages),
      effects_(state),
      commands_(PortCommandsContext{table_, state.settings, parts.prompts, parts.tnc,
                                    parts.messages, effects_, state.clock, parts.announcements}) {
  ApplyPortSettings(table_, state_.settings, state_.korvaneIni.contents());
  SetStartupRoleFlags(table_, state_.settings.weatherStationType);
  commands_.Register(state_.commands);
}

StationPorts::~StationPorts() {
  for (int command = kCmdOpenHfTnc; command <= kCmdCloseAllPorts; ++command)
    state_.commands.Unregister(command);
}

void StationPorts::SerialSettingsChanged() {
  // A read error is in the error log; the table then keeps the COM numbers'
  // devices for the roles without a path.
  (void)state_.korvaneIni.Load();
  ApplyPortSettings(table_, state_.settings, state_.korvaneIni.contents());
}

void StationPorts::WeatherSettingsChanged() {
  SetWeatherPortFlags(table_, state_.settings.weatherStationType);
}

void StationPorts::Effects::CallSignChanged() {
  const FileError error = SavePreferences(state_.settings, state_.programFolder);
  if (error != file_error::kNone) {
    state_.errors.Add(ErrorSeverity::Error, "Preferences could not be saved",
                      "StationPorts::CallSignChanged", FileErrorText(error));
  }
}

}  // namespace korvane
