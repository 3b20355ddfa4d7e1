// The "APRS-IS Settings" dialog: the passcode shown as dots, a bad value
// keeping the dialog open with its reason, and OK returning what was typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <cstdlib>
#include <functional>

#include "qt/aprs_is/aprs_is_settings_dialog.hpp"
#include "support/qt_typing.hpp"

namespace korvane {
namespace {

// Runs `act` on the dialog once it shows; a dialog still open afterwards is
// rejected, so a failing test does not hang.
bool EditWith(AprsIsDialogValues& values, std::function<void(QDialog&)> act) {
  QTimer::singleShot(20, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    act(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  QtAprsIsSettingsPrompt prompt(nullptr);
  return prompt.Edit(values);
}

void PressOk(QDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  buttons->button(QDialogButtonBox::Ok)->click();
}

TEST(AprsIsSettingsDialogTest, ThePasscodeIsShownAsDotsAndOkReturnsTheTypedValues) {
  AprsIsDialogValues values;
  values.passcode = "12345";
  QString shown;
  QLineEdit::EchoMode echo = QLineEdit::Normal;
  const bool ok = EditWith(values, [&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "APRS-IS Settings");
    auto* passcode = dialog.findChild<QLineEdit*>("passcode");
    ASSERT_NE(passcode, nullptr);
    echo = passcode->echoMode();
    shown = passcode->displayText();
    passcode->clear();
    testing::TypeInto(passcode, "2345");
    testing::TypeInto(dialog.findChild<QLineEdit*>("filter"), "m/50");
    dialog.findChild<QCheckBox*>("igateToInternet")->setChecked(true);
    dialog.findChild<QSpinBox*>("stationCapacity")->setValue(65536);
    if (const char* shot = std::getenv("KORVANE_APRS_IS_SCREENSHOT")) dialog.grab().save(QString::fromLocal8Bit(shot));
    PressOk(dialog);
  });
  EXPECT_EQ(echo, QLineEdit::Password);
  EXPECT_FALSE(shown.contains("12345")) << shown.toStdString();
  ASSERT_TRUE(ok);
  EXPECT_EQ(values.passcode, "2345");
  EXPECT_EQ(values.settings.filter, "m/50");
  EXPECT_EQ(values.settings.igateToInternet, Switch::On);
  EXPECT_EQ(values.settings.igateToRadio, Switch::Off);
  EXPECT_EQ(values.settings.stationCapacity, 65536U);
}

TEST(AprsIsSettingsDialogTest, ABadPasscodeKeepsTheDialogOpenWithItsReason) {
  AprsIsDialogValues values;
  QString problem;
  bool stillOpen = false;
  const bool ok = EditWith(values, [&](QDialog& dialog) {
    testing::TypeInto(dialog.findChild<QLineEdit*>("passcode"), "99999");
    PressOk(dialog);
    stillOpen = dialog.isVisible();
    problem = dialog.findChild<QLabel*>("problem")->text();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(problem.toStdString(), "The passcode is a number from 0 to 32767 (empty: receive only)");
  EXPECT_FALSE(ok);
  EXPECT_EQ(values.passcode, "") << "Cancel leaves the values as they were";
}

}  // namespace
}  // namespace korvane
