#include "qt/on_air/qt_transmit_feedback.hpp"

#include <QApplication>
#include <QInputDialog>

#include "qt/qt_text.hpp"
#include "ui/alert_box.hpp"

namespace korvane {

void QtTransmitFeedback::ShowWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtTransmitFeedback::RestoreCursor() { QApplication::restoreOverrideCursor(); }

void QtTransmitFeedback::Alert(std::string_view text) { alerts_.Show(text); }

std::optional<std::string> QtAlternatePathPrompt::AskText(std::string_view prompt, std::string_view defaultText) {
  bool ok = false;
  const QString answer =
      QInputDialog::getText(parent_, QStringLiteral("Korvane"), TextFromBytes(prompt), QLineEdit::Normal,
                            TextFromBytes(defaultText), &ok);
  if (!ok) return std::nullopt;
  return BytesFromText(answer);
}

}  // namespace korvane
