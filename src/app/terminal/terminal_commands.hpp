// "Terminal Window" (8307): a terminal window on a port, the port chosen
// in the "TermPortSelection" dialog when several are open. On a TNC port
// the window runs the terminal attach (control-C, then "ECHO ON"). The
// port targets hand the window every block the port reads and ask it
// whether it is active, which holds back the program's own writes.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/port_code.hpp"

namespace korvane {

struct ApplicationState;
class ApplicationShell;
class ApplicationPortTargets;
class CTerminalWindow;
class PortTable;
class WindowRegistry;

inline constexpr std::string_view kTermPortSelectionTitle = "TermPortSelection";
inline constexpr std::string_view kNoPortOpenText = "Please open a port first";

// The ports a terminal can open on, in the dialog's order: "VHF TNC",
// "HF TNC", "GPS", "Weather Input", "RDF Input".
inline constexpr PortRole kTerminalPortOrder[] = {PortRole::VhfTnc, PortRole::HfTnc, PortRole::Gps,
                                                  PortRole::WeatherStation, PortRole::DirectionFinder};

// Asks for one of the open ports; PortRole::None when cancelled.
using TerminalPortChooser = std::function<PortRole(const std::vector<PortRole>& openPorts)>;

struct TerminalCommandServices {
  TerminalPortChooser choosePort;
  std::function<void(std::string_view text)> copyText;
};

// The ports with an open device, in the dialog's order.
std::vector<PortRole> TerminalPorts(const PortTable& table);

// The terminal window of the role, or null.
CTerminalWindow* FindTerminalWindow(const WindowRegistry& registry, PortRole role);

// Whether the active window is the terminal window of the role.
bool TerminalWindowActive(const WindowRegistry& registry, PortRole role);

// Connects the port targets to the terminal windows of the registry.
void AttachTerminalWindows(ApplicationPortTargets& targets, WindowRegistry& registry);

// The command: the port (asked when several are open), the window (the
// one already open on that port is brought to the front), the attach.
CTerminalWindow* OpenTerminalWindow(ApplicationState& state, ApplicationShell& shell,
                                    const TerminalCommandServices& services);

void RegisterTerminalCommand(ApplicationState& state, ApplicationShell& shell, TerminalCommandServices services);

}  // namespace korvane
