// The File menu's replay commands: "Open..." (1002), "Simulate..." (1008)
// and "Simulate Live GPS..." (1009, which has no action).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/menu/menu_command_table.hpp"
#include "app/replay/log_import.hpp"
#include "app/replay/simulation.hpp"

namespace korvane {

inline constexpr int kSimulateLiveGpsCommand = 1009;

// What the open dialog offers: text files for a simulation; text files,
// binary files and window configurations for File/Open.
enum class OpenDialogPurpose { Simulation, Open };

struct ReplayCommandHooks {
  // The open dialog: the chosen host path, or empty when cancelled.
  std::function<std::string(OpenDialogPurpose)> chooseFile;
  // File/Open of a window configuration or a map file, which other parts
  // of the program load.
  std::function<void(OpenAction, const std::string& hostPath)> openOther;
};

void RegisterReplayCommands(MenuCommandTable& table, Simulation& simulation,
                            ReplayTargets& targets, Beeper& beeper, ReplayCommandHooks hooks);

}  // namespace korvane
