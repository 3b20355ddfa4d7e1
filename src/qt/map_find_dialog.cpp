/*
 * Runs a modal search dialog over a FindInMapModel that holds the search state. Each edit, kind
 * choice or step goes to the model first, and the show lambda then copies the model's answers back
 * into the widgets. The handlers capture local variables by reference, which works because exec
 * keeps the function running until the dialog closes.
 */
#include "qt/map_find_dialog.hpp"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "maps/find_in_map_dialog.hpp"
#include "qt/qt_text.hpp"

namespace korvane {

namespace {

// Kinds 1 to 5 map to rows 0 to 4, and the list handler adds the 1 back; kind 3 is row 2. A value
// outside that range gives -1, meaning no row.
int RowOf(SearchKind kind) {
  const int k = static_cast<int>(kind);
  return k >= 1 && k <= 5 ? k - 1 : -1;
}

}  // namespace

// True only for OK. The model changes while the user works, and Cancel does not undo that here.
bool RunFindInMapDialog(QWidget* parent, FindInMapModel& model) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Find In Map Dialog"));
  auto* layout = new QGridLayout(&dialog);
  auto* field = new QLineEdit(&dialog);
  field->setObjectName(QStringLiteral("find"));
  field->setMaxLength(static_cast<int>(kSearchTextMax));
  auto* kinds = new QListWidget(&dialog);
  kinds->setObjectName(QStringLiteral("kinds"));
  for (const char* name : kSearchKindNames) kinds->addItem(QString::fromLatin1(name));
  kinds->setMaximumHeight(110);
  auto* previous = new QPushButton(QStringLiteral("<-"), &dialog);
  auto* next = new QPushButton(QStringLiteral("->"), &dialog);
  auto* info = new QPushButton(QStringLiteral("Get Info"), &dialog);
  auto* result = new QLabel(&dialog);
  result->setObjectName(QStringLiteral("result"));
  result->setWordWrap(true);
  result->setMinimumHeight(40);
  auto* position = new QLabel(&dialog);
  position->setObjectName(QStringLiteral("position"));
  auto* hint = new QLabel(QStringLiteral("Use CMD-G to Search Again"), &dialog);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addWidget(new QLabel(QStringLiteral("Find:"), &dialog), 0, 0);
  layout->addWidget(field, 0, 1, 1, 3);
  layout->addWidget(kinds, 1, 0, 3, 2);
  layout->addWidget(previous, 1, 2);
  layout->addWidget(next, 1, 3);
  layout->addWidget(info, 2, 2, 1, 2);
  layout->addWidget(result, 4, 0, 1, 4);
  layout->addWidget(position, 5, 0, 1, 4);
  layout->addWidget(hint, 6, 0, 1, 2);
  layout->addWidget(buttons, 6, 2, 1, 2);

  bool updating = false;
  const auto show = [&] {
    // Setting the current row below emits currentRowChanged; the flag keeps that handler from
    // reporting it to the model as a choice.
    updating = true;
    // Text is replaced only when it differs, because setText moves the cursor to the end. It does
    // not emit textEdited, so FieldChanged is not called again.
    if (field->text() != TextFromBytes(model.field())) field->setText(TextFromBytes(model.field()));
    const int row = RowOf(model.kind());
    if (row < 0) {
      kinds->clearSelection();
      kinds->setCurrentRow(-1);
    } else {
      kinds->setCurrentRow(row);
    }
    previous->setEnabled(model.stepsEnabled());
    next->setEnabled(model.stepsEnabled());
    info->setEnabled(model.getInfoEnabled());
    result->setText(TextFromBytes(model.result()));
    position->setText(TextFromBytes(model.position()));
    updating = false;
  };
  QObject::connect(field, &QLineEdit::textEdited, &dialog, [&](const QString& text) {
    model.FieldChanged(BytesFromText(text, kSearchTextMax));
    show();
  });
  QObject::connect(kinds, &QListWidget::currentRowChanged, &dialog, [&](int row) {
    if (updating || row < 0) return;
    model.KindChosen(static_cast<SearchKind>(row + 1));
    show();
  });
  const auto step = [&](FindStep s) {
    // A failed step beeps, and the widgets are refreshed either way.
    if (!model.Step(s)) QApplication::beep();
    show();
  };
  QObject::connect(previous, &QPushButton::clicked, &dialog, [&] { step(FindStep::Previous); });
  QObject::connect(next, &QPushButton::clicked, &dialog, [&] { step(FindStep::Next); });
  QObject::connect(info, &QPushButton::clicked, &dialog, [] {
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QApplication::restoreOverrideCursor();
  });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Fills the widgets from the model first, so selectAll covers the text carried in it.
  show();
  field->selectAll();
  field->setFocus();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace korvane
