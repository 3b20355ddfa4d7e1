#include "qt/on_air/tnc_selection_dialog.hpp"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "qt/qt_text.hpp"
#include "ui/alert_box.hpp"

namespace korvane {

namespace {

struct TargetButton {
  TncSelectionTarget target;
  const char* text;
};

constexpr TargetButton kTargetButtons[] = {
    {TncSelectionTarget::SingleVhf, "Single TNC on VHF"},
    {TncSelectionTarget::TwoTncs, "Two TNCs (VHF/HF or VHF/VHF or HF/HF)"},
    {TncSelectionTarget::SingleHf, "Single TNC on HF"},
    {TncSelectionTarget::DualPort, "Dual Port TNC"},
};

void TellFailure(AlertBox& alerts, FileError error, std::string_view fileName) {
  if (error == file_error::kNone) return;
  alerts.Show(std::string(fileName) + " could not be written", FileErrorText(error));
}

}  // namespace

void RunTncSelectionDialog(QWidget* parent, const ProgramFolder& folder, TncSelectionTarget& target,
                           TncFiles& located, AlertBox& alerts) {
  TncSelectionDialogModel model(ReadTncLibrary(folder), target);

  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("TNC Selection"));
  dialog.setObjectName(QStringLiteral("TncSelection"));
  auto* layout = new QVBoxLayout(&dialog);  // owned by the dialog
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("tncFiles"));
  for (const std::string& line : model.ListLines()) list->addItem(TextFromBytes(line));
  layout->addWidget(list);
  auto* description = new QLabel(&dialog);
  description->setObjectName(QStringLiteral("description"));
  description->setWordWrap(true);
  description->setMinimumHeight(80);
  layout->addWidget(description);
  QObject::connect(list, &QListWidget::currentRowChanged, &dialog, [&model, description](int row) {
    description->setText(TextFromBytes(model.Description(row)));
  });

  auto* group = new QButtonGroup(&dialog);
  for (const TargetButton& button : kTargetButtons) {
    auto* radio = new QRadioButton(QString::fromLatin1(button.text), &dialog);
    radio->setChecked(button.target == target);
    group->addButton(radio, static_cast<int>(button.target));
    layout->addWidget(radio);
  }
  QObject::connect(group, &QButtonGroup::idClicked, &dialog,
                   [&model](int id) { model.SetTarget(static_cast<TncSelectionTarget>(id)); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QPushButton* generic = buttons->addButton(QStringLiteral("Use generic TNC defaults"), QDialogButtonBox::ActionRole);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(generic, &QPushButton::clicked, &dialog, [&] {
    TellFailure(alerts, model.UseGenericDefaults(folder), TargetFileName(model.target()));
    dialog.reject();
  });

  const int result = dialog.exec();
  target = model.target();
  if (result == QDialog::Accepted) {
    TellFailure(alerts, model.Ok(folder, list->currentRow(), located), TargetFileName(model.target()));
  }
}

}  // namespace korvane
