#include "app/ports/port_targets_adapter.hpp"

#include "core/line_intake.hpp"

namespace korvane {

HandOffSettings ApplicationPortTargets::Settings() const {
  return {settings_.gpsOnHf != 0, settings_.gpsOnVhf != 0, settings_.weatherStationType};
}

void ApplicationPortTargets::TakeTncLine(std::string_view line, char portCode) {
  ProcessMonitoredLine(reception_, line, FromPort::TncPort, portCode);
  if (heardOnRadio) heardOnRadio(line, portCode);
}

void ApplicationPortTargets::ShowRawLine(std::string_view line, int kind) {
  if (rawLineDisplay) rawLineDisplay(line, kind);
}

void ApplicationPortTargets::TerminalBlock(PortRole role, std::string_view bytes) {
  if (terminalBlock) terminalBlock(role, bytes);
}

bool ApplicationPortTargets::TerminalActive(PortRole role) const {
  return terminalActive && terminalActive(role);
}

}  // namespace korvane
