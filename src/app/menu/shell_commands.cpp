/*
 * Connects menu numbers and function keys to the program's state, its windows and the frame. The
 * Register functions run at start and fill state.commands with small closures; later a menu choice
 * or key reaches them through MenuCommandTable::Dispatch, which asks the enabled query first and
 * then runs the action. The closures hold references to the state, frame, openers and reception
 * context, so those objects must outlive the table's use. Check marks are computed from current
 * state on each query and are not stored.
 */
#include "app/menu/shell_commands.hpp"

#include <filesystem>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/objects/own_objects_persistence.hpp"
#include "app/logging/logging_commands.hpp"
#include "app/replay/log_import.hpp"
#include "app/replay/replay_commands.hpp"
#include "app/replay/simulation.hpp"
#include "app/sound/sound_commands.hpp"
#include "app/ports/port_settings_adapter.hpp"
#include "app/settings/korvane_ini.hpp"
#include "app/settings/master_mode.hpp"
#include "app/settings/preferences_file.hpp"
#include "app/settings/window_configuration.hpp"
#include "app/startup/own_station_line.hpp"
#include "app/startup/system_type.hpp"
#include "core/station_table.hpp"
#include "platform/host_system.hpp"
#include "platform/memory_accounting.hpp"
#include "ui/lists/history_list.hpp"
#include "ui/lists/internal_state.hpp"
#include "ui/lists/station_info.hpp"
#include "ui/lists/station_list.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

using Run = std::function<void(const CommandInvocation&)>;
using Query = std::function<bool()>;

// Keeps the registrations short. An omitted enabled query means enabled whenever registered, and
// an omitted checked query means no check mark, so a toggle passes {} for the former to reach the
// latter.
CommandHandler Handler(Run run, Query enabled = {}, Query checked = {}) {
  return CommandHandler{std::move(run), std::move(enabled), std::move(checked)};
}

// A command on the active window: enabled while there is one.
void RegisterOnActive(ApplicationState& state, int command, void (*act)(CWindow&)) {
  // Here act is a plain function pointer, so the lambdas passed in cannot capture anything; they
  // work on the window they are given.
  state.commands.Register(command, Handler(
                                       [&state, act](const CommandInvocation&) {
                                         // The active window is looked up when the command runs,
                                         // so no pointer to a window closed since registration is
                                         // kept.
                                         if (CWindow* w = state.windows.registry.active()) act(*w);
                                       },
                                       [&state] { return state.windows.registry.active() != nullptr; }));
}

// The registry is updated before the host window is raised, so code that reacts to the raise
// already finds the new active window. A window without a host still becomes active.
void ActivateNextWindow(ApplicationState& state) {
  CWindow* next = state.windows.registry.NextWindow();
  if (next == nullptr) return;
  state.windows.registry.SetActive(next);
  if (next->host() != nullptr) next->host()->BringToFront();
}

}  // namespace

void RedrawMapWindows(ApplicationState& state) {
  // When this hook is set it takes over completely and the loop below is skipped; the loop is the
  // fallback that redraws the map windows one by one.
  if (state.redrawAllMaps) {
    state.redrawAllMaps();
    return;
  }
  state.windows.registry.ForEach([](CWindow& w) {
    if (w.kind() == kKindMap) w.Redraw();
  });
}

// The openers are captured by reference, not copied, so an openList that RegisterListCommands
// assigns later is still the one Save Window Config uses.
void RegisterShellCommands(ApplicationState& state, FrameOperations& frame,
                           const WindowConfigurationOpeners& openers) {
  MenuCommandTable& t = state.commands;
  t.Register(kCmdAbout, Handler([&frame](const CommandInvocation&) { frame.ShowAboutBox(); }));
  t.Register(kCmdExit, Handler([&state, &frame](const CommandInvocation&) {
               // Exit code and quit flag are set before Quit, so that anything Quit sets off can
               // already see them.
               state.shell.exitCode = 0;
               state.shell.quitRequested = true;
               frame.Quit();
             }));
  RegisterOnActive(state, kCmdSave, [](CWindow& w) { w.Save(); });
  RegisterOnActive(state, kCmdClose, [](CWindow& w) { w.Close(); });
  RegisterOnActive(state, kCmdCopy, [](CWindow& w) { w.Copy(); });
  RegisterOnActive(state, kCmdSelectAll, [](CWindow& w) { w.SelectAll(); });
  RegisterOnActive(state, kCmdFind, [](CWindow& w) { w.Find(); });
  RegisterOnActive(state, kCmdFindAgain, [](CWindow& w) { w.FindAgain(); });
  // Print: the list windows print themselves; other windows need the
  // printing driver common to all windows.
  t.Register(kCmdPrint, Handler(
                            [&state](const CommandInvocation&) {
                              if (CWindow* w = state.windows.registry.active()) w->Print();
                            },
                            [&state] {
                              // With no print driver, an active list window leaves Print enabled
                              // while an active map window disables it; with a driver, either one
                              // enables it.
                              const CWindow* w = state.windows.registry.active();
                              return w != nullptr &&
                                     (w->kind() == kKindList || static_cast<bool>(state.windows.printDriver));
                            }));
  t.Register(kCmdSaveWindowConfig, Handler([&state, &frame, &openers](const CommandInvocation&) {
               const std::string path = frame.AskSaveFileName(kSaveWindowConfigTitle, kWindowConfigFileName);
               // An empty path ends the command quietly: nothing is written and no alert appears.
               if (path.empty()) return;
               if (const FileError error = SaveWindowConfiguration(state, path, openers); error != file_error::kNone) {
                 state.windows.alerts.ShowFileError(error, path);
               }
             }));

  t.Register(kCmdAutoRefreshMaps, Handler(
                                      [&state](const CommandInvocation&) {
                                        state.shell.autoMapRefresh = !state.shell.autoMapRefresh;
                                        // The countdown is zeroed on switching on as well as off,
                                        // so no remainder from an earlier period carries over.
                                        state.tick.mapRefreshCountdown = 0;
                                      },
                                      {}, [&state] { return state.shell.autoMapRefresh; }));
  // The flag is flipped before the redraw, so the maps are drawn with the new setting at once.
  t.Register(kCmdCourseAndSpeed, Handler(
                                     [&state](const CommandInvocation&) {
                                       state.shell.courseAndSpeed = !state.shell.courseAndSpeed;
                                       RedrawMapWindows(state);
                                     },
                                     {}, [&state] { return state.shell.courseAndSpeed; }));

  // Enabled by the number of windows, not by an active one, so it can also make a window active
  // when none is.
  t.Register(kCmdNextWindow, Handler([&state](const CommandInvocation&) { ActivateNextWindow(state); },
                                     [&state] { return state.windows.registry.count() > 0; }));
  t.Register(kCmdNewMapSquare, Handler([&state](const CommandInvocation&) {
               // The factory may be empty; the command then does nothing, although the item stays
               // enabled because it has no enabled query.
               if (state.newMapWindow) OpenWindow(state.newMapWindow(state));
             }));
  t.Register(kCmdCascade, Handler([&frame](const CommandInvocation&) { frame.CascadeWindows(); }));
  t.Register(kCmdTile, Handler([&frame](const CommandInvocation&) { frame.TileWindows(); }));
  t.Register(kCmdArrangeIcons, Handler([&frame](const CommandInvocation&) { frame.ArrangeIcons(); }));
  t.Register(kCmdResetWindowLocations, Handler([&state, &frame](const CommandInvocation&) {
               state.windowLocations.Reset();
               frame.CascadeWindows();
             }));
}

namespace {

// Gathers the values afresh on each call, including a read of the ini file from disk, so it suits
// a window that is opened or refreshed now and then, not a tight loop.
InternalStateSnapshot TakeSnapshot(const ApplicationState& state) {
  const SettingsRecord& s = state.settings;
  InternalStateSnapshot snap;
  // This is the day this source file was compiled; an incremental build that leaves it alone keeps
  // the older date.
  snap.buildDate = __DATE__;
  snap.callSign = s.callSign;
  snap.systemType = kSystemTypeCode;
  snap.hostSystem = HostSystemText();
  // The serial ports: each role's device and speed (Korvane.ini and the settings).
  KorvaneIni ini;
  // The reader needs somewhere to put its complaints; they are dropped here because the snapshot
  // merely displays what could be read.
  std::vector<IniProblem> problems;
  (void)ReadKorvaneIni(state.programFolder.HostPath(std::string(kKorvaneIniName)), ini, problems);  // missing: no paths
  const auto serial = PortSettingsOf(s, ini);
  // The order of this array fixes the order of the rows in snap.ports, while the enum value picks
  // the entry in serial. The array must have at least as many entries as snap.ports, which sets
  // the loop's limit.
  const PortRole roles[] = {PortRole::VhfTnc, PortRole::HfTnc, PortRole::Gps, PortRole::WeatherStation,
                            PortRole::DirectionFinder};
  for (std::size_t k = 0; k < snap.ports.size(); ++k) {
    const PortSerialSettings& p = serial[static_cast<std::size_t>(roles[k])];
    snap.ports[k] = {p.comNumber, static_cast<int>(p.line.speed), EffectiveDevicePath(p)};
  }
  snap.tncConfiguration = s.tncConfiguration;
  snap.utcOffset = s.utcOffset;
  snap.ownLatitudeText = s.ownLatitudeText;
  snap.ownLongitudeText = s.ownLongitudeText;
  snap.stationSymbol = s.stationSymbol;
  snap.symbolTable = s.symbolTable;
  snap.positComment = s.positComment;
  snap.mapCount = static_cast<long>(state.maps.maps.size());
  // This is the capacity of the table, not the number of stations heard so far.
  snap.maxStations = static_cast<long>(state.reception.stations.capacity());
  snap.minFontSize = s.minFontSize;
  snap.weatherStationType = s.weatherStationType;
  snap.totalWindowsOpened = state.windows.registry.totalOpened();
  snap.maxWindowsOpen = static_cast<int>(state.windows.registry.maxOpen());
  snap.host32Bit = true;
  snap.freePhysicalBytes = static_cast<std::int64_t>(FreePhysicalMemory());
  snap.runningSeconds = AgeSeconds(state.clock.CurrentSeconds(), state.startSeconds);
  snap.packetBufferSize = static_cast<long>(state.reception.history.size());
  // Summed over the windows in the registry at this moment, so the failures of a window that has
  // left it no longer count.
  long failures = 0;
  state.windows.registry.ForEach([&failures](CWindow& w) { failures += w.drawFailures(); });
  snap.statusDrawFailures = failures;
  snap.memoryPtrsInUse = static_cast<long>(state.memory.counters().blocksInUse);
  snap.newPtrCalls = static_cast<long>(state.memory.counters().allocationCalls);
  snap.disposePtrCalls = static_cast<long>(state.memory.counters().releaseCalls);
  snap.filesOpen = state.files.openCount();
  // Passing an error code selects the overload that does not throw; a folder that is missing or
  // cannot be examined is reported as not present.
  std::error_code ignored;
  snap.labelsFolderPresent = std::filesystem::is_directory(state.programFolder.HostPath(":Labels"), ignored);
  snap.dataFolderPresent = std::filesystem::is_directory(state.programFolder.HostPath(":Data"), ignored);
  snap.airportLoaded = state.airports.has_value();
  snap.airportBytes = state.airports ? static_cast<long>(state.airports->memoryBytes()) : 0;
  return snap;
}

}  // namespace

// Besides registering commands this fills in openers.openList, so it has to run before a window
// configuration that contains lists is restored.
void RegisterListCommands(ApplicationState& state, WindowConfigurationOpeners& openers, ReceptionContext& reception) {
  // The station lists that a menu item opens, by the item each names.
  for (const StationListMember& member : StationListMembers()) {
    // A member with number 0 has no menu item. It is still reachable through openList below, which
    // searches by sub-kind.
    if (member.menuItem == 0) continue;
    const FourCharCode sub = member.subKind;
    state.commands.Register(member.menuItem, Handler([&state, sub](const CommandInvocation&) { OpenStationList(state.lists, sub); },
                                               {},
                                               [&state, sub] {
                                                 // The check mark tells whether such a window exists,
                                                 // so it disappears when the window closes without
                                                 // anyone resetting a flag.
                                                 return state.windows.registry.FindWindow(kKindList, sub) != nullptr;
                                               }));
  }
  state.commands.Register(kCmdHistoryList, Handler([&state](const CommandInvocation&) { OpenHistoryList(state.lists); },
                                                   {},
                                                   [&state] {
                                                     return state.windows.registry.FindWindow(kKindList, kSubHistoryList) !=
                                                            nullptr;
                                                   }));
  // The window gets this function rather than a finished snapshot. Copies of it are cheap, since
  // they hold just a reference to the state.
  auto snapshot = [&state] { return TakeSnapshot(state); };
  state.commands.Register(kCmdInternalState,
                          Handler([&state, snapshot](const CommandInvocation&) { OpenInternalStateWindow(state.lists, snapshot); },
                                  {},
                                  [&state] {
                                    return state.windows.registry.FindWindow(kKindList, kSubInternalState) != nullptr;
                                  }));
  // "Clear Stations": the station windows close, the table and the packet
  // history are emptied, the own station line makes the own station record 0
  // again, every list is rebuilt, every window marked for redraw and the maps
  // redrawn.
  state.commands.Register(kCmdClearStations, Handler([&state, &reception](const CommandInvocation&) {
                            // Windows that show a single station are closed before the table is
                            // emptied, so none is left showing a station that is gone.
                            CloseStationInfoWindows(state.lists);
                            state.windows.registry.CloseKind(kKindGraph, kSubStationWeatherChart);
                            // The operator's own objects are no heard stations: they go on.
                            const std::vector<OwnObjectValues> ownObjects = CurrentOwnObjects(state);
                            // The own objects had to be copied before this call, because clearing
                            // removes them with the rest; they are stored again right after it,
                            // once the own station has taken record 0.
                            ClearStations(reception, OwnStationLine(state.settings));
                            StoreOwnObjectsAgain(state, reception, ownObjects);
                            NoticeHistoryTrimmed(state.lists);
                            // The lists are told after the objects are back, so a rebuilt list
                            // includes them. This covers members without a menu item too.
                            for (const StationListMember& member : StationListMembers()) {
                              NoticeStationListRefresh(state.lists, member.subKind);
                            }
                            state.windows.registry.MarkAll();
                            RedrawMapWindows(state);
                          }));
  // Gives the window configuration the same open functions as the menu. A sub-kind that is neither
  // a station list, the history list nor the internal state yields null, so callers must allow for
  // that.
  openers.openList = [&state, snapshot](FourCharCode subKind) -> CWindow* {
    if (FindStationListMember(subKind) != nullptr) return OpenStationList(state.lists, subKind);
    if (subKind == kSubHistoryList) return OpenHistoryList(state.lists);
    if (subKind == kSubInternalState) return OpenInternalStateWindow(state.lists, snapshot);
    return nullptr;
  };
}

// One registration per mode number, with the loop's number copied into the query.
// CurrentMasterMode maps to a single number, so at most one of the items is checked: if it gives
// 12002, the queries for 12001, 12003 and 12004 answer false.
void RegisterMasterModeCommands(ApplicationState& state) {
  for (int command = kMasterModeFirstCommand; command <= kMasterModeLastCommand; ++command) {
    state.commands.Register(command, Handler(
                                         [&state](const CommandInvocation& c) {
                                           // A number that stands for no mode changes nothing and
                                           // causes no redraw.
                                           if (auto mode = MasterModeFromCommand(c.command)) {
                                             SetMasterMode(state.settings, *mode);
                                             RedrawMapWindows(state);
                                           }
                                         },
                                         {},
                                         [&state, command] {
                                           return MasterModeCommand(CurrentMasterMode(state.settings)) == command;
                                         }));
  }
}

void RegisterOwnerCommands(ApplicationState& state, FrameOperations& frame, Simulation& simulation,
                           ReplayTargets& targets, const WindowConfigurationOpeners& openers) {
  RegisterLoggingCommands(state.commands, state.logs);
  RegisterSoundCommands(state.commands, state.settings, [&state] {
    // Runs as the sound commands' save step. If writing fails the operator gets an alert, and the
    // changed setting stays in effect in memory.
    if (const FileError error = SavePreferences(state.settings, state.programFolder); error != file_error::kNone) {
      state.windows.alerts.ShowFileError(error, kPreferencesFileName);
    }
  });
  ReplayCommandHooks hooks;
  // One hook serves both file dialogs; the purpose decides just the title, and the chosen path
  // goes back to the replay code.
  hooks.chooseFile = [&frame](OpenDialogPurpose purpose) {
    return frame.AskOpenFileName(purpose == OpenDialogPurpose::Simulation ? "Simulate" : "Open");
  };
  hooks.openOther = [&state, &openers](OpenAction action, const std::string& path) {
    // Actions other than loading a window configuration are ignored by this hook.
    if (action == OpenAction::LoadWindowConfiguration) LoadWindowConfiguration(state, openers, path);
  };
  RegisterReplayCommands(state.commands, simulation, targets, state.beeper, std::move(hooks));
}

// F1, F2, F6 and F7 go through the command table, so they obey the item's enabled state and return
// false when nobody registered it. F3, F4 and F5 act directly on the active window and return
// false without one. Control matters for F4 alone; with the other keys it is ignored.
bool HandleFunctionKey(ApplicationState& state, int functionKey, bool controlDown) {
  CWindow* active = state.windows.registry.active();
  switch (functionKey) {
    case 1: return state.commands.Dispatch(kCmdHelpWindow);
    case 2: return state.commands.Dispatch(kCmdSendPositionNow);
    case 3:
      if (active == nullptr) return false;
      active->Find();
      return true;
    case 4:
      // Plain F4 is refused even with a window open, so one stray key press cannot close it.
      if (!controlDown || active == nullptr) return false;
      active->Close();
      return true;
    case 5:
      if (active == nullptr) return false;
      // Asks the host to repaint. A window without a host has nothing to repaint, yet the key
      // still counts as handled.
      if (active->host() != nullptr) active->host()->Invalidate();
      return true;
    case 6: return state.commands.Dispatch(kCmdNextWindow);
    case 7: return state.commands.Dispatch(kCmdNewMessage);
    default: return false;
  }
}

}  // namespace korvane
