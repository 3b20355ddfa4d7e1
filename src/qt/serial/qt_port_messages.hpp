// What opening and closing ports tell the operator, in the Qt program: the
// alert box, message boxes titled "Korvane", and the error log.
#pragma once

#include "devices/port_messages.hpp"
#include "ui/alert_box.hpp"
#include "ui/program_error.hpp"

class QWidget;

namespace korvane {

class QtPortMessages final : public PortMessages {
 public:
  QtPortMessages(AlertBox& alerts, ErrorLogSink* errors, QWidget* parent)
      : alerts_(alerts), errors_(errors), parent_(parent) {}
  void Alert(std::string_view text) override { alerts_.Show(text); }
  void WarningBox(std::string_view text) override;
  void NoticeBox(std::string_view text) override;
  void ReportError(std::string_view message, std::string_view detail) override;

 private:
  AlertBox& alerts_;
  ErrorLogSink* errors_;
  QWidget* parent_;
};

}  // namespace korvane
