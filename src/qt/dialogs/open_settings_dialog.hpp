// The one entry point that opens a settings dialog from the Settings and
// Display menus.
#pragma once

#include "app/settings/settings_dialog_model.hpp"

class QWidget;

namespace korvane {

class AlertBox;

enum class DialogClosed { WithOk, WithCancel };

// Opens the dialog of `kind` modally over a working copy of context.live.
// OK stores the dialog's fields into context.live and saves "Korvane.prf"
// into context.folder; the dialog's follow-ups go to context.effects, its
// rejections and failed saves to `alerts`. After
// the dialog closes (however it closed) its closing check may show an alert
// (the Station dialog's "outside of North America").
DialogClosed OpenSettingsDialog(QWidget* parent, SettingsDialogKind kind, SettingsContext context, AlertBox& alerts);

}  // namespace korvane
