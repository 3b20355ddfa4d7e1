#include "qt/dialogs/qt_settings_prompts.hpp"

#include <QInputDialog>

#include "qt/dialogs/settings_dialog.hpp"
#include "ui/alert_box.hpp"

namespace korvane {

void QtSettingsPrompts::Alert(std::string_view text) { alerts_.Show(text); }

std::optional<std::string> QtSettingsPrompts::AskText(std::string_view prompt) {
  bool ok = false;
  const QString answer = QInputDialog::getText(parent_, "Korvane", SettingsText(std::string(prompt)),
                                               QLineEdit::Normal, QString(), &ok);
  if (!ok) return std::nullopt;
  return SettingsBytes(answer);
}

}  // namespace korvane
