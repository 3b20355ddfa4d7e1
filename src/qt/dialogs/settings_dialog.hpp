// A settings dialog built from the items of its model: one widget per item,
// the item's id as the widget's object name. Every change the operator makes
// goes to the model at once and the other widgets show the model again, so
// the model's rules (limits, interlocks, computed codes) appear as they apply.
#pragma once

#include <QDialog>

#include <map>
#include <memory>
#include <string>

#include "app/settings/settings_dialog_model.hpp"

class QWidget;

namespace korvane {

class AlertBox;

class SettingsDialog final : public QDialog {
  Q_OBJECT

 public:
  SettingsDialog(std::unique_ptr<SettingsDialogModel> model, AlertBox& alerts, QWidget* parent = nullptr);
  ~SettingsDialog() override;

  SettingsDialogModel& model() { return *model_; }
  // Shows the model's values in every widget except `except`.
  void Refresh(const QWidget* except = nullptr);

  // OK: the model checks and stores; a rejection shows the alert and keeps the dialog open.
  void accept() override;

 private:
  void Build();
  QWidget* MakeWidget(const DialogItem& item);
  void Changed(const std::string& id, const std::string& value, QWidget* sender);
  void Pressed(const std::string& id);

  std::unique_ptr<SettingsDialogModel> model_;
  AlertBox& alerts_;
  std::map<std::string, QWidget*> widgets_;
  bool busy_ = false;  // blocks re-entrant command handling
};

}  // namespace korvane
