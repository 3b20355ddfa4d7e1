#include "app/replay/replay_commands.hpp"

namespace korvane {

void RegisterReplayCommands(MenuCommandTable& table, Simulation& simulation,
                            ReplayTargets& targets, Beeper& beeper, ReplayCommandHooks hooks) {
  auto shared = std::make_shared<ReplayCommandHooks>(std::move(hooks));
  table.Register(kSimulateCommand,
                 CommandHandler{[&simulation, shared](const CommandInvocation&) {
                                  if (!shared->chooseFile) return;
                                  const std::string path = shared->chooseFile(OpenDialogPurpose::Simulation);
                                  if (!path.empty()) simulation.StartFromFile(path);
                                },
                                {},
                                {}});
  table.Register(kOpenCommand,
                 CommandHandler{[&targets, &beeper, shared](const CommandInvocation&) {
                                  if (!shared->chooseFile) return;
                                  const std::string path = shared->chooseFile(OpenDialogPurpose::Open);
                                  if (path.empty()) return;
                                  const OpenAction action =
                                      OpenFileForImport(path, OpenFileKind::Unknown, targets, beeper);
                                  if ((action == OpenAction::LoadWindowConfiguration ||
                                       action == OpenAction::OpenMapFile) &&
                                      shared->openOther) {
                                    shared->openOther(action, path);
                                  }
                                },
                                {},
                                {}});
  // "Simulate Live GPS..." is offered but does nothing.
  table.Register(kSimulateLiveGpsCommand, CommandHandler{[](const CommandInvocation&) {}, {}, {}});
}

}  // namespace korvane
