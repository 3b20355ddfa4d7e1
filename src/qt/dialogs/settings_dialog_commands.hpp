// The menu commands that open the settings dialogs: Settings 3001 to 3009
// ("General Display", "Station", "APRS", "Serial port", "TNC", "Position
// Report Rate", "Weather") and Display 8116, 8117 (the two display option
// dialogs).
#pragma once

#include <functional>

#include "app/menu/menu_command_table.hpp"
#include "app/settings/settings_dialog_model.hpp"

class QWidget;

namespace korvane {

class AlertBox;

// What the caller does after a dialog closed with OK (for example refresh
// the values reception reads from the settings).
using SettingsAcceptedHook = std::function<void(SettingsDialogKind)>;

// Registers the nine commands. Everything in `context`, `alerts` and
// `parent` is borrowed and must outlive the table's use of the commands.
void RegisterSettingsDialogCommands(MenuCommandTable& commands, SettingsContext context, AlertBox& alerts,
                                    QWidget* parent, SettingsAcceptedHook accepted = {});

}  // namespace korvane
