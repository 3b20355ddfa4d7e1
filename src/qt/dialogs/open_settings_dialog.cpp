#include "qt/dialogs/open_settings_dialog.hpp"

#include "qt/dialogs/settings_dialog.hpp"
#include "ui/alert_box.hpp"

namespace korvane {

DialogClosed OpenSettingsDialog(QWidget* parent, SettingsDialogKind kind, SettingsContext context, AlertBox& alerts) {
  context.alerts = &alerts;  // a failed save of the preferences is told in the same box
  SettingsDialog dialog(MakeSettingsDialogModel(kind, context), alerts, parent);
  const bool ok = dialog.exec() == QDialog::Accepted;
  if (const auto alert = dialog.model().AfterClose()) alerts.Show(alert->first, alert->second);
  return ok ? DialogClosed::WithOk : DialogClosed::WithCancel;
}

}  // namespace korvane
