#include "qt/qt_text_box.hpp"

#include <QFontDatabase>
#include <QPlainTextEdit>

#include "qt/qt_text.hpp"

namespace korvane {

QtTextBox::QtTextBox(QWidget* parent, const TextBoxOptions& options) : editor_(new QPlainTextEdit(parent)) {
  editor_->setReadOnly(options.editing == TextBoxEditing::ReadOnly);
  editor_->setVerticalScrollBarPolicy(options.verticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // Documents indent their lists with blanks: a fixed-pitch face keeps them lined up.
  editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  editor_->show();
}

QtTextBox::~QtTextBox() { delete editor_.data(); }

void QtTextBox::SetText(std::string_view text) {
  if (!editor_) return;
  QString shown = TextFromBytes(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QChar('\r'), QChar('\n'));
  editor_->setPlainText(shown);
}

std::string QtTextBox::Text() const {
  if (!editor_) return {};
  QString text = editor_->toPlainText();
  text.replace(QChar('\n'), QStringLiteral("\r\n"));
  return BytesFromText(text);
}

void QtTextBox::SetRect(const Rect& rect) {
  if (editor_) editor_->setGeometry(rect.left, rect.top, std::max(rect.width(), 0), std::max(rect.height(), 0));
}

void QtTextBox::Cut() {
  if (editor_) editor_->cut();
}

void QtTextBox::Copy() {
  if (editor_) editor_->copy();
}

}  // namespace korvane
