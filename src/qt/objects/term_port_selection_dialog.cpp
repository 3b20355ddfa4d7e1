#include "qt/objects/term_port_selection_dialog.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/terminal/terminal_commands.hpp"
#include "qt/qt_text.hpp"
#include "ui/terminal/terminal_window.hpp"

namespace korvane {

PortRole RunTermPortSelection(QWidget* parent, const std::vector<PortRole>& openPorts) {
  QDialog dialog(parent);
  dialog.setWindowTitle(TextFromBytes(kTermPortSelectionTitle));
  dialog.setObjectName(TextFromBytes(kTermPortSelectionTitle));
  auto* top = new QVBoxLayout(&dialog);
  top->addWidget(new QLabel(QStringLiteral("Open a terminal window on:"), &dialog));
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("3"));
  for (const PortRole role : openPorts) {
    auto* line = new QListWidgetItem(TextFromBytes(TerminalPortName(role)), list);
    line->setData(Qt::UserRole, static_cast<int>(role));
  }
  list->setCurrentRow(0);
  top->addWidget(list);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  cancel->setObjectName(QStringLiteral("2"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  top->addLayout(buttons);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  if (dialog.exec() != QDialog::Accepted || list->currentItem() == nullptr) return PortRole::None;
  return static_cast<PortRole>(list->currentItem()->data(Qt::UserRole).toInt());
}

}  // namespace korvane
