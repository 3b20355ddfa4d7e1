#include "qt/dialogs/settings_dialog_commands.hpp"

#include "qt/dialogs/open_settings_dialog.hpp"

namespace korvane {

void RegisterSettingsDialogCommands(MenuCommandTable& commands, SettingsContext context, AlertBox& alerts,
                                    QWidget* parent, SettingsAcceptedHook accepted) {
  for (SettingsDialogKind kind : kAllSettingsDialogKinds) {
    commands.Register(SettingsDialogCommand(kind),
                      CommandHandler{[kind, context, &alerts, parent, accepted](const CommandInvocation&) {
                                       if (OpenSettingsDialog(parent, kind, context, alerts) == DialogClosed::WithOk &&
                                           accepted) {
                                         accepted(kind);
                                       }
                                     },
                                     {},
                                     {}});
  }
}

}  // namespace korvane
