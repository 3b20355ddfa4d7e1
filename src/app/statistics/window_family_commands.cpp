/*
 * Registers the menu commands of the statistics, packet counters, icon and help windows and
 * extends the opener for saved list windows. The callbacks keep state by reference, so it must
 * outlive the command table and the openers that hold them.
 */
#include "app/statistics/window_family_commands.hpp"

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/startup/window_configuration_restore.hpp"
#include "app/statistics/packet_counters_window.hpp"
#include "app/statistics/statistics_window.hpp"
#include "ui/graph/icon_window.hpp"
#include "ui/text/help_window.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

// The returned check searches the registry each time it is called, so it follows windows being
// opened and closed; FindWindow is called without the request to bring the window forward.
std::function<bool()> IsOpen(ApplicationState& state, FourCharCode kind, FourCharCode subKind) {
  return [&state, kind, subKind] { return state.windows.registry.FindWindow(kind, subKind) != nullptr; };
}

}  // namespace

// With no active window the kind is 0 and the sub-kind kAnySubKind. The sub-kind is held in 64
// bits so that kAnySubKind can share the variable with the windows' own codes.
void OpenHelpForActiveWindow(ApplicationState& state) {
  const CWindow* active = state.windows.registry.active();
  const FourCharCode kind = active != nullptr ? active->kind() : 0;
  // A window without a sub-kind (a map) matches the entries for any sub-kind of its kind.
  const std::int64_t subKind =
      active == nullptr || active->subKind() == kNoSubKind ? kAnySubKind : std::int64_t{active->subKind()};
  OpenHelp(state.windows, state.help, state.programFolder, kind, subKind);
}

void RegisterWindowFamilyCommands(ApplicationState& state, WindowConfigurationOpeners& openers) {
  MenuCommandTable& t = state.commands;
  t.Register(kCmdAprsStatistics,
             CommandHandler{[&state](const CommandInvocation&) {
                              OpenStatisticsWindow(state.windows, state.statistics, state.reception, state.clock,
                                                   state.startSeconds, kCmdAprsStatistics);
                            },
                            {},
                            IsOpen(state, kKindGraph, kSubStatistics)});
  t.Register(kCmdPacketStatistics, CommandHandler{[&state](const CommandInvocation&) {
                                                    OpenPacketCountersWindow(state.lists, state.packetCounters,
                                                                             kCmdPacketStatistics);
                                                  },
                                                  {},
                                                  IsOpen(state, kKindList, kSubPacketCountList)});
  auto openIcons = [&state](const CommandInvocation&) {
    OpenIconWindow(state.windows, state.settings.minFontSize, kCmdIconWindow);
  };
  // Both icon commands share one handler, one window and one check; the window is opened under
  // kCmdIconWindow whichever was chosen.
  t.Register(kCmdIconWindow, CommandHandler{openIcons, {}, IsOpen(state, kKindGraph, kSubIcons)});
  t.Register(kCmdIconList, CommandHandler{openIcons, {}, IsOpen(state, kKindGraph, kSubIcons)});
  t.Register(kCmdHelpWindow, CommandHandler{[&state](const CommandInvocation&) { OpenHelpForActiveWindow(state); },
                                            {},
                                            {}});
  // A saved window configuration reopens the counters list too.
  openers.openList = [&state, previous = std::move(openers.openList)](FourCharCode subKind) -> CWindow* {
    if (subKind == kSubPacketCountList) {
      return OpenPacketCountersWindow(state.lists, state.packetCounters, kCmdPacketStatistics);
    }
    // Other sub-kinds go to the opener that was set before, which was moved into this callback;
    // with none set the result is null. Registering twice would chain the callbacks.
    return previous ? previous(subKind) : nullptr;
  };
}

}  // namespace korvane
