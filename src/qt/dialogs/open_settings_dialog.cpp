#include "qt/dialogs/open_settings_dialog.hpp"

#include "app/settings/serial_port_dialog.hpp"
#include "qt/dialogs/settings_dialog.hpp"
#include "qt/serial/serial_device_list.hpp"
#include "ui/alert_box.hpp"

namespace korvane {

namespace {

// The Serial Port Settings dialog offers the host's serial devices.
std::unique_ptr<SettingsDialogModel> MakeModel(SettingsDialogKind kind, SettingsContext context) {
  if (kind == SettingsDialogKind::SerialPort) {
    return MakeSerialPortDialog(context, ListSerialDevicePaths());
  }
  return MakeSettingsDialogModel(kind, context);
}

}  // namespace

DialogClosed OpenSettingsDialog(QWidget* parent, SettingsDialogKind kind, SettingsContext context, AlertBox& alerts) {
  context.alerts = &alerts;  // a failed save of the preferences is told in the same box
  SettingsDialog dialog(MakeModel(kind, context), alerts, parent);
  const bool ok = dialog.exec() == QDialog::Accepted;
  if (const auto alert = dialog.model().AfterClose()) alerts.Show(alert->first, alert->second);
  return ok ? DialogClosed::WithOk : DialogClosed::WithCancel;
}

}  // namespace korvane
