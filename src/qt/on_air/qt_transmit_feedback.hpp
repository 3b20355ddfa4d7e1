// What the transmit side shows in the Qt program: the wait cursor during
// the TNC sequences, the alert box, and the "Other..." input dialog of the
// alternate-path menus.
#pragma once

#include "tx/alternate_path_menus.hpp"
#include "tx/transmit_feedback.hpp"

class QWidget;

namespace korvane {

class AlertBox;

class QtTransmitFeedback final : public TransmitFeedback {
 public:
  explicit QtTransmitFeedback(AlertBox& alerts) : alerts_(alerts) {}
  void ShowWaitCursor() override;
  void RestoreCursor() override;
  void Alert(std::string_view text) override;

 private:
  AlertBox& alerts_;
};

class QtAlternatePathPrompt final : public AlternatePathPrompt {
 public:
  explicit QtAlternatePathPrompt(QWidget* parent) : parent_(parent) {}
  std::optional<std::string> AskText(std::string_view prompt, std::string_view defaultText) override;

 private:
  QWidget* parent_;
};

}  // namespace korvane
