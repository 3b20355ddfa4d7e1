#include "qt/alerts/alert_dialogs.hpp"

#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <variant>

#include "app/alerts/alert_system.hpp"
#include "app/alerts/radiogram_window_model.hpp"
#include "qt/qt_text.hpp"

namespace korvane {

std::optional<AlertExpiryChoice> AskAlertExpiry(QWidget* parent, const DateTimeRecord& offered) {
  QDialog dialog(parent);
  dialog.setWindowTitle(TextFromBytes(kAlertExpiryTitle));
  dialog.setObjectName(TextFromBytes(kAlertExpiryTitle));
  auto* top = new QVBoxLayout(&dialog);
  auto* when = new QDateTimeEdit(
      QDateTime(QDate(offered.year, offered.month, offered.day), QTime(offered.hour, offered.minute)), &dialog);
  when->setObjectName(QStringLiteral("expiry"));
  when->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
  top->addWidget(when);
  auto* events = new QListWidget(&dialog);
  events->setObjectName(QStringLiteral("events"));
  for (const std::string_view word : kAlertEventWords) events->addItem(TextFromBytes(word));
  events->setCurrentRow(-1);  // none chosen at first
  top->addWidget(events);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  top->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  const QDateTime chosen = when->dateTime();
  DateTimeRecord record;
  record.year = static_cast<std::int16_t>(chosen.date().year());
  record.month = static_cast<std::int16_t>(chosen.date().month());
  record.day = static_cast<std::int16_t>(chosen.date().day());
  record.hour = static_cast<std::int16_t>(chosen.time().hour());
  record.minute = static_cast<std::int16_t>(chosen.time().minute());
  AlertExpiryChoice choice;
  choice.expiryTime = DateToSeconds(record);
  choice.day = record.day;
  choice.hour = record.hour;
  choice.minute = record.minute;
  if (const QListWidgetItem* item = events->currentItem(); item != nullptr && item->isSelected()) {
    choice.eventWord = BytesFromText(item->text());
  }
  return choice;
}

void ShowRadiogramDialog(QWidget* parent, AlertSystem& alerts, int radiogramIndex) {
  RadiogramWindowModel model(alerts, radiogramIndex);
  QDialog dialog(parent);
  dialog.setWindowTitle(TextFromBytes(model.title()));
  dialog.setObjectName(QStringLiteral("NTSM"));
  auto* top = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  using Editor = std::variant<QLineEdit*, QPlainTextEdit*>;
  std::array<Editor, kRadiogramFields> editors{};
  for (int i = 0; i < kRadiogramFields; ++i) {
    const auto field = static_cast<RadiogramField>(i);
    QString value = TextFromBytes(model.Field(field));
    if (RadiogramFieldMultiLine(field)) {
      value.replace(QLatin1Char('\r'), QLatin1Char('\n'));
      auto* edit = new QPlainTextEdit(value, &dialog);
      edit->setObjectName(QString::number(i + 3));
      edit->setMinimumWidth(420);
      edit->setFixedHeight(field == RadiogramField::Text ? 110 : 70);
      editors[static_cast<std::size_t>(i)] = edit;
      form->addRow(TextFromBytes(RadiogramFieldLabel(field)), edit);
    } else {
      auto* edit = new QLineEdit(value, &dialog);
      edit->setObjectName(QString::number(i + 3));
      editors[static_cast<std::size_t>(i)] = edit;
      form->addRow(TextFromBytes(RadiogramFieldLabel(field)), edit);
    }
  }
  top->addLayout(form);
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* send = new QPushButton(QStringLiteral("Send"), &dialog);
  auto* save = new QPushButton(QStringLiteral("Save"), &dialog);
  auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
  row->addWidget(send);
  row->addWidget(save);
  row->addWidget(close);
  top->addLayout(row);

  const auto takeFields = [&] {
    for (int i = 0; i < kRadiogramFields; ++i) {
      const Editor& editor = editors[static_cast<std::size_t>(i)];
      const QString text = std::holds_alternative<QLineEdit*>(editor) ? std::get<QLineEdit*>(editor)->text()
                                                                        : std::get<QPlainTextEdit*>(editor)->toPlainText();
      model.SetField(static_cast<RadiogramField>(i), BytesFromText(text));
    }
  };
  QObject::connect(send, &QPushButton::clicked, &dialog, [&] {
    takeFields();
    if (model.Send() == RadiogramAction::Sent) {
      dialog.accept();
    } else {
      QMessageBox::warning(&dialog, QStringLiteral("Korvane Alert"), TextFromBytes(model.refusal()));
    }
  });
  QObject::connect(save, &QPushButton::clicked, &dialog, [&] {
    takeFields();
    model.Save();
    dialog.accept();
  });
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
  dialog.exec();
}

void InstallAlertDialogs(AlertSystem& alerts, QWidget* parent) {
  alerts.askAlertExpiry = [parent](const DateTimeRecord& offered) { return AskAlertExpiry(parent, offered); };
  alerts.showRadiogramWindow = [parent](AlertSystem& a, int index) { ShowRadiogramDialog(parent, a, index); };
}

}  // namespace korvane
