#include "app/logging/error_log.hpp"

#include <cstdio>

namespace korvane {

std::string_view ErrorSeverityName(std::int16_t severity) {
  switch (severity) {
    case 0: return "Status";
    case 1: return "Error";
    case 2: return "Fatal";
    default: return "Unknown";
  }
}

void ErrorLog::Add(std::int16_t severity, std::string_view message, std::string_view source,
                   std::string_view detail) {
  if (entries_.size() >= kErrorLogCapacity) {
    entries_.erase(entries_.begin(),
                   entries_.begin() + static_cast<std::ptrdiff_t>(kErrorLogDropWhenFull));
  }
  ErrorLogEntry entry;
  entry.severity = severity;
  entry.time = clock_.CurrentTime();
  entry.message = std::string(message.substr(0, kErrorMessageLength));
  entry.source = std::string(source.substr(0, kErrorSourceLength));
  entry.detail = std::string(detail.substr(0, kErrorDetailLength));
  entries_.push_back(std::move(entry));
  if (observer_ != nullptr) observer_->ErrorLogChanged(entries_.size());
}

ErrorLogLineTexts ErrorLog::LineTexts(std::size_t index) const {
  ErrorLogLineTexts texts;
  if (index >= entries_.size()) return texts;
  const ErrorLogEntry& e = entries_[index];
  char date[40];
  std::snprintf(date, sizeof date, "%02d/%02d %02d:%02d:%02d", e.time.month, e.time.day,
                e.time.hour, e.time.minute, e.time.second);
  texts.dateTime = date;
  texts.severity = std::string(ErrorSeverityName(e.severity));
  texts.message = e.message;
  texts.source = e.source;
  return texts;
}

std::string ErrorLog::CopyText(std::size_t index) const {
  const ErrorLogLineTexts texts = LineTexts(index);
  return texts.dateTime + '\t' + texts.message + '\t' + texts.source;
}

}  // namespace korvane
