// Program errors: internal inconsistencies go to the error log as
// "Program Error: <description> (<class>::<operation>)".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_error.hpp"

namespace korvane {

enum class ErrorSeverity : std::int16_t { Status = 0, Error = 1, Fatal = 2 };

// Where error log entries go (the in-memory error log and its window).
class ErrorLogSink {
 public:
  virtual ~ErrorLogSink() = default;
  virtual void AddErrorEntry(ErrorSeverity severity, std::string_view message,
                             std::string_view source, std::string_view detail) = 0;
};

// "Program Error: localPt == nil (CWindow::DoMouseMoved)".
std::string ProgramErrorText(std::string_view description, std::string_view source);

// Adds an Error entry whose message is ProgramErrorText and whose source is `source`.
void ReportProgramError(ErrorLogSink* sink, std::string_view description, std::string_view source);

// A file operation that failed where nobody is asked (the hourly history
// saves): an Error entry with the file error's text as its message, the
// operation as its source and the file's program path as its detail.
void ReportFileError(ErrorLogSink* sink, FileError error, std::string_view source, std::string_view fileName);

}  // namespace korvane
