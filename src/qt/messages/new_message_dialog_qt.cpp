#include "qt/messages/new_message_dialog_qt.hpp"

#include <functional>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/messaging/message_table.hpp"
#include "qt/qt_text.hpp"

namespace korvane {

namespace {

QString ItemName(int item) { return QString::number(item); }

constexpr int kTextFieldWidth = 420;

}  // namespace

NewMessageDialog::NewMessageDialog(NewMessageDialogModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(TextFromBytes(kNewMessageDialogTitle));
  setObjectName(TextFromBytes(kNewMessageDialogTitle));
  Build();
  Refresh();
  QLineEdit* focus = model_.focus() == ComposerFocus::Text ? text_ : to_;
  focus->setFocus();
  focus->end(false);
}

void NewMessageDialog::Build() {
  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  top->addLayout(grid);

  grid->addWidget(new QLabel(TextFromBytes(kToLabel), this), 0, 0);
  to_ = new QLineEdit(this);
  to_->setObjectName(ItemName(new_message_item::kTo));
  to_->setMaxLength(static_cast<int>(kRememberedAddresseeBytes));
  grid->addWidget(to_, 0, 1);
  grid->addWidget(new QLabel(TextFromBytes(kNumberLabel), this), 0, 2);
  number_ = new QLabel(this);
  number_->setObjectName(ItemName(new_message_item::kNumber));
  grid->addWidget(number_, 0, 3);

  grid->addWidget(new QLabel(TextFromBytes(kMsgLabel), this), 1, 0);
  text_ = new QLineEdit(this);
  text_->setObjectName(ItemName(new_message_item::kMsg));
  text_->setMinimumWidth(kTextFieldWidth);
  grid->addWidget(text_, 1, 1, 1, 3);

  auto* ports = new QHBoxLayout;
  const std::array<std::pair<int, std::string_view>, 3> boxItems = {
      {{new_message_item::kHf, kHfBoxLabel}, {new_message_item::kVhf, kVhfBoxLabel},
       {new_message_item::kTcpIp, kTcpIpBoxLabel}}};
  for (PortBox box : kPortBoxes) {
    const auto i = static_cast<std::size_t>(box);
    auto* check = new QCheckBox(TextFromBytes(boxItems[i].second), this);
    check->setObjectName(ItemName(boxItems[i].first));
    connect(check, &QCheckBox::clicked, this, [this, box] {
      model_.TogglePort(box);
      Refresh();
    });
    boxes_[i] = check;
    ports->addWidget(check);
  }
  top->addLayout(ports);

  auto* shortcuts = new QHBoxLayout;
  auto addButton = [this, shortcuts](int item, std::string_view label, std::function<void()> press) {
    auto* button = new QPushButton(TextFromBytes(label), this);
    button->setObjectName(ItemName(item));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, press = std::move(press)] {
      press();
      Refresh();
      QLineEdit* focus = model_.focus() == ComposerFocus::Text ? text_ : to_;
      focus->setFocus();
      focus->end(false);
    });
    shortcuts->addWidget(button);
  };
  addButton(new_message_item::kBulletin, kBulletinLabel, [this] { model_.PressBulletin(); });
  addButton(new_message_item::kAnnouncement, kAnnouncementLabel, [this] { model_.PressAnnouncement(); });
  addButton(new_message_item::kMessageToNws, kMessageToNwsLabel, [this] { model_.PressMessageToNws(); });
  top->addLayout(shortcuts);

  info_ = new QLabel(this);
  info_->setObjectName(ItemName(new_message_item::kInfo));
  top->addWidget(info_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(ItemName(new_message_item::kOk));
  ok_->setAutoDefault(false);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(ItemName(new_message_item::kCancel));
  cancel->setAutoDefault(false);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  top->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &NewMessageDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &NewMessageDialog::reject);

  connect(to_, &QLineEdit::textEdited, this, &NewMessageDialog::AddresseeEdited);
  connect(text_, &QLineEdit::textEdited, this, &NewMessageDialog::TextEdited);
}

void NewMessageDialog::Refresh() {
  const auto show = [](QLineEdit* edit, const std::string& bytes) {
    const QString text = TextFromBytes(bytes);
    if (edit->text() == text) return;
    const QSignalBlocker block(edit);
    const int caret = edit->cursorPosition();
    edit->setText(text);
    edit->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
  };
  show(to_, model_.addressee());
  show(text_, model_.text());
  number_->setText(TextFromBytes(model_.number()));
  info_->setText(TextFromBytes(model_.info()));
  for (PortBox box : kPortBoxes) {
    QCheckBox* check = boxes_[static_cast<std::size_t>(box)];
    const QSignalBlocker block(check);
    check->setEnabled(model_.portEnabled(box));
    check->setChecked(model_.portChecked(box));
  }
  ok_->setEnabled(model_.okEnabled());
}

void NewMessageDialog::AddresseeEdited() {
  model_.SetAddressee(BytesFromText(to_->text(), kRememberedAddresseeBytes));
  Refresh();
}

void NewMessageDialog::TextEdited() {
  model_.SetText(BytesFromText(text_->text(), kMessageTextLength));
  Refresh();
}

void NewMessageDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (text_->hasFocus()) {
      model_.SetText(BytesFromText(text_->text(), kMessageTextLength) + "\r");
      Refresh();
      text_->end(false);
    }
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void NewMessageDialog::accept() {
  if (!model_.okEnabled()) return;
  outcome_ = model_.Accept();
  QDialog::accept();
}

std::optional<ComposerOutcome> RunNewMessageDialog(MessageServices& services, MessageComposerActions& actions,
                                                   QWidget* parent) {
  NewMessageDialogModel model(services, actions);
  NewMessageDialog dialog(model, parent);
  dialog.exec();
  return dialog.outcome();
}

}  // namespace korvane
