#include "qt/dialogs/qt_settings_prompts.hpp"

#include <QInputDialog>

#include "qt/qt_text.hpp"
#include "ui/alert_box.hpp"

namespace korvane {

void QtSettingsPrompts::Alert(std::string_view text) { alerts_.Show(text); }

std::optional<std::string> QtSettingsPrompts::AskText(std::string_view prompt) {
  bool ok = false;
  const QString answer = QInputDialog::getText(parent_, "Korvane", TextFromBytes(prompt),
                                               QLineEdit::Normal, QString(), &ok);
  if (!ok) return std::nullopt;
  return BytesFromText(answer);
}

}  // namespace korvane
