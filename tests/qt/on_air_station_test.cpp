// The station on the air, end to end: the shell and the main frame with
// their Qt serial devices, a pseudo-terminal standing in for the VHF TNC
// and the TNC simulator on its other end. Opening the VHF TNC port
// initialises the TNC, the lines it monitors fill the station table, the
// next minute step beacons the own position, closing the port leaves the
// TNC beaconing the closing report, and program end sends the exit file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QMdiArea>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/menu/shell_commands.hpp"
#include "app/settings/own_position.hpp"
#include "app/startup/application_shell.hpp"
#include "app/startup/reception_wiring.hpp"
#include "platform/clock.hpp"
#include "qt/main_frame.hpp"
#include "qt/shell_qt_wiring.hpp"
#include "support/fake_window_system.hpp"
#include "support/pty_pair.hpp"
#include "support/qt_typing.hpp"
#include "ui/messages/message_list.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

void RunEvents() { QApplication::processEvents(QEventLoop::AllEvents, 10); }


class OnAirStationTest : public ::testing::Test {
 protected:
  OnAirStationTest()
      : root_(fs::temp_directory_path() / ("korvane-on-air-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "Maps");
  }
  ~OnAirStationTest() override { fs::remove_all(root_); }
  std::string Path(const char* name) const { return (root_ / name).string(); }
  std::string Record() const { return testing::ReadWholeTestFile(Path("record.bin")); }

  fs::path root_;
  testing::RecordingAlertPresenter alerts_;
};

// The own station as the Station settings leave it.
void SetOwnStation(SettingsRecord& s) {
  s.callSign = "K1KVN";
  s.ownLatitude = {42, 30, 0, 0, 'N'};
  s.ownLongitude = {71, 15, 0, 0, 'W'};
  RecomputeOwnPosition(s);
  s.positComment = "Korvane on the air";
  s.tncConfiguration = 1;  // single port
  s.serialPorts[2] = {2, 9600, 8, 0, 0};
}

// The running program as main assembles it, with the own station set,
// before the Qt wiring puts it on the air.
struct Program {
  Program(const fs::path& root, testing::RecordingAlertPresenter& alerts)
      : state(root.string(), clock), shell(state), frame(state, &shell) {
    frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
    state.windows.alerts.SetPresenter(&alerts);
    frame.resize(1100, 700);
    frame.show();
    shell.Start(frame);
    SetOwnStation(state.settings);
    FillReceptionSettings(state);
  }
  ~Program() { frame.DestroyWindows(); }
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6})};
  ApplicationState state;
  ApplicationShell shell;
  MainFrame frame;
};

TEST_F(OnAirStationTest, VhfTncIsInitialisedHeardBeaconedClosedAndSentItsExitFile) {
  testing::PtyPair pair;
  if (!pair.ok()) GTEST_SKIP() << "no pseudo-terminals on this host";
  std::ofstream(Path("heard.txt")) << "K1ABC>APRS,WIDE1-1:!4903.50N/07201.75W-Fixed station\n"
                                      "W1XYZ-9>APRS,WIDE2-1:=4226.00N/07110.00W>Mobile\n";
  testing::TncSimulator simulator(pair.masterFd(), {"--lines", Path("heard.txt"), "--record", Path("record.bin"),
                                                    "--pace", "0.05"});
  if (!simulator.ready()) GTEST_SKIP() << "python3 cannot run " << testing::SimulatorScript();
  std::ofstream(Path("Korvane.ini")) << "; the VHF TNC of this station\n[SerialPorts]\nVHF = " << pair.slavePath()
                                     << "\n";
  std::ofstream(Path("InitVHF.TNC")) << "! Init for the test TNC\rMONITOR ON\r";
  std::ofstream(Path("ExitVHF.TNC")) << "* back to a quiet TNC\rMONITOR OFF\r";

  Program program(root_, alerts_);
  ManualClock& clock = program.clock;
  ApplicationState& state = program.state;
  ApplicationShell& shell = program.shell;
  MainFrame& frame = program.frame;
  {
    QtShellWiring wiring(state, shell, frame);
    frame.UpdateActions();
    ASSERT_FALSE(frame.ActionsFor(kCmdOpenVhfTnc).empty());
    EXPECT_TRUE(frame.ActionsFor(kCmdOpenVhfTnc).front()->isEnabled());
    EXPECT_TRUE(frame.ActionsFor(kCmdSendPositionNow).front()->isEnabled());

    ASSERT_TRUE(state.commands.Dispatch(kCmdOpenVhfTnc));
    EXPECT_EQ(state.commands.IsChecked(kCmdOpenVhfTnc), true) << "a pseudo-terminal opens without DTR";
    ASSERT_TRUE(testing::WaitFor([&] { return state.reception.stations.Lookup("W1XYZ-9") >= 0; }, RunEvents))
        << "the monitored lines did not reach the station table; the TNC got: " << Record();
    EXPECT_GE(state.reception.stations.Lookup("K1ABC"), 0);

    const std::string init = Record();
    for (const char* command : {"*\r", "\x03\x03\x03", "echo off\r", "BE E 0\r", "HEA OFF\r", "mycall K1KVN\r",
                                "unproto KVX227 via WIDE1-1,WIDE2-1\r", "MONITOR ON\r", "conv\r", "?APRS?\r"}) {
      EXPECT_NE(init.find(command), std::string::npos) << "missing " << command << " in " << init;
    }
    EXPECT_EQ(init.find("Init for the test TNC"), std::string::npos) << "comment lines are never sent";
    EXPECT_LT(init.find("mycall K1KVN\r"), init.find("MONITOR ON\r")) << "the init file follows the commands";

    // The station list fills from the TNC.
    ASSERT_TRUE(state.commands.Dispatch(kCmdStationList));
    RunEvents();
    if (const char* shot = std::getenv("KORVANE_ON_AIR_SCREENSHOT")) frame.grab().save(QString::fromLocal8Bit(shot));

    // The next minute step sends the position report (the initialisation
    // asked for one on every open port).
    const std::size_t before = Record().size();
    clock.Advance(60);
    for (int i = 0; i < 4; ++i) shell.OnSecondTimer();
    ASSERT_TRUE(testing::WaitFor([&] { return Record().find("=4230.00N/07115.00W", before) != std::string::npos; },
                                 RunEvents))
        << Record().substr(before);
    EXPECT_NE(Record().find("Korvane on the air", before), std::string::npos);

    // Closing the port from its menu item leaves the TNC beaconing.
    ASSERT_TRUE(state.commands.Dispatch(kCmdOpenVhfTnc));
    EXPECT_EQ(state.commands.IsChecked(kCmdOpenVhfTnc), false);
    ASSERT_TRUE(testing::WaitFor([&] { return Record().find("BE E 240\r") != std::string::npos; }, RunEvents));
    EXPECT_NE(Record().find("btext !4230.00N/07115.00W"), std::string::npos);
    EXPECT_NE(Record().find("Korvane QRT @"), std::string::npos);

    // Program end with the port open again sends the exit file.
    ASSERT_TRUE(state.commands.Dispatch(kCmdOpenVhfTnc));
    const std::size_t reopened = Record().size();
    shell.ShutDown();
    EXPECT_TRUE(testing::WaitFor(
        [&] { return Record().find("\x03\x03\r" "MONITOR OFF\r", reopened) != std::string::npos; }, RunEvents))
        << Record().substr(reopened);
    EXPECT_EQ(Record().find("back to a quiet TNC"), std::string::npos);
  }
  // The empty test folder has no maps: that alert is expected, no other.
  for (const std::string& text : alerts_.texts) {
    EXPECT_EQ(text, "The map folder was not found, please verify installation");
  }
}


// The operator composes a message in the New Message Dialog; it goes out
// through the VHF TNC at once, the simulated addressee acknowledges it, and
// the Message List shows it acknowledged.
TEST_F(OnAirStationTest, MessageComposedInTheDialogIsSentThroughTheTncAndAcknowledged) {
  testing::PtyPair pair;
  if (!pair.ok()) GTEST_SKIP() << "no pseudo-terminals on this host";
  testing::TncSimulator simulator(pair.masterFd(), {"--record", Path("record.bin"), "--answer-as", "K1KVN"});
  if (!simulator.ready()) GTEST_SKIP() << "python3 cannot run " << testing::SimulatorScript();
  std::ofstream(Path("Korvane.ini")) << "[SerialPorts]\nVHF = " << pair.slavePath() << "\n";

  Program program(root_, alerts_);
  ApplicationState& state = program.state;
  ApplicationShell& shell = program.shell;
  MainFrame& frame = program.frame;
  {
    QtShellWiring wiring(state, shell, frame);
    ASSERT_TRUE(state.commands.Dispatch(kCmdOpenVhfTnc));
    ASSERT_EQ(state.commands.IsChecked(kCmdOpenVhfTnc), true);

    // Fills in and confirms the dialog once it shows; a dialog that does
    // not close on OK is closed here, so the test fails instead of hanging.
    bool composed = false;
    std::string stillOpen;
    std::function<void(int)> compose = [&](int tries) {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        if (tries > 0) QTimer::singleShot(10, [&compose, tries] { compose(tries - 1); });
        return;
      }
      auto* addressee = dialog->findChild<QLineEdit*>(QStringLiteral("3"));
      auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("4"));
      auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("1"));
      if (addressee != nullptr && text != nullptr && ok != nullptr) {
        testing::TypeInto(addressee, QStringLiteral("W1AW"));
        testing::TypeInto(text, QStringLiteral("see you at the hamfest"));
        ok->click();
        composed = true;
      }
      if (dialog->isVisible()) {
        stillOpen = dialog->windowTitle().toStdString();
        dialog->reject();
      }
    };
    QTimer::singleShot(0, [&compose] { compose(100); });
    ASSERT_TRUE(HandleFunctionKey(state, 7, false));  // F7: New Message
    ASSERT_TRUE(composed) << "the New Message Dialog did not open";
    ASSERT_TRUE(stillOpen.empty()) << stillOpen << " stayed open after OK";
    ASSERT_EQ(state.reception.messages.FirstFree(), 1u);
    const MessageRecord& message = state.reception.messages[0];
    const std::string line = ":W1AW     :see you at the hamfest{" + message.number.str();
    ASSERT_TRUE(testing::WaitFor([&] { return Record().find(line) != std::string::npos; }, RunEvents))
        << "the message did not reach the TNC: " << Record();
    ASSERT_TRUE(testing::WaitFor([&] { return message.acknowledged; }, RunEvents))
        << "the acknowledgement did not come back from the TNC";

    ASSERT_TRUE(state.commands.Dispatch(kCmdMessageList));
    MessageListView* list = FindMessageList(state.lists);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lines().lineCount(), 1);
    EXPECT_EQ(MessageAckText(message, list->ShowContext()), "A");
    RunEvents();
    if (const char* shot = std::getenv("KORVANE_MESSAGE_SCREENSHOT")) frame.grab().save(QString::fromLocal8Bit(shot));
    shell.ShutDown();
  }
}

}  // namespace
}  // namespace korvane
