/*
 * Fills the command table with handlers that pass each Logging menu choice on to the one shared
 * LogSet.
 */
#include "app/logging/logging_commands.hpp"

namespace korvane {

void RegisterLoggingCommands(MenuCommandTable& table, LogSet& logs) {
  for (int k = 0; k < kMenuLogCount; ++k) {
    const LogKind kind = static_cast<LogKind>(k);
    // The lambdas copy kind but hold logs by reference, so the LogSet must outlive the registered
    // handlers.
    table.Register(kFirstLoggingCommand + k,
                   CommandHandler{[&logs, kind](const CommandInvocation&) { logs.Toggle(kind); },
                                  {},
                                  [&logs, kind] { return logs.IsOpen(kind); }});
  }
  table.Register(kStopAllLoggingCommand,
                 CommandHandler{[&logs](const CommandInvocation&) { logs.StopAll(); }, {}, {}});
}

}  // namespace korvane
