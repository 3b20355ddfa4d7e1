/*
 * Opens terminal windows on ports and links them with the bytes those ports read.
 * RegisterTerminalCommand connects the port targets and the menu command; the command picks a
 * port, reuses or creates its window and attaches a TNC. Windows and the on-air side are looked up
 * at each use, so either may be absent between calls.
 */
#include "app/terminal/terminal_commands.hpp"

#include <memory>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/startup/application_shell.hpp"
#include "ui/terminal/terminal_window.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

std::vector<PortRole> TerminalPorts(const PortTable& table) {
  std::vector<PortRole> ports;
  for (const PortRole role : kTerminalPortOrder) {
    if (table.HasDevice(role)) ports.push_back(role);
  }
  return ports;
}

// ForEach is given no way to stop early here, so with two matches the last one visited would be
// returned. The kind is tested before the cast.
CTerminalWindow* FindTerminalWindow(const WindowRegistry& registry, PortRole role) {
  CTerminalWindow* found = nullptr;
  registry.ForEach([&found, role](CWindow& window) {
    auto* terminal = window.kind() == kKindTerminal ? dynamic_cast<CTerminalWindow*>(&window) : nullptr;
    if (terminal != nullptr && terminal->role() == role) found = terminal;
  });
  return found;
}

bool TerminalWindowActive(const WindowRegistry& registry, PortRole role) {
  const CWindow* active = registry.active();
  if (active == nullptr || active->kind() != kKindTerminal) return false;
  const auto* terminal = dynamic_cast<const CTerminalWindow*>(active);
  return terminal != nullptr && terminal->role() == role;
}

// The callbacks keep a reference to registry, not to a window: a block for a role without a
// terminal window is dropped, and registry must outlive targets.
void AttachTerminalWindows(ApplicationPortTargets& targets, WindowRegistry& registry) {
  targets.terminalBlock = [&registry](PortRole role, std::string_view bytes) {
    if (CTerminalWindow* terminal = FindTerminalWindow(registry, role)) terminal->TakeBytes(bytes);
  };
  targets.terminalActive = [&registry](PortRole role) { return TerminalWindowActive(registry, role); };
}

CTerminalWindow* OpenTerminalWindow(ApplicationState& state, ApplicationShell& shell,
                                    const TerminalCommandServices& services) {
  StationOnAir* onAir = shell.onAir();
  const std::vector<PortRole> ports = onAir != nullptr ? TerminalPorts(onAir->ports().table()) : std::vector<PortRole>{};
  if (ports.empty()) {
    state.windows.alerts.Show(kNoPortOpenText);
    return nullptr;
  }
  // A non-empty list also means onAir is not null, which the attach at the end relies on.
  PortRole role = ports.front();
  // A single port is taken without asking; with several, a missing chooser counts as a cancelled
  // one.
  if (ports.size() > 1) {
    role = services.choosePort ? services.choosePort(ports) : PortRole::None;
    if (role == PortRole::None) return nullptr;
  }
  // This return comes before the attach, so choosing a port whose window is open does not attach
  // the TNC again.
  if (CTerminalWindow* open = FindTerminalWindow(state.windows.registry, role)) {
    if (open->host() != nullptr) open->host()->BringToFront();
    return open;
  }
  TerminalServices window;
  window.write = [&shell](PortRole to, std::string_view bytes) {
    if (StationOnAir* air = shell.onAir()) (void)air->ports().table().WriteToPort(to, bytes);
  };
  window.copyText = services.copyText;
  auto* terminal = static_cast<CTerminalWindow*>(
      OpenWindow(std::make_unique<CTerminalWindow>(state.windows, role, std::move(window))));
  if (terminal == nullptr) return nullptr;
  // The attach goes straight to the port: the new window is already active.
  if (role == PortRole::HfTnc || role == PortRole::VhfTnc) onAir->onAir().AttachTerminal(role);
  return terminal;
}

void RegisterTerminalCommand(ApplicationState& state, ApplicationShell& shell, TerminalCommandServices services) {
  // The targets are connected only if the on-air side exists by now, so the shell has to make it
  // before this call.
  if (StationOnAir* onAir = shell.onAir()) AttachTerminalWindows(onAir->ports().targets(), state.windows.registry);
  auto shared = std::make_shared<TerminalCommandServices>(std::move(services));
  state.commands.Register(kCmdTerminalWindow, CommandHandler{[&state, &shell, shared](const CommandInvocation&) {
                                                               (void)OpenTerminalWindow(state, shell, *shared);
                                                             },
                                                             {},
                                                             {}});
}

}  // namespace korvane
