#include "ui/program_error.hpp"

namespace korvane {

std::string ProgramErrorText(std::string_view description, std::string_view source) {
  std::string text = "Program Error: ";
  text += description;
  text += " (";
  text += source;
  text += ")";
  return text;
}

void ReportProgramError(ErrorLogSink* sink, std::string_view description, std::string_view source) {
  if (sink == nullptr) return;
  sink->AddErrorEntry(ErrorSeverity::Error, ProgramErrorText(description, source), source, {});
}

void ReportFileError(ErrorLogSink* sink, FileError error, std::string_view source, std::string_view fileName) {
  if (sink == nullptr) return;
  sink->AddErrorEntry(ErrorSeverity::Error, FileErrorText(error), source, fileName);
}

}  // namespace korvane
