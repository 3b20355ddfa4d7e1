#include "qt/on_air/qt_transmit_feedback.hpp"

#include <QApplication>
#include <QInputDialog>

#include "qt/dialogs/settings_dialog.hpp"
#include "ui/alert_box.hpp"

namespace korvane {

void QtTransmitFeedback::ShowWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtTransmitFeedback::RestoreCursor() { QApplication::restoreOverrideCursor(); }

void QtTransmitFeedback::Alert(std::string_view text) { alerts_.Show(text); }

std::optional<std::string> QtAlternatePathPrompt::AskText(std::string_view prompt, std::string_view defaultText) {
  bool ok = false;
  const QString answer =
      QInputDialog::getText(parent_, QStringLiteral("Korvane"), SettingsText(std::string(prompt)), QLineEdit::Normal,
                            SettingsText(std::string(defaultText)), &ok);
  if (!ok) return std::nullopt;
  return SettingsBytes(answer);
}

}  // namespace korvane
