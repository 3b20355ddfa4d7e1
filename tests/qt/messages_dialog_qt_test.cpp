// The message dialogs as Qt dialogs (offscreen): the "New Message Dialog"
// with its items named by their numbers, a message composed by typing and
// what OK hands to the messaging side; the "Message Auto Answer" dialog;
// and the three message commands in the running program's wiring.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/menu/shell_commands.hpp"
#include "app/startup/application_shell.hpp"
#include "core/line_intake.hpp"
#include "platform/clock.hpp"
#include "qt/main_frame.hpp"
#include "qt/messages/auto_answer_dialog_qt.hpp"
#include "qt/messages/new_message_dialog_qt.hpp"
#include "qt/qt_text.hpp"
#include "qt/shell_qt_wiring.hpp"
#include "ui/messages/message_characters.hpp"
#include "ui/messages/message_list.hpp"
#include "support/qt_typing.hpp"
#include "ui/messages_test_support.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing_messages::MessagesRig;

// Types into a line edit the way a person does: key presses at the end.
void TypeInto(QLineEdit* edit, const QString& text) {
  ASSERT_NE(edit, nullptr);
  testing::TypeInto(edit, text);
}

template <typename W>
W* Item(QWidget& dialog, int number) {
  return dialog.findChild<W*>(QString::number(number));
}

class MessageDialogsQt : public ::testing::Test {
 protected:
  MessageDialogsQt() {
    rig.actions.ports = MessagePorts{true, true, false, MessagePortWiring::TwoPorts};
    const int own = FindOrAddStation(rig.rig.context, "N0CALL", FromPort::Program, '0', software_code::kNone);
    EXPECT_EQ(own, 0);
  }
  MessagesRig rig;
};

TEST_F(MessageDialogsQt, NewMessageDialogHasItsTitleAndNumberedItems) {
  NewMessageDialogModel model(rig.messages, rig.actions);
  NewMessageDialog dialog(model);
  EXPECT_EQ(dialog.windowTitle(), "New Message Dialog");
  EXPECT_NE(Item<QLineEdit>(dialog, 3), nullptr);
  EXPECT_NE(Item<QLineEdit>(dialog, 4), nullptr);
  EXPECT_EQ(Item<QLabel>(dialog, 5)->text(), TextFromBytes(model.number()));
  EXPECT_EQ(Item<QCheckBox>(dialog, 9)->text(), "HF (P1)");
  EXPECT_EQ(Item<QCheckBox>(dialog, 10)->text(), "VHF (P2)");
  EXPECT_EQ(Item<QCheckBox>(dialog, 11)->text(), "TCP/IP");
  EXPECT_FALSE(Item<QCheckBox>(dialog, 11)->isEnabled()) << "TCP/IP is closed";
  EXPECT_EQ(Item<QPushButton>(dialog, 13)->text(), "Bulletin");
  EXPECT_EQ(Item<QPushButton>(dialog, 15)->text(), "Announcement");
  EXPECT_EQ(Item<QPushButton>(dialog, 16)->text(), "Msg to NWS");
  EXPECT_EQ(Item<QLabel>(dialog, 14)->text(), "Don't send messages to yourself");
  EXPECT_FALSE(Item<QPushButton>(dialog, 1)->isEnabled());
  EXPECT_NE(Item<QPushButton>(dialog, 2), nullptr);
}

TEST_F(MessageDialogsQt, ComposingAMessageHandsItsBytesToTheMessagingSide) {
  NewMessageDialogModel model(rig.messages, rig.actions);
  NewMessageDialog dialog(model);
  dialog.show();
  TypeInto(Item<QLineEdit>(dialog, 3), "w1aw");
  EXPECT_EQ(Item<QLineEdit>(dialog, 3)->text(), "W1AW") << "upper-cased as typed";
  EXPECT_TRUE(Item<QCheckBox>(dialog, 10)->isChecked()) << "never heard: VHF, the open VHF port";
  Item<QCheckBox>(dialog, 9)->click();
  EXPECT_TRUE(Item<QCheckBox>(dialog, 9)->isChecked());
  // A text of 70 characters and more bytes: more than one message.
  const QString text = QString::fromUtf8("Grüße aus Köln, wir hören euch auf 145.800 — bis später, 73 ")
                       .leftJustified(70, QChar(0x00E9));
  TypeInto(Item<QLineEdit>(dialog, 4), text);
  ASSERT_TRUE(Item<QPushButton>(dialog, 1)->isEnabled());
  Item<QPushButton>(dialog, 1)->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(dialog.outcome(), ComposerOutcome::Sent);

  // What reached the messaging side: own messages to W1AW on VHF, each at
  // most 67 bytes of whole UTF-8 characters, together the typed text.
  const std::string typed = text.toUtf8().toStdString();
  ASSERT_GT(typed.size(), 67u);
  std::string joined;
  int count = 0;
  for (const MessageRecord& r : rig.table()) {
    ++count;
    EXPECT_TRUE(r.outgoing);
    EXPECT_EQ(r.addressee, "W1AW");
    EXPECT_EQ(r.portCode, '2');
    EXPECT_EQ(r.number.size(), 3u);
    EXPECT_LE(r.text.size(), 67u);
    EXPECT_TRUE(IsUtf8(r.text.view())) << r.text.str();
    joined += r.text.view();
  }
  EXPECT_GE(count, 2);
  // The pieces are the typed text but for the spaces dropped at the cuts.
  std::string withoutSpaces;
  for (char c : typed) {
    if (c != ' ') withoutSpaces += c;
  }
  std::string joinedWithoutSpaces;
  for (char c : joined) {
    if (c != ' ') joinedWithoutSpaces += c;
  }
  EXPECT_EQ(joinedWithoutSpaces, withoutSpaces);
  EXPECT_EQ(rig.outgoing.messageRecords, (std::vector<int>{0})) << "the first piece at once, the second held";
  EXPECT_TRUE(rig.table()[1].held);
  const int w1aw = FindStation(rig.rig.state.stations, "W1AW");
  ASSERT_GE(w1aw, 0);
  EXPECT_EQ(rig.rig.state.stations[w1aw].messagePortFlags, kHfMessagePort | kVhfMessagePort);
}

TEST_F(MessageDialogsQt, EnterInTheTextDoesNotSend) {
  rig.messages.memory.addressee = "W1AW";
  NewMessageDialogModel model(rig.messages, rig.actions);
  NewMessageDialog dialog(model);
  dialog.show();
  QLineEdit* text = Item<QLineEdit>(dialog, 4);
  ASSERT_TRUE(text->hasFocus() || model.focus() == ComposerFocus::Text);
  TypeInto(text, "hello");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(text, &enter);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(text->text(), "hello");
  EXPECT_EQ(rig.table().FirstFree(), 0u);
}

TEST_F(MessageDialogsQt, BulletinButtonFillsTheAddresseeAndTheInformationLine) {
  NewMessageDialogModel model(rig.messages, rig.actions);
  NewMessageDialog dialog(model);
  Item<QPushButton>(dialog, 13)->click();
  EXPECT_EQ(Item<QLineEdit>(dialog, 3)->text(), "BLN1");
  EXPECT_EQ(Item<QLabel>(dialog, 14)->text(), "Bulletins get sent every 20 min for 4 hours");
  Item<QPushButton>(dialog, 15)->click();
  EXPECT_EQ(Item<QLineEdit>(dialog, 3)->text(), "BLNA");
}

TEST_F(MessageDialogsQt, AutoAnswerDialogSwitchesAtOnceAndCancelPutsItBack) {
  rig.actions.autoAnswer = AutoAnswerSettings{false, "back soon"};
  {
    AutoAnswerDialogModel model(rig.actions);
    AutoAnswerDialog dialog(model);
    EXPECT_EQ(dialog.windowTitle(), "Message Auto Answer");
    EXPECT_EQ(Item<QRadioButton>(dialog, 3)->text(), "Auto Answer enabled");
    EXPECT_TRUE(Item<QRadioButton>(dialog, 4)->isChecked());
    EXPECT_EQ(Item<QLineEdit>(dialog, 5)->text(), "back soon");
    Item<QRadioButton>(dialog, 3)->click();
    EXPECT_TRUE(rig.actions.autoAnswer.enabled);
    Item<QPushButton>(dialog, 2)->click();
    EXPECT_FALSE(rig.actions.autoAnswer.enabled);
  }
  {
    AutoAnswerDialogModel model(rig.actions);
    AutoAnswerDialog dialog(model);
    Item<QRadioButton>(dialog, 3)->click();
    TypeInto(Item<QLineEdit>(dialog, 5), QString::fromUtf8(" — QRT"));
    Item<QPushButton>(dialog, 1)->click();
    EXPECT_TRUE(rig.actions.autoAnswer.enabled);
    EXPECT_EQ(rig.actions.autoAnswer.text, "back soon — QRT");
  }
}

// ---- The running program's wiring ----

class MessageCommandsQt : public ::testing::Test {
 protected:
  MessageCommandsQt()
      : root_(fs::temp_directory_path() / ("korvane-messages-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "Maps");
  }
  ~MessageCommandsQt() override { fs::remove_all(root_); }
  fs::path root_;
  testing::RecordingAlertPresenter alerts_;
  ManualClock clock_{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6})};
};

TEST_F(MessageCommandsQt, NewMessageMessageListAndClearMessagesWorkInTheProgram) {
  ApplicationState state(root_.string(), clock_);
  ApplicationShell shell(state);
  MainFrame frame(state, &shell);
  frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
  state.windows.alerts.SetPresenter(&alerts_);
  frame.resize(1000, 600);
  frame.show();
  shell.Start(frame);
  state.settings.callSign = "K1KVN";
  state.reception.settings.ownCallsign = "K1KVN";
  {
    QtShellWiring wiring(state, shell, frame);
    frame.UpdateActions();
    for (int command : {kCmdNewMessage, kCmdMessageList, kCmdClearMessages}) {
      ASSERT_FALSE(frame.ActionsFor(command).empty()) << command;
      EXPECT_TRUE(frame.ActionsFor(command).front()->isEnabled()) << command;
    }
    // F7 opens the composer; the message typed there goes into the table.
    bool composed = false;
    QTimer::singleShot(0, [&composed] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || dialog->windowTitle() != "New Message Dialog") return;
      TypeInto(Item<QLineEdit>(*dialog, 3), "W1AW");
      TypeInto(Item<QLineEdit>(*dialog, 4), "see you at the hamfest");
      Item<QPushButton>(*dialog, 1)->click();
      composed = true;
    });
    ASSERT_TRUE(HandleFunctionKey(state, 7, false));
    ASSERT_TRUE(composed) << "the New Message Dialog did not open";
    ASSERT_EQ(state.reception.messages.FirstFree(), 1u);
    EXPECT_EQ(state.reception.messages[0].addressee, "W1AW");
    EXPECT_EQ(state.reception.messages[0].text, "see you at the hamfest");
    EXPECT_EQ(state.reception.messages[0].sender, "K1KVN");

    // W1AW acknowledges it; the list shows it acknowledged, and is checked
    // in the Lists menu while open.
    const std::string ack = "W1AW>APRS::K1KVN    :ack" + state.reception.messages[0].number.str();
    ProcessMonitoredLine(shell.startup().receptionContext(), ack, FromPort::TncPort, '2');
    EXPECT_TRUE(state.reception.messages[0].acknowledged);
    ASSERT_TRUE(state.commands.Dispatch(kCmdMessageList));
    MessageListView* list = FindMessageList(state.lists);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lines().lineCount(), 1);
    EXPECT_EQ(MessageAckText(state.reception.messages[0], list->ShowContext()), "A");
    EXPECT_EQ(MessageLineColour(state.reception.messages[0], list->ShowContext()), TextColour::Green);
    EXPECT_EQ(state.commands.IsChecked(kCmdMessageList), true);
    if (const char* shot = std::getenv("KORVANE_MESSAGE_LIST_SCREENSHOT")) {
      QApplication::processEvents(QEventLoop::AllEvents, 50);
      frame.grab().save(QString::fromLocal8Bit(shot));
    }

    // A window configuration opens the same window.
    ASSERT_TRUE(shell.openers().openList);
    EXPECT_EQ(FindMessageList(state.lists), &static_cast<CMessageListWindow*>(shell.openers().openList(kSubMessageList))->messages());

    // A station list's "Send APRS message to station" opens the composer for its station.
    const int w1aw = FindStation(state.reception.stations, "W1AW");
    ASSERT_GE(w1aw, 0) << "the addressee got a Station record";
    QString shownAddressee;
    QTimer::singleShot(0, [&shownAddressee] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      shownAddressee = Item<QLineEdit>(*dialog, 3)->text();
      Item<QPushButton>(*dialog, 2)->click();
    });
    ASSERT_NE(state.lists.actions, nullptr);
    EXPECT_TRUE(state.lists.actions->OpenMessageComposer(w1aw));
    EXPECT_EQ(shownAddressee, "W1AW");
    EXPECT_EQ(state.reception.messages.FirstFree(), 1u) << "Cancel sends nothing";

    ASSERT_TRUE(state.commands.Dispatch(kCmdClearMessages));
    EXPECT_EQ(state.reception.messages.FirstFree(), 0u);
    EXPECT_EQ(list->lines().lineCount(), 0);
    frame.DestroyWindows();
  }
}

}  // namespace
}  // namespace korvane
