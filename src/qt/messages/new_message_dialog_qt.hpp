// The "New Message Dialog" as a Qt dialog: its items built from the list of
// the dialog (item numbers as object names), every change handed to the
// composer's logic at once and the widgets showing the logic again.
#pragma once

#include <QDialog>

#include <array>
#include <optional>

#include "ui/messages/new_message_dialog.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QKeyEvent;

namespace korvane {

class NewMessageDialog final : public QDialog {
  Q_OBJECT

 public:
  NewMessageDialog(NewMessageDialogModel& model, QWidget* parent = nullptr);

  // OK (when enabled): the message goes to the messaging side, or the
  // composer refuses it with a beep; either way the dialog closes.
  void accept() override;
  std::optional<ComposerOutcome> outcome() const { return outcome_; }

 protected:
  // The Enter key in the text does not send: it is typed into the text,
  // where the composer removes it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Build();
  void Refresh();
  void AddresseeEdited();
  void TextEdited();

  NewMessageDialogModel& model_;
  QLineEdit* to_ = nullptr;
  QLineEdit* text_ = nullptr;
  QLabel* number_ = nullptr;
  QLabel* info_ = nullptr;
  std::array<QCheckBox*, 3> boxes_{};
  QPushButton* ok_ = nullptr;
  std::optional<ComposerOutcome> outcome_;
};

// Runs the dialog modally over the composer's memory (the "New Message"
// command and the list's keys open it through MessageServices::runComposer).
std::optional<ComposerOutcome> RunNewMessageDialog(MessageServices& services, MessageComposerActions& actions,
                                                   QWidget* parent);

}  // namespace korvane
