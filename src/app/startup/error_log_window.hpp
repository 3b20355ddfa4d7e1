// The "Error Log" window: a list window ('LIST'/'LOGW') over the error log,
// one line per entry with its date and time, severity, message and source.
// The shell's observer opens it at the first entry and refreshes it at
// every later one.
#pragma once

#include <cstddef>

#include "app/logging/error_log.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/list_window.hpp"

namespace korvane {

class ErrorLogView final : public ListView {
 public:
  ErrorLogView(ListEffects& effects, ListServices& services, const ErrorLog& log);

  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  // The copy text: date, message and source joined by tabs.
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;
  // Takes the log's current entry count.
  void Refresh();

 private:
  const ErrorLog& log_;
};

// Brings the window to the front or creates it.
CWindow* OpenErrorLogWindow(ListServices& services, const ErrorLog& log);

// Opens the window when none is open, otherwise updates its line count and
// marks it for redraw.
class ErrorLogWindowObserver final : public ErrorLogObserver {
 public:
  ErrorLogWindowObserver(ListServices& services, const ErrorLog& log) : services_(services), log_(log) {}
  void ErrorLogChanged(std::size_t entryCount) override;

 private:
  ListServices& services_;
  const ErrorLog& log_;
  bool opening_ = false;
};

}  // namespace korvane
