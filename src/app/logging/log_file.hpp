// The file side of the logs: a log is one file opened for appending.
//
// Logs write through these two interfaces so that tests can check the exact
// bytes on a fake, and the program writes them into its "Logs" folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/file_error.hpp"
#include "platform/file_table.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

// One open log file. Writes go to its end; a write error loses the bytes.
class LogFile {
 public:
  virtual ~LogFile() = default;
  virtual FileError Append(std::string_view bytes) = 0;
};

// Opens log files by their program path (":Logs:APRS19990402.log").
class LogFileOpener {
 public:
  virtual ~LogFileOpener() = default;
  // Creates the file when missing and opens it with the write position at
  // its end; nullptr when it cannot be created or opened.
  virtual std::unique_ptr<LogFile> OpenForAppend(std::string_view programPath) = 0;
};

// The program's logs in the program folder, through the file table.
class ProgramFolderLogFiles final : public LogFileOpener {
 public:
  ProgramFolderLogFiles(const ProgramFolder& folder, FileTable& files)
      : folder_(folder), files_(files) {}
  std::unique_ptr<LogFile> OpenForAppend(std::string_view programPath) override;

 private:
  const ProgramFolder& folder_;
  FileTable& files_;
};

}  // namespace korvane
