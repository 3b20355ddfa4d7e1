// The application state: every table of the running program in one object.
//
// `main` creates one and passes it by reference; tests create a fresh one
// each. Later subsystems add their tables here (station table, packet
// history, message table, settings record, map catalogue, own weather, GPS
// state, ...), never as globals.
#pragma once

#include <memory>
#include <string>

#include "platform/clock.hpp"
#include "platform/file_table.hpp"
#include "platform/memory_accounting.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

struct ApplicationState {
  explicit ApplicationState(std::string programFolderHostPath, Clock& clockToUse);

  ProgramFolder programFolder;
  Clock& clock;
  FileTable files;
  MemoryAccounting memory;
};

}  // namespace korvane
