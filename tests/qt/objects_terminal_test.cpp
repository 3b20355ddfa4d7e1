// Own objects and the terminal window, end to end: the whole program on a
// pseudo-terminal with the TNC simulator at its other end. A click on a map
// window gives the object editor its position; OK puts the standard object
// line on the air through the TNC and the object on the map; the terminal
// window on the VHF TNC shows the TNC's prompt after the attach and sends
// what the operator types.
//
// Under a display (QT_QPA_PLATFORM=xcb with xvfb-run) and with
// KORVANE_OBJECTS_SCREENSHOTS set to a folder, the test saves the screen at
// the three moments: "object-editor.png", "object-on-map.png",
// "terminal.png".
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/application_state.hpp"
#include "app/map_windows/map_system.hpp"
#include "app/map_windows/map_window.hpp"
#include "app/map_windows/map_wiring.hpp"
#include "app/menu/command_ids.hpp"
#include "app/objects/object_editor.hpp"
#include "app/objects/own_object_lines.hpp"
#include "app/program_folder_setup.hpp"
#include "app/settings/own_position.hpp"
#include "app/startup/application_shell.hpp"
#include "app/startup/reception_wiring.hpp"
#include "app/terminal/terminal_commands.hpp"
#include "core/station_table.hpp"
#include "platform/clock.hpp"
#include "qt/main_frame.hpp"
#include "qt/objects/object_editor_dialog.hpp"
#include "qt/shell_qt_wiring.hpp"
#include "support/fake_window_system.hpp"
#include "support/pty_pair.hpp"
#include "support/qt_typing.hpp"
#include "tx/report_fields.hpp"
#include "ui/terminal/terminal_window.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

void RunEvents() { QApplication::processEvents(QEventLoop::AllEvents, 10); }

// The whole screen where there is one (xcb), else the frame alone.
void SaveScreen(QWidget& frame, const char* name) {
  const char* folder = std::getenv("KORVANE_OBJECTS_SCREENSHOTS");
  if (folder == nullptr) return;
  // Long enough for the window manager to map a new dialog and for it to paint.
  for (int i = 0; i < 40; ++i) {
    RunEvents();
    ::usleep(10'000);
  }
  const QString path = QString::fromLocal8Bit(folder) + QStringLiteral("/") + QString::fromLatin1(name);
  if (QGuiApplication::platformName() == QStringLiteral("xcb") && QGuiApplication::primaryScreen() != nullptr) {
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
  } else {
    frame.grab().save(path);
  }
}

class ObjectsTerminalTest : public ::testing::Test {
 protected:
  ObjectsTerminalTest()
      : root_(fs::temp_directory_path() / ("korvane-objects-terminal-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~ObjectsTerminalTest() override { fs::remove_all(root_); }
  std::string Path(const char* name) const { return (root_ / name).string(); }
  std::string Record() const { return testing::ReadWholeTestFile(Path("record.bin")); }

  fs::path root_;
  testing::RecordingAlertPresenter alerts_;
};

TEST_F(ObjectsTerminalTest, ObjectFromAMapClickGoesOutAndTheTerminalTalksToTheTnc) {
  testing::PtyPair pair;
  if (!pair.ok()) GTEST_SKIP() << "no pseudo-terminals on this host";
  testing::TncSimulator simulator(pair.masterFd(), {"--record", Path("record.bin"), "--sent", Path("sent.txt")});
  if (!simulator.ready()) GTEST_SKIP() << "python3 cannot run " << testing::SimulatorScript();
  ASSERT_EQ(PrepareProgramFolder(root_.string(), KORVANE_SOURCE_DIR "/data"), "") << "the shipped maps";
  std::ofstream(Path("Korvane.ini")) << "[SerialPorts]\nVHF = " << pair.slavePath() << "\n";

  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6})};
  ApplicationState state(root_.string(), clock);
  ApplicationShell shell(state);
  MainFrame frame(state, &shell);
  frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
  state.windows.alerts.SetPresenter(&alerts_);
  frame.resize(1100, 760);
  frame.show();
  shell.Start(frame);
  state.settings.callSign = "K1KVN";
  state.settings.ownLatitude = {42, 30, 0, 0, 'N'};
  state.settings.ownLongitude = {71, 15, 0, 0, 'W'};
  RecomputeOwnPosition(state.settings);
  state.settings.tncConfiguration = 1;
  state.settings.serialPorts[2] = {2, 9600, 8, 0, 0};
  FillReceptionSettings(state);
  {
    QtShellWiring wiring(state, shell, frame);
    std::unique_ptr<MapSystem> maps = InstallMapWindows(state, shell.openers());
    state.drawStationOnMaps = [&maps](int index) { maps->DrawStationOnAllMaps(index, WithIcon::Yes); };
    wiring.AttachMaps(maps.get());
    frame.UpdateActions();
    for (const int command : {kCmdEditStation, kCmdAddWeatherObject, kCmdTerminalWindow}) {
      ASSERT_FALSE(frame.ActionsFor(command).empty()) << command;
      EXPECT_TRUE(frame.ActionsFor(command).front()->isEnabled()) << command;
    }

    ASSERT_TRUE(state.commands.Dispatch(kCmdOpenVhfTnc));
    ASSERT_TRUE(testing::WaitFor([&] { return Record().find("conv\r") != std::string::npos; }, RunEvents));

    // The best map around the own station, and a click a little north-east
    // of the station.
    CMapWindow* map = maps->OpenBestMapForPoint(state.settings.ownLongitudeValue, state.settings.ownLatitudeValue);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(state.commands.Dispatch(kCmdTile));
    RunEvents();
    Point home;
    ASSERT_TRUE(map->MapToPixelPoint(state.settings.ownLongitudeValue, state.settings.ownLatitudeValue, home));
    const Point click{home.h + 60, home.v - 40};
    map->DoContentClick(click);
    const InternalPoint clicked = map->PixelToMapPoint(click);
    ASSERT_EQ(maps->selectedPoint, clicked);
    ObjectEditorFields expected;
    SetFieldsPosition(expected, clicked);
    const InternalPoint sentAt = FieldsPosition(expected);
    const std::string position = ReportLatitudeText(sentAt.y) + "/" + ReportLongitudeText(sentAt.x) + ";";

    // The object editor: a name, the position from the click, OK.
    bool edited = false;
    std::string stillOpen;
    std::function<void(int)> edit = [&](int tries) {
      auto* dialog = qobject_cast<ObjectEditorDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        if (tries > 0) QTimer::singleShot(10, [&edit, tries] { edit(tries - 1); });
        return;
      }
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("3"));
      auto* comment = dialog->findChild<QLineEdit*>(QStringLiteral("21"));
      auto* fromMap = dialog->findChild<QPushButton*>(QStringLiteral("14"));
      auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("1"));
      auto* code = dialog->findChild<QComboBox*>(QStringLiteral("7"));
      if (name != nullptr && comment != nullptr && fromMap != nullptr && ok != nullptr && code != nullptr) {
        testing::TypeInto(name, QStringLiteral("FIELDDAY"));
        testing::TypeInto(comment, QStringLiteral("Club field day"));
        code->setCurrentIndex(code->findData(QChar(';')));
        fromMap->click();
        SaveScreen(frame, "object-editor.png");
        ok->click();
        edited = true;
      }
      if (dialog->isVisible()) {
        stillOpen = dialog->findChild<QLabel*>(QStringLiteral("24"))->text().toStdString();
        dialog->reject();
      }
    };
    QTimer::singleShot(0, [&edit] { edit(100); });
    ASSERT_TRUE(state.commands.Dispatch(kCmdEditStation));
    ASSERT_TRUE(edited) << "the object editor did not open";
    ASSERT_TRUE(stillOpen.empty()) << "the editor refused: " << stillOpen;

    const std::string line = ";FIELDDAY *181437z" + position + " Club field day";
    ASSERT_TRUE(testing::WaitFor([&] { return Record().find(line + "\r") != std::string::npos; }, RunEvents))
        << "the object did not reach the TNC: " << Record();
    EXPECT_NE(testing::ReadWholeTestFile(Path("sent.txt")).find(line + "\n"), std::string::npos)
        << "sent in converse mode as one packet";
    const int index = FindObjectStation(state.reception.stations, "FIELDDAY");
    ASSERT_GT(index, 0);
    EXPECT_EQ(state.reception.stations[index].objectState, '+');
    EXPECT_TRUE(fs::exists(root_ / "OwnObjects.txt"));
    // The object rates are not 0: no warning.
    for (const std::string& text : alerts_.texts) EXPECT_NE(text, "Please verify your object position rates");
    map->SelectStation(index);
    map->RedrawNow();
    SaveScreen(frame, "object-on-map.png");

    // The editor opens on the selected own object; killing it sends the
    // killed form at once.
    std::string shownName;
    std::function<void(int)> kill = [&](int tries) {
      auto* dialog = qobject_cast<ObjectEditorDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        if (tries > 0) QTimer::singleShot(10, [&kill, tries] { kill(tries - 1); });
        return;
      }
      shownName = dialog->findChild<QLineEdit*>(QStringLiteral("3"))->text().toStdString();
      dialog->findChild<QRadioButton*>(QStringLiteral("23"))->click();
      dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
      if (dialog->isVisible()) dialog->reject();
    };
    QTimer::singleShot(0, [&kill] { kill(100); });
    ASSERT_TRUE(state.commands.Dispatch(kCmdEditStation));
    EXPECT_EQ(shownName, "FIELDDAY");
    const std::string killed = ";FIELDDAY _181437z" + position + " Club field day\r";
    ASSERT_TRUE(testing::WaitFor([&] { return Record().find(killed) != std::string::npos; }, RunEvents))
        << Record();
    EXPECT_EQ(state.reception.stations[index].objectState, '_');

    // The terminal window on the VHF TNC, the only open port.
    const std::size_t beforeTerminal = Record().size();
    ASSERT_TRUE(state.commands.Dispatch(kCmdTerminalWindow));
    CTerminalWindow* terminal = FindTerminalWindow(state.windows.registry, PortRole::VhfTnc);
    ASSERT_NE(terminal, nullptr);
    EXPECT_EQ(state.windows.registry.active(), terminal);
    ASSERT_TRUE(testing::WaitFor(
        [&] { return Record().find("\x03" "ECHO ON\r", beforeTerminal) != std::string::npos; }, RunEvents));
    ASSERT_TRUE(testing::WaitFor([&] { return terminal->display().currentLine() == "cmd:"; }, RunEvents))
        << "the TNC's prompt did not reach the terminal";
    for (const char key : std::string("mheard\r")) terminal->DoKeyDown(key);
    ASSERT_TRUE(testing::WaitFor([&] { return Record().find("mheard\r", beforeTerminal) != std::string::npos; },
                                 RunEvents));
    // The TNC echoes the command (the attach turned its echo on) and prompts again.
    ASSERT_TRUE(testing::WaitFor(
        [&] {
          const auto& lines = terminal->display().lines();
          return !lines.empty() && lines.back() == "cmd:mheard" && terminal->display().currentLine() == "cmd:";
        },
        RunEvents))
        << terminal->display().Text();
    // While the terminal is active the schedule writes nothing to the TNC.
    const std::size_t typed = Record().size();
    ASSERT_TRUE(state.commands.Dispatch(kCmdSendObjects));
    for (int i = 0; i < 10; ++i) RunEvents();
    EXPECT_EQ(Record().size(), typed) << Record().substr(typed);
    SaveScreen(frame, "terminal.png");
    shell.ShutDown();
    frame.DestroyWindows();
    wiring.AttachMaps(nullptr);
    state.drawStationOnMaps = nullptr;
  }
}

// The weather-object editor: the weather symbol fixed, the weather fields
// typed, OK gives the fields the model stores; a refusal keeps it open.
TEST(WeatherObjectEditorQt, TypedWeatherFieldsReachTheModel) {
  ObjectEditorFields fields;
  fields.form = OwnObjectForm::WeatherObject;
  fields.symbolCode = '_';
  ObjectEditorContext context;
  context.form = OwnObjectForm::WeatherObject;
  context.ownPosition = InternalPoint{XFromDms(71, 15, 0, 0, 'W'), YFromDms(42, 30, 0, 0, 'N')};
  int checks = 0;
  context.check = [&checks](const ObjectEditorFields& f) {
    ++checks;
    return f.name.empty() ? std::string(kObjectNameLengthText) : std::string();
  };
  std::string refusal;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<ObjectEditorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit/Add Weather Object"));
    EXPECT_EQ(dialog->findChild<QRadioButton*>(QStringLiteral("5")), nullptr) << "no item form for weather";
    dialog->findChild<QPushButton*>(QStringLiteral("15"))->click();  // the own position
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();   // refused: no name
    refusal = dialog->findChild<QLabel*>(QStringLiteral("24"))->text().toStdString();
    testing::TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("3")), QStringLiteral("WXHILL"));
    testing::TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("30")), QStringLiteral("270"));
    testing::TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("31")), QStringLiteral("12"));
    testing::TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("33")), QStringLiteral("-4"));
    testing::TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("37")), QStringLiteral("85"));
    dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
    if (dialog->isVisible()) dialog->reject();
  });
  ASSERT_TRUE(RunObjectEditorDialog(nullptr, fields, context));
  EXPECT_EQ(refusal, kObjectNameLengthText);
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(fields.name, "WXHILL");
  EXPECT_EQ(fields.latitude, (CoordinateEntry{42, 3000, 'N'}));
  EXPECT_EQ(fields.longitude, (CoordinateEntry{71, 1500, 'W'}));
  EXPECT_EQ(fields.symbolCode, '_');
  EXPECT_EQ(fields.weather.windDirection, 270);
  EXPECT_EQ(fields.weather.windSpeed, 12);
  EXPECT_EQ(fields.weather.temperature, -4);
  EXPECT_EQ(fields.weather.humidity, 85);
  EXPECT_EQ(fields.weather.gust, std::nullopt) << "left empty";
  ObjectReportValues values;
  values.name = fields.name;
  values.symbolCode = '_';
  values.longitude = FieldsPosition(fields).x;
  values.latitude = FieldsPosition(fields).y;
  values.objectTime = DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6});
  EXPECT_EQ(WeatherObjectReport(values, fields.weather, 0),
            ";WXHILL   *181437z4230.00N/07115.00W_270/012g...t-04r...p...P...h85b.....\r");
}

}  // namespace
}  // namespace korvane
