#include "qt/messages/auto_answer_dialog_qt.hpp"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "qt/qt_text.hpp"

namespace korvane {

namespace {

QString ItemName(int item) { return QString::number(item); }

}  // namespace

AutoAnswerDialog::AutoAnswerDialog(AutoAnswerDialogModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(TextFromBytes(kAutoAnswerDialogTitle));
  setObjectName(TextFromBytes(kAutoAnswerDialogTitle));
  auto* top = new QVBoxLayout(this);
  auto* group = new QButtonGroup(this);
  enabled_ = new QRadioButton(TextFromBytes(kAutoAnswerEnabledLabel), this);
  enabled_->setObjectName(ItemName(auto_answer_item::kEnabled));
  disabled_ = new QRadioButton(TextFromBytes(kAutoAnswerDisabledLabel), this);
  disabled_->setObjectName(ItemName(auto_answer_item::kDisabled));
  group->addButton(enabled_);
  group->addButton(disabled_);
  (model_.enabled() ? enabled_ : disabled_)->setChecked(true);
  top->addWidget(enabled_);
  top->addWidget(disabled_);
  text_ = new QLineEdit(TextFromBytes(model_.text()), this);
  text_->setObjectName(ItemName(auto_answer_item::kText));
  text_->setMinimumWidth(360);
  top->addWidget(text_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(ItemName(auto_answer_item::kOk));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(ItemName(auto_answer_item::kCancel));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  top->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &AutoAnswerDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &AutoAnswerDialog::reject);
  connect(enabled_, &QRadioButton::clicked, this, [this] { model_.SetEnabled(true); });
  connect(disabled_, &QRadioButton::clicked, this, [this] { model_.SetEnabled(false); });
  connect(text_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.SetText(BytesFromText(text, kAutoAnswerTextLength));
    // Past its limit the field shows what will be stored.
    const QString kept = TextFromBytes(model_.text());
    if (kept != text) {
      const QSignalBlocker block(text_);
      text_->setText(kept);
    }
  });
}

void AutoAnswerDialog::accept() {
  model_.Accept();
  QDialog::accept();
}

void AutoAnswerDialog::reject() {
  model_.Cancel();
  QDialog::reject();
}

void RunAutoAnswerDialog(MessageComposerActions& actions, QWidget* parent) {
  AutoAnswerDialogModel model(actions);
  AutoAnswerDialog dialog(model, parent);
  dialog.exec();
}

}  // namespace korvane
