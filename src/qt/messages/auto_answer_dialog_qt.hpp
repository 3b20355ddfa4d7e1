// The "Message Auto Answer" dialog as a Qt dialog: the two radio buttons
// switch the auto-answer at once, OK stores the text, Cancel puts the
// switch back.
#pragma once

#include <QDialog>

#include "ui/messages/auto_answer_dialog.hpp"

class QLineEdit;
class QRadioButton;

namespace korvane {

class AutoAnswerDialog final : public QDialog {
  Q_OBJECT

 public:
  AutoAnswerDialog(AutoAnswerDialogModel& model, QWidget* parent = nullptr);
  void accept() override;
  void reject() override;

 private:
  AutoAnswerDialogModel& model_;
  QRadioButton* enabled_ = nullptr;
  QRadioButton* disabled_ = nullptr;
  QLineEdit* text_ = nullptr;
};

void RunAutoAnswerDialog(MessageComposerActions& actions, QWidget* parent);

}  // namespace korvane
