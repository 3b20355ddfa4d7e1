#include "qt/dialogs/settings_dialog.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdlib>
#include <vector>

#include "qt/qt_text.hpp"
#include "ui/alert_box.hpp"

namespace korvane {

namespace {

// Rows per column before the form continues in a new column.
constexpr int kRowsPerColumn = 14;
constexpr int kShortTextLength = 24;
constexpr int kLongTextWidth = 280;
constexpr int kShortFieldWidth = 180;

// The bytes an edit may hand the model: its limit, cut at a whole character.
std::size_t TextCut(const DialogItem& item) {
  return item.maxLength > 0 ? static_cast<std::size_t>(item.maxLength) : std::string::npos;
}

}  // namespace

SettingsDialog::SettingsDialog(std::unique_ptr<SettingsDialogModel> model, AlertBox& alerts, QWidget* parent)
    : QDialog(parent), model_(std::move(model)), alerts_(alerts) {
  setWindowTitle(TextFromBytes(model_->Title()));
  setObjectName(TextFromBytes(model_->Title()));
  Build();
  Refresh();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::Build() {
  auto* top = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  top->addLayout(columns);
  auto* buttons = new QHBoxLayout;
  QFormLayout* form = nullptr;
  int rows = 0;
  for (const DialogItem& item : model_->Items()) {
    QWidget* widget = MakeWidget(item);
    widgets_[item.id] = widget;
    if (item.kind == DialogItemKind::Button) {
      buttons->addWidget(widget);
      continue;
    }
    if (form == nullptr || rows == kRowsPerColumn) {
      form = new QFormLayout;
      columns->addLayout(form);
      rows = 0;
    }
    const bool ownLabel = item.kind == DialogItemKind::Check || item.kind == DialogItemKind::Radio;
    if (ownLabel || item.label.empty()) form->addRow(widget);
    else form->addRow(TextFromBytes(item.label), widget);
    ++rows;
  }
  top->addLayout(buttons);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  box->button(QDialogButtonBox::Ok)->setObjectName("OK");
  box->button(QDialogButtonBox::Cancel)->setObjectName("Cancel");
  connect(box, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
  top->addWidget(box);
}

QWidget* SettingsDialog::MakeWidget(const DialogItem& item) {
  const QString name = TextFromBytes(item.id);
  const std::string id = item.id;
  switch (item.kind) {
    case DialogItemKind::Text:
    case DialogItemKind::Number: {
      if (item.kind == DialogItemKind::Text && !item.choices.empty()) {
        // A text with proposals (a device path): pick one or type another.
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const std::string& choice : item.choices) combo->addItem(TextFromBytes(choice));
        if (item.maxLength > 0) combo->lineEdit()->setMaxLength(item.maxLength);
        combo->setMinimumWidth(kLongTextWidth);
        connect(combo, &QComboBox::currentTextChanged, this, [this, id, combo](const QString& text) {
          Changed(id, BytesFromText(text), combo);
        });
        combo->setObjectName(name);
        return combo;
      }
      auto* edit = new QLineEdit(this);
      if (item.maxLength > 0) edit->setMaxLength(item.maxLength);
      // Long texts (comments, paths, commands) get room; short codes and numbers stay small.
      if (item.kind == DialogItemKind::Text && (item.maxLength == 0 || item.maxLength > kShortTextLength)) {
        edit->setMinimumWidth(kLongTextWidth);
      } else {
        edit->setMaximumWidth(kShortFieldWidth);
      }
      connect(edit, &QLineEdit::textEdited, this,
              [this, id, edit, cut = TextCut(item)](const QString& text) {
                Changed(id, BytesFromText(text, cut), edit);
              });
      edit->setObjectName(name);
      return edit;
    }
    case DialogItemKind::Check: {
      auto* check = new QCheckBox(TextFromBytes(item.label), this);
      connect(check, &QCheckBox::clicked, this,
              [this, id, check](bool on) { Changed(id, on ? "1" : "0", check); });
      check->setObjectName(name);
      return check;
    }
    case DialogItemKind::Choice: {
      auto* combo = new QComboBox(this);
      for (const std::string& choice : item.choices) combo->addItem(TextFromBytes(choice));
      connect(combo, &QComboBox::activated, this,
              [this, id, combo](int index) { Changed(id, std::to_string(index), combo); });
      combo->setObjectName(name);
      return combo;
    }
    case DialogItemKind::Radio: {
      auto* group = new QGroupBox(TextFromBytes(item.label), this);
      auto* layout = new QHBoxLayout(group);
      auto* buttons = new QButtonGroup(group);
      buttons->setExclusive(false);  // "none chosen" must be showable; exclusivity is kept by Refresh
      for (std::size_t i = 0; i < item.choices.size(); ++i) {
        auto* radio = new QRadioButton(TextFromBytes(item.choices[i]), group);
        radio->setAutoExclusive(false);
        radio->setObjectName(name + "_" + QString::number(i));
        buttons->addButton(radio, static_cast<int>(i));
        layout->addWidget(radio);
      }
      connect(buttons, &QButtonGroup::idClicked, this,
              [this, id](int index) { Changed(id, std::to_string(index), nullptr); });
      group->setObjectName(name);
      return group;
    }
    case DialogItemKind::Label: {
      auto* label = new QLabel(this);
      label->setWordWrap(true);
      label->setObjectName(name);
      return label;
    }
    case DialogItemKind::Button: {
      auto* button = new QPushButton(TextFromBytes(item.label), this);
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this, [this, id] { Pressed(id); });
      button->setObjectName(name);
      return button;
    }
  }
  return new QWidget(this);
}

void SettingsDialog::Refresh(const QWidget* except) {
  for (const DialogItem& item : model_->Items()) {
    QWidget* widget = widgets_[item.id];
    if (widget == nullptr || widget == except) continue;
    const std::string value = model_->Value(item.id);
    const QSignalBlocker block(widget);
    switch (item.kind) {
      case DialogItemKind::Text:
      case DialogItemKind::Number:
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
          combo->setCurrentText(TextFromBytes(value));
        } else {
          static_cast<QLineEdit*>(widget)->setText(TextFromBytes(value));
        }
        break;
      case DialogItemKind::Check:
        static_cast<QCheckBox*>(widget)->setChecked(value == "1");
        break;
      case DialogItemKind::Choice:
        static_cast<QComboBox*>(widget)->setCurrentIndex(std::atoi(value.c_str()));
        break;
      case DialogItemKind::Radio: {
        const int chosen = std::atoi(value.c_str());
        const auto radios = widget->findChildren<QRadioButton*>();
        for (QRadioButton* radio : radios) {
          const QString suffix = radio->objectName().section('_', -1);
          const QSignalBlocker blockRadio(radio);
          radio->setChecked(suffix.toInt() == chosen);
        }
        break;
      }
      case DialogItemKind::Label:
        static_cast<QLabel*>(widget)->setText(TextFromBytes(value));
        break;
      case DialogItemKind::Button:
        break;
    }
  }
}

void SettingsDialog::Changed(const std::string& id, const std::string& value, QWidget* sender) {
  if (busy_) return;
  busy_ = true;
  model_->SetValue(id, value);
  Refresh(sender);
  busy_ = false;
}

void SettingsDialog::Pressed(const std::string& id) {
  if (busy_) return;
  busy_ = true;
  model_->Press(id);
  Refresh();
  busy_ = false;
}

void SettingsDialog::accept() {
  if (busy_) return;
  busy_ = true;
  const AcceptResult result = model_->Accept();
  busy_ = false;
  if (result == AcceptResult::Rejected) {
    const AlertTexts& alert = *model_->rejection();
    if (alert.second.empty()) alerts_.Show(alert.first);
    else alerts_.Show(alert.first, alert.second);
    Refresh();
    return;
  }
  QDialog::accept();
}

}  // namespace korvane
