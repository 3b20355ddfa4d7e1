// The Logging menu: one toggle per log with its check mark, and "Stop All
// Logging".
#pragma once

#include "app/logging/log_set.hpp"
#include "app/menu/menu_command_table.hpp"

namespace korvane {

// Registers 7100 to 7105 (checked while the log is open) and 7119.
void RegisterLoggingCommands(MenuCommandTable& table, LogSet& logs);

}  // namespace korvane
