// The settings dialogs as Qt dialogs (offscreen): built from their items,
// the Station dialog's call-sign check, and OK writing "Korvane.prf".
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/settings/byte_image.hpp"
#include "app/settings/settings_defaults.hpp"
#include "qt/dialogs/open_settings_dialog.hpp"
#include "qt/dialogs/settings_dialog.hpp"
#include "qt/qt_text.hpp"
#include "ui/alert_box.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

class RecordingPresenter final : public AlertPresenter {
 public:
  void ShowModalAlert(std::string_view, std::string_view text) override { texts.emplace_back(text); }
  void Beep() override {}
  std::vector<std::string> texts;
};

// Types into a line edit the way a person does: select all, then key presses.
void TypeInto(QLineEdit* edit, const QString& text) {
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  edit->selectAll();
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &release);
  }
}

class SettingsDialogsQt : public ::testing::Test {
 protected:
  SettingsDialogsQt() {
    root_ = fs::temp_directory_path() / ("korvane-qt-settings-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    folder_ = std::make_unique<ProgramFolder>(root_.string());
    alerts_.SetPresenter(&presenter_);
  }
  ~SettingsDialogsQt() override { fs::remove_all(root_); }

  SettingsContext Context() { return SettingsContext{live_, *folder_, effects_, clock_}; }
  std::unique_ptr<SettingsDialog> Make(SettingsDialogKind kind) {
    return std::make_unique<SettingsDialog>(MakeSettingsDialogModel(kind, Context()), alerts_);
  }
  std::string PreferencesBytes() const {
    std::ifstream in(root_ / "Korvane.prf", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path root_;
  std::unique_ptr<ProgramFolder> folder_;
  SettingsRecord live_ = DefaultSettings();
  SettingsEffects effects_;
  ManualClock clock_;
  RecordingPresenter presenter_;
  AlertBox alerts_;
};

TEST_F(SettingsDialogsQt, EveryItemHasAWidgetNamedAfterIt) {
  for (SettingsDialogKind kind : kAllSettingsDialogKinds) {
    const auto dialog = Make(kind);
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    for (const DialogItem& item : dialog->model().Items()) {
      EXPECT_NE(dialog->findChild<QWidget*>(TextFromBytes(item.id)), nullptr) << item.id;
    }
    EXPECT_NE(dialog->findChild<QPushButton*>("OK"), nullptr);
    EXPECT_NE(dialog->findChild<QPushButton*>("Cancel"), nullptr);
  }
}

TEST_F(SettingsDialogsQt, StationRejectsAnInvalidCallSignThenOkWritesThePreferences) {
  const auto dialog = Make(SettingsDialogKind::Station);
  dialog->show();
  ASSERT_EQ(dialog->windowTitle(), "Station Settings");
  auto* call = dialog->findChild<QLineEdit*>("callSign");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->text(), "N0CALL");

  TypeInto(call, "N0CALL-9");
  dialog->findChild<QPushButton*>("OK")->click();
  ASSERT_EQ(presenter_.texts, (std::vector<std::string>{"Please enter valid call sign"}));
  EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_FALSE(fs::exists(root_ / "Korvane.prf"));

  TypeInto(call, "k1abc");
  TypeInto(dialog->findChild<QLineEdit*>("latDegrees"), "42");
  dialog->findChild<QRadioButton*>("latHemisphere_0")->click();
  TypeInto(dialog->findChild<QLineEdit*>("lonDegrees"), "71");
  dialog->findChild<QRadioButton*>("lonHemisphere_1")->click();
  auto* offset = dialog->findChild<QComboBox*>("utcOffset");
  ASSERT_EQ(offset->count(), 25);
  EXPECT_EQ(offset->itemText(7), "UTC Offset -5");
  offset->setCurrentIndex(7);
  emit offset->activated(7);
  TypeInto(dialog->findChild<QLineEdit*>("phgPower"), "100");
  EXPECT_EQ(dialog->findChild<QLabel*>("phgCode")->text(), "PHG9000");
  dialog->findChild<QPushButton*>("OK")->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog->isVisible());

  const std::string bytes = PreferencesBytes();
  ASSERT_EQ(bytes.size(), kSettingsRecordSize);
  const std::span<const std::uint8_t> image(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  EXPECT_EQ(byte_image::GetText(image, 0, 32), "K1ABC");
  EXPECT_EQ(byte_image::Get32(image, 70), 42);
  EXPECT_EQ(image[86], 'N');
  EXPECT_EQ(byte_image::Get32(image, 88), 71);
  EXPECT_EQ(image[104], 'W');
  EXPECT_EQ(byte_image::Get32(image, 110), 32'400'000 - 42 * 360'000);
  EXPECT_EQ(byte_image::Get32(image, 106), 64'800'000 - 71 * 360'000);
  EXPECT_EQ(byte_image::GetText(image, 154, 32), "4200.00N");
  EXPECT_EQ(byte_image::Get16(image, 2108), -5);
  EXPECT_EQ(byte_image::Get16(image, 2122), 81);
  EXPECT_EQ(std::string(bytes, 2130, 4), "9000");
  EXPECT_EQ(byte_image::Get16(image, 2114), 7);
  EXPECT_EQ(byte_image::Get32(image, 6202), 100);
  EXPECT_EQ(live_.callSign, "K1ABC");
}

TEST_F(SettingsDialogsQt, ButtonsAndInterlocksShowAtOnce) {
  const auto station = Make(SettingsDialogKind::Station);
  station->findChild<QPushButton*>("Default")->click();
  EXPECT_EQ(station->findChild<QLineEdit*>("stationSymbol")->text(), "M");

  const auto serial = Make(SettingsDialogKind::SerialPort);
  auto* pico = serial->findChild<QCheckBox*>("picoGpsHf");
  auto* hsp = serial->findChild<QCheckBox*>("hspHf");
  pico->click();
  EXPECT_TRUE(pico->isChecked());
  hsp->click();
  EXPECT_TRUE(hsp->isChecked());
  EXPECT_FALSE(pico->isChecked());
  EXPECT_TRUE(serial->findChild<QCheckBox*>("gpsOnHf")->isChecked());

  const auto tnc = Make(SettingsDialogKind::Tnc);
  tnc->findChild<QPushButton*>("KenwoodDC")->click();
  EXPECT_EQ(tnc->findChild<QLineEdit*>("cmd5")->text(), "location every 0");
  EXPECT_EQ(tnc->findChild<QLabel*>("note")->text(),
            "Note: These are suggestions, your settings may need to be different");
  EXPECT_TRUE(tnc->findChild<QRadioButton*>("tncConfiguration_1")->isChecked());
  EXPECT_FALSE(tnc->findChild<QRadioButton*>("tncConfiguration_2")->isChecked());
}

TEST_F(SettingsDialogsQt, OpenSettingsDialogRunsModallyAndChecksAfterClosing) {
  live_.ownLatitude = {33, 52, 0, 0, 'S'};
  live_.ownLatitudeValue = 32'400'000 + 33 * 360'000;
  QTimer::singleShot(0, [] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    modal->findChild<QPushButton*>("Cancel")->click();
  });
  EXPECT_EQ(OpenSettingsDialog(nullptr, SettingsDialogKind::Station, Context(), alerts_), DialogClosed::WithCancel);
  ASSERT_EQ(presenter_.texts.size(), 1u);
  EXPECT_EQ(presenter_.texts[0],
            "You have selected a location outside of North America. Please verify that this is correct.");
  EXPECT_FALSE(fs::exists(root_ / "Korvane.prf"));
}

TEST_F(SettingsDialogsQt, TextsShowAndStoreThroughTheOneTextBoundary) {
  live_.statusText = "Caf\xE9 73";  // stored by an older version, one byte a character
  const auto aprs = Make(SettingsDialogKind::Aprs);
  auto* status = aprs->findChild<QLineEdit*>("statusText");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text(), QStringLiteral(u"Caf\u00E9 73"));
  TypeInto(status, QStringLiteral(u"Caf\u00E9 \u2600"));
  EXPECT_EQ(aprs->model().working().statusText, "Caf\xC3\xA9 \xE2\x98\x80") << "typed texts are kept as UTF-8";

  const auto station = Make(SettingsDialogKind::Station);
  TypeInto(station->findChild<QLineEdit*>("ownState"), QStringLiteral(u"a\u2600"));
  EXPECT_EQ(station->model().working().ownState, "a") << "the two bytes of the state hold no half character";
}

TEST_F(SettingsDialogsQt, MakeThisTheDefaultIntoAFolderThatIsGoneShowsTheFileError) {
  fs::remove_all(root_);
  QTimer::singleShot(0, [] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    modal->findChild<QPushButton*>("MakeDefault")->click();
    modal->findChild<QPushButton*>("Cancel")->click();
  });
  EXPECT_EQ(OpenSettingsDialog(nullptr, SettingsDialogKind::MapDisplayOptions, Context(), alerts_),
            DialogClosed::WithCancel);
  EXPECT_EQ(presenter_.texts, (std::vector<std::string>{"File not found Korvane.prf"}));
}

}  // namespace
}  // namespace korvane

#include "qt/dialogs/settings_dialog_commands.hpp"

namespace korvane {
namespace {

TEST_F(SettingsDialogsQt, TheStationCommandOpensTheDialogAndOkWritesThePreferences) {
  MenuCommandTable commands;
  std::vector<SettingsDialogKind> accepted;
  RegisterSettingsDialogCommands(commands, Context(), alerts_, nullptr,
                                 [&accepted](SettingsDialogKind kind) { accepted.push_back(kind); });
  for (int command : {3001, 3002, 3003, 3004, 3006, 3007, 3009, 8116, 8117}) {
    EXPECT_TRUE(commands.IsRegistered(command)) << command;
  }
  EXPECT_FALSE(commands.IsRegistered(3005));

  std::string title;
  QTimer::singleShot(0, [&title] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle().toStdString();
    TypeInto(dialog->findChild<QLineEdit*>("callSign"), "W1AW");
    dialog->findChild<QPushButton*>("OK")->click();
  });
  EXPECT_TRUE(commands.Dispatch(3002));
  EXPECT_EQ(title, "Station Settings");
  EXPECT_EQ(accepted, (std::vector<SettingsDialogKind>{SettingsDialogKind::Station}));
  EXPECT_EQ(PreferencesBytes().substr(0, 5), std::string("W1AW\0", 5));
  EXPECT_EQ(live_.callSign, "W1AW");
}

}  // namespace
}  // namespace korvane
