#include "qt/aprs_is/aprs_is_settings_dialog.hpp"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>


namespace korvane {

bool QtAprsIsSettingsPrompt::Edit(AprsIsDialogValues& values) {
  QDialog dialog(parent_);
  dialog.setWindowTitle("APRS-IS Settings");
  auto* host = new QLineEdit(QString::fromStdString(values.settings.host), &dialog);
  host->setObjectName("host");
  auto* port = new QSpinBox(&dialog);
  port->setObjectName("port");
  port->setRange(1, 65535);
  port->setValue(values.settings.port);
  auto* filter = new QLineEdit(QString::fromStdString(values.settings.filter), &dialog);
  filter->setObjectName("filter");
  filter->setPlaceholderText("100 km around the own position");
  auto* passcode = new QLineEdit(QString::fromStdString(values.passcode), &dialog);
  passcode->setObjectName("passcode");
  passcode->setEchoMode(QLineEdit::Password);
  passcode->setPlaceholderText("none: receive only");
  auto* toInternet = new QCheckBox("Gate heard packets to the Internet", &dialog);
  toInternet->setObjectName("igateToInternet");
  toInternet->setChecked(values.settings.igateToInternet == Switch::On);
  auto* toRadio = new QCheckBox("Gate messages to local stations on the radio", &dialog);
  toRadio->setObjectName("igateToRadio");
  toRadio->setChecked(values.settings.igateToRadio == Switch::On);
  auto* capacity = new QSpinBox(&dialog);
  capacity->setObjectName("stationCapacity");
  capacity->setRange(static_cast<int>(kMinimumStationCapacity), static_cast<int>(kLargestStationCapacity));
  capacity->setValue(static_cast<int>(values.settings.stationCapacity));
  auto* problem = new QLabel(&dialog);
  problem->setObjectName("problem");

  auto* form = new QFormLayout;
  form->addRow("Server:", host);
  form->addRow("Port:", port);
  form->addRow("Filter:", filter);
  form->addRow("Passcode:", passcode);
  form->addRow("Station table size:", capacity);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(toInternet);
  layout->addWidget(toRadio);
  layout->addWidget(problem);
  layout->addWidget(buttons);

  AprsIsDialogValues edited = values;
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    edited.settings.host = host->text().trimmed().toStdString();
    edited.settings.port = static_cast<std::uint16_t>(port->value());
    edited.settings.filter = filter->text().trimmed().toStdString();
    edited.passcode = passcode->text().trimmed().toStdString();
    edited.settings.igateToInternet = toInternet->isChecked() ? Switch::On : Switch::Off;
    edited.settings.igateToRadio = toRadio->isChecked() ? Switch::On : Switch::Off;
    edited.settings.stationCapacity = static_cast<std::size_t>(capacity->value());
    const std::string text = CheckAprsIsDialog(edited);
    if (!text.empty()) {
      problem->setText(QString::fromStdString(text));
      return;
    }
    dialog.accept();
  });
  if (dialog.exec() != QDialog::Accepted) return false;
  values = edited;
  return true;
}

}  // namespace korvane
