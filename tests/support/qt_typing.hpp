// Typing into Qt line edits the way a person does, for the Qt tests.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

namespace korvane::testing {

// Key presses at the end of the line edit, one per character.
inline void TypeInto(QLineEdit* edit, const QString& text) {
  if (edit == nullptr) return;
  edit->setFocus();
  edit->end(false);
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &release);
  }
}

}  // namespace korvane::testing
