#include "app/ports/station_ports.hpp"

#include "app/application_state.hpp"
#include "app/direction_finding/direction_finding_station.hpp"
#include "app/menu/command_ids.hpp"
#include "app/ports/port_settings_adapter.hpp"
#include "app/ports/tnc_link_ini.hpp"
#include "app/settings/preferences_file.hpp"

namespace korvane {

namespace {

// The KISS links' notices take the first area of the status strip, black.
constexpr int kKissStatusArea = 0;
constexpr int kKissStatusColour = 0;

}  // namespace

StationPorts::StationPorts(ApplicationState& state, ReceptionContext& reception,
                           StationPortsServices services)
    : state_(state),
      gpsStation_(state),
      gpsPort_(table_, targets_),
      gpsReader_(GpsReaderParts{state.gps, gpsStation_, gpsStation_, gpsPort_, state.clock}),
      weatherStation_(state),
      readers_(gpsReader_),
      targets_(state.logs, reception, state.settings, readers_),
      linkNotices_(state.windows.registry),
      tncLinks_(services.opener, services.kissTcp, &linkNotices_),
      opener_(tncLinks_),
      table_(opener_, targets_, services.messages),
      effects_(state, *this),
      commands_(PortCommandsContext{table_, state.settings, services.prompts, services.tnc,
                                    services.messages, effects_, state.clock, services.announcements}) {
  ApplyPortSettings(table_, state_.settings, state_.korvaneIni.contents());
  ApplyTncLinks();
  opener_.SetGpsdSettings(GpsdSettingsOf(state_.korvaneIni.contents()));
  SetStartupRoleFlags(table_, state_.settings.weatherStationType);
  readers_.AttachWeatherReader(&weatherStation_);
  commands_.Register(state_.commands);
  // Direction-finding lines (the finder's port, "%" lines on the VHF TNC)
  // are read from the own position.
  readers_.SetDirectionFindingReader([&state](std::string_view line) { ReadOwnDirectionFinding(state, line); });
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
  ApplyTncLinks();
  opener_.SetGpsdSettings(GpsdSettingsOf(state_.korvaneIni.contents()));
}

void StationPorts::ApplyTncLinks() {
  const KorvaneIni& ini = state_.korvaneIni.contents();
  const KissLinkSettings hf = TncLinkOf(ini, PortRole::HfTnc);
  const KissLinkSettings vhf = TncLinkOf(ini, PortRole::VhfTnc);
  tncLinks_.SetLinks(hf, EffectiveDevicePath(table_.SerialSettings(PortRole::HfTnc)), vhf,
                     EffectiveDevicePath(table_.SerialSettings(PortRole::VhfTnc)));
}

bool StationPorts::IsKissPort(PortRole role) const {
  if (table_.HasDevice(role)) return tncLinks_.OpenedKind(std::string(table_.OpenedPath(role))) != TncLinkKind::Text;
  return IsKissLink(state_.korvaneIni.contents(), role);
}

void StationPorts::LinkNotices::ShowLinkStatus(std::string_view text) {
  status_.ShowActiveStatus(text, kKissStatusArea, kKissStatusColour);
}

void StationPorts::WeatherSettingsChanged() {
  SetWeatherPortFlags(table_, state_.settings.weatherStationType);
  weatherStation_.SettingsChanged();
}

TncGpsSettings StationPorts::GpsSwitchSettings() const {
  const SettingsRecord& s = state_.settings;
  return {s.hspVhf != 0, s.hspHf != 0, s.picoGpsVhf != 0, s.picoGpsHf != 0};
}

bool StationPorts::AnyHspEnabled() const { return korvane::AnyHspEnabled(GpsSwitchSettings()); }

bool StationPorts::AnyPicoEnabled() const { return korvane::AnyPicoEnabled(GpsSwitchSettings()); }

void StationPorts::SwitchHspToGps() { SwitchHspCables(table_, GpsSwitchSettings(), state_.gps.hsp, DtrLine::Off); }

void StationPorts::SwitchHspToTncs() { SwitchHspCables(table_, GpsSwitchSettings(), state_.gps.hsp, DtrLine::On); }

void StationPorts::SendPicoRequests() { SendPicoGpsRequests(table_, GpsSwitchSettings()); }

// What the program writes to a port is offered to the raw-line display
// with kind 0, as every transmitted line is.
void StationPorts::GpsPort::ShowWrittenLine(std::string_view text) { targets_.ShowRawLine(text, 0); }

void StationPorts::Effects::GpsPortOpened() { state_.gps.ResetCounts(); }

// The weather station's start command, then the weather display.
void StationPorts::Effects::WeatherPortOpened() {
  ports_.weatherStation_.PortOpened(ports_.table_);
  (void)state_.commands.Dispatch(kCmdWeatherDisplay);
}

void StationPorts::Effects::CallSignChanged() {
  const FileError error = SavePreferences(state_.settings, state_.programFolder);
  if (error != file_error::kNone) {
    state_.errors.Add(ErrorSeverity::Error, "Preferences could not be saved",
                      "StationPorts::CallSignChanged", FileErrorText(error));
  }
}

}  // namespace korvane
