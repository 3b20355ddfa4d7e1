// The settings prompts in Qt: the alert box and an input dialog.
#pragma once

#include "app/settings/tnc_open_prompts.hpp"

class QWidget;

namespace korvane {

class AlertBox;

class QtSettingsPrompts final : public SettingsPrompts {
 public:
  QtSettingsPrompts(QWidget* parent, AlertBox& alerts) : parent_(parent), alerts_(alerts) {}
  void Alert(std::string_view text) override;
  std::optional<std::string> AskText(std::string_view prompt) override;

 private:
  QWidget* parent_;
  AlertBox& alerts_;
};

}  // namespace korvane
