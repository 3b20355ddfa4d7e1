// The error log: program errors kept in memory for the "Error Log" window.
//
// At most 500 entries; when full, the oldest 250 go. Each entry holds its
// severity, the local time, a message, the name of its source and a detail
// of at most 47 characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "ui/program_error.hpp"

namespace korvane {

inline constexpr std::size_t kErrorLogCapacity = 500;
inline constexpr std::size_t kErrorLogDropWhenFull = 250;
inline constexpr std::size_t kErrorMessageLength = 63;  // 64-byte field with its end
inline constexpr std::size_t kErrorSourceLength = 31;   // 32-byte field with its end
inline constexpr std::size_t kErrorDetailLength = 47;

struct ErrorLogEntry {
  std::int16_t severity = 0;
  DateTimeRecord time;
  std::string message;
  std::string source;
  std::string detail;
  bool operator==(const ErrorLogEntry&) const = default;
};

// "Status", "Error", "Fatal", anything else "Unknown".
std::string_view ErrorSeverityName(std::int16_t severity);

// Told after every entry: the shell opens the "Error Log" window when none
// is open, else updates its line count and marks it for redraw.
class ErrorLogObserver {
 public:
  virtual ~ErrorLogObserver() = default;
  virtual void ErrorLogChanged(std::size_t entryCount) = 0;
};

// The texts of one line of the "Error Log" window.
struct ErrorLogLineTexts {
  std::string dateTime;  // "%02d/%02d %02d:%02d:%02d": month, day, hour, minute, second
  std::string severity;
  std::string message;
  std::string source;
};

// ErrorSeverity and the ErrorLogSink the windows report to come from
// ui/program_error.hpp; this is the sink the program runs with.
class ErrorLog final : public ErrorLogSink {
 public:
  explicit ErrorLog(Clock& clock) : clock_(clock) {}

  void SetObserver(ErrorLogObserver* observer) { observer_ = observer; }

  void Add(std::int16_t severity, std::string_view message, std::string_view source,
           std::string_view detail);
  void Add(ErrorSeverity severity, std::string_view message, std::string_view source,
           std::string_view detail) {
    Add(static_cast<std::int16_t>(severity), message, source, detail);
  }
  void AddErrorEntry(ErrorSeverity severity, std::string_view message, std::string_view source,
                     std::string_view detail) override {
    Add(severity, message, source, detail);
  }

  std::size_t size() const { return entries_.size(); }
  const ErrorLogEntry& entry(std::size_t index) const { return entries_[index]; }

  ErrorLogLineTexts LineTexts(std::size_t index) const;
  // The copy text: date, message and source joined by tabs.
  std::string CopyText(std::size_t index) const;

 private:
  Clock& clock_;
  ErrorLogObserver* observer_ = nullptr;
  std::vector<ErrorLogEntry> entries_;
};

}  // namespace korvane
