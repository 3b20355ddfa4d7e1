// QtTextBox: the platform text box of a text window, a plain-text editor
// widget inside the window's host widget. Line ends become "\n" going in
// and carriage-return-line-feed pairs coming out.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>

#include "ui/text_box.hpp"

class QWidget;

namespace korvane {

class QtTextBox final : public TextBox {
 public:
  QtTextBox(QWidget* parent, const TextBoxOptions& options);
  ~QtTextBox() override;

  void SetText(std::string_view text) override;
  std::string Text() const override;
  void SetRect(const Rect& rect) override;
  void Cut() override;
  void Copy() override;

  QPlainTextEdit* editor() const { return editor_; }

 private:
  QPointer<QPlainTextEdit> editor_;
};

}  // namespace korvane
