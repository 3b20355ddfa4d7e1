// The "New Message Dialog" and "Message Auto Answer" logic: the opening, the
// addressee check and the port boxes, the shortcuts, what OK hands to the
// messaging side (UTF-8 texts in messages of at most 67 bytes, never cut
// inside a character), and how the composer is opened.
#include <gtest/gtest.h>

#include "core/messaging/long_message.hpp"
#include "core/messaging/own_messages.hpp"
#include "core/station_table.hpp"
#include "ui/empty_map_window.hpp"
#include "ui/lists/station_info.hpp"
#include "ui/lists/station_list.hpp"
#include "ui/messages/auto_answer_dialog.hpp"
#include "ui/messages/message_characters.hpp"
#include "ui/messages/new_message_dialog.hpp"
#include "ui/messages_test_support.hpp"

namespace korvane {
namespace {

using testing_messages::kOwnCall;
using testing_messages::MessagesRig;

class ComposerTest : public ::testing::Test {
 protected:
  ComposerTest() {
    // The own station is record 0, as after start-up.
    AddStation(kOwnCall, '0');
  }
  int AddStation(std::string_view call, char portCode) {
    const int index = FindOrAddStation(rig.rig.context, call, FromPort::TncPort, portCode, software_code::kNone);
    EXPECT_GE(index, 0) << call;
    if (index >= 0) Station(index).portCode = portCode;
    return index;
  }
  korvane::Station& Station(int index) { return rig.rig.state.stations[index]; }
  NewMessageDialogModel Open() { return NewMessageDialogModel(rig.messages, rig.actions); }
  void OpenPorts(bool hf, bool vhf, bool tcpIp, MessagePortWiring wiring) {
    rig.actions.ports = MessagePorts{hf, vhf, tcpIp, wiring};
  }
  std::vector<std::string> RecordTexts() {
    std::vector<std::string> out;
    for (const MessageRecord& r : rig.table()) out.push_back(r.text.str());
    return out;
  }

  MessagesRig rig;
};

TEST_F(ComposerTest, OpeningWithNothingRememberedAsksForAnAddressee) {
  const NewMessageDialogModel dialog = Open();
  EXPECT_EQ(dialog.addressee(), "");
  EXPECT_EQ(dialog.info(), "Don't send messages to yourself");
  EXPECT_EQ(dialog.focus(), ComposerFocus::Addressee);
  EXPECT_FALSE(dialog.okEnabled());
  // The number to come is shown, not taken.
  MessageCounters counters = rig.table().counters;
  EXPECT_EQ(dialog.number(), NextMessageNumber(counters, rig.rig.clock.CurrentSeconds(), NumberUse::Peek));
  EXPECT_EQ(NextMessageNumber(rig.table().counters, rig.rig.clock.CurrentSeconds(), NumberUse::Peek), dialog.number());
}

TEST_F(ComposerTest, OpeningWithTheOwnCallRememberedLeavesToEmpty) {
  rig.messages.memory.addressee = std::string(kOwnCall);
  rig.messages.memory.text = "kept";
  const NewMessageDialogModel dialog = Open();
  EXPECT_EQ(dialog.addressee(), "");
  EXPECT_EQ(dialog.info(), "Don't send messages to yourself");
  EXPECT_EQ(dialog.text(), "kept");
}

TEST_F(ComposerTest, OpeningForAStationAddressesItAndForgetsTheText) {
  const int w1aw = AddStation("W1AW", '2');
  rig.messages.memory.addressee = "KB1ABC";
  rig.messages.memory.text = "old text";
  rig.messages.memory.stationIndex = w1aw;
  const NewMessageDialogModel dialog = Open();
  EXPECT_EQ(dialog.addressee(), "W1AW");
  EXPECT_EQ(dialog.text(), "");
  EXPECT_EQ(dialog.info(), "");
  EXPECT_EQ(dialog.focus(), ComposerFocus::Text);
  EXPECT_EQ(rig.messages.memory.addressee, "W1AW");
}

struct PortCase {
  const char* name;
  MessagePorts ports;
  bool station;         // the addressee has a Station record
  char portCode;        // where it was last heard
  std::uint8_t flags;   // its message port flags
  std::array<bool, 3> enabled;
  std::array<bool, 3> checked;
};

TEST_F(ComposerTest, PortBoxesFollowTheOpenPortsAndTheAddresseesStation) {
  using W = MessagePortWiring;
  const PortCase rows[] = {
      {"heard on port 2, dual port", {true, false, false, W::DualPort}, true, '2', 0,
       {true, true, false}, {false, true, false}},
      {"never heard, VHF open, two ports", {true, true, false, W::TwoPorts}, false, 0, 0,
       {true, true, false}, {false, true, false}},
      {"never heard, only HF open, two ports", {true, false, false, W::TwoPorts}, false, 0, 0,
       {true, false, false}, {true, false, false}},
      {"one port: no box is checked", {false, true, false, W::SinglePort}, true, '2', 0,
       {false, true, false}, {false, false, false}},
      {"TCP/IP open names the port", {false, true, true, W::SinglePort}, true, 'T', 0,
       {false, true, true}, {false, false, true}},
      {"heard on H", {true, true, false, W::TwoPorts}, true, 'H', 0, {true, true, false}, {true, false, false}},
      {"heard on another code: HF and VHF", {true, true, false, W::TwoPorts}, true, '0', 0,
       {true, true, false}, {true, true, false}},
      {"remembered flags win", {true, true, true, W::TwoPorts}, true, '2', kHfMessagePort | kTcpIpMessagePort,
       {true, true, true}, {true, false, true}},
      {"a flag of a closed port stays unchecked", {true, false, false, W::DualPort}, true, '2', kTcpIpMessagePort,
       {true, true, false}, {false, false, false}},
  };
  for (const auto& row : rows) {
    MessagesRig r;
    r.actions.ports = row.ports;
    if (row.station) {
      const int index = FindOrAddStation(r.rig.context, "W1AW", FromPort::TncPort, '2', software_code::kNone);
      ASSERT_GE(index, 0);
      r.rig.state.stations[index].portCode = row.portCode;
      r.rig.state.stations[index].messagePortFlags = row.flags;
    }
    NewMessageDialogModel dialog(r.messages, r.actions);
    dialog.SetAddressee("w1aw");
    EXPECT_EQ(dialog.addressee(), "W1AW") << row.name;
    for (PortBox box : kPortBoxes) {
      const auto i = static_cast<std::size_t>(box);
      EXPECT_EQ(dialog.portEnabled(box), row.enabled[i]) << row.name << " box " << i;
      EXPECT_EQ(dialog.portChecked(box), row.checked[i]) << row.name << " box " << i;
    }
  }
}

TEST_F(ComposerTest, AClickTogglesOnlyAnEnabledBox) {
  OpenPorts(true, false, false, MessagePortWiring::SinglePort);
  NewMessageDialogModel dialog = Open();
  dialog.TogglePort(PortBox::Hf);
  EXPECT_TRUE(dialog.portChecked(PortBox::Hf));
  dialog.TogglePort(PortBox::Hf);
  EXPECT_FALSE(dialog.portChecked(PortBox::Hf));
  dialog.TogglePort(PortBox::TcpIp);
  EXPECT_FALSE(dialog.portChecked(PortBox::TcpIp));
}

TEST_F(ComposerTest, AddresseeCheckWarnsOfObjectsAndOfTheOwnCall) {
  const int object = AddStation("MARATHON", '2');
  Station(object).badgeCode = badge::kObject;
  NewMessageDialogModel dialog = Open();
  dialog.SetAddressee("marathon");
  EXPECT_EQ(dialog.info(), "Can't send Messages to OBJECTS");
  dialog.SetAddressee("W1AW");
  EXPECT_EQ(dialog.info(), "");
  dialog.SetAddressee("N0CALL");
  EXPECT_EQ(dialog.info(), "") << "without a remembered addressee the own call is not questioned";
  rig.messages.memory.addressee = "W1AW";
  NewMessageDialogModel remembered = Open();
  remembered.SetAddressee("n0call");
  EXPECT_EQ(remembered.info(), "Don't send messages to yourself");
}

TEST_F(ComposerTest, BulletinButtonCountsOneToNineAndRoundAgain) {
  NewMessageDialogModel dialog = Open();
  std::vector<std::string> names;
  for (int i = 0; i < 10; ++i) {
    dialog.PressBulletin();
    names.push_back(dialog.addressee());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"BLN1", "BLN2", "BLN3", "BLN4", "BLN5", "BLN6", "BLN7", "BLN8", "BLN9",
                                             "BLN1"}));
  EXPECT_EQ(dialog.info(), "Bulletins get sent every 20 min for 4 hours");
  EXPECT_EQ(dialog.focus(), ComposerFocus::Text);
}

TEST_F(ComposerTest, AnnouncementButtonCountsAToZAndRoundAgain) {
  rig.table().counters.announcementCounter = 'Y';
  NewMessageDialogModel dialog = Open();
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    dialog.PressAnnouncement();
    names.push_back(dialog.addressee());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"BLNY", "BLNZ", "BLNA"}));
  EXPECT_EQ(dialog.info(), "Announcements get sent once an hour for 4 days");
}

TEST_F(ComposerTest, MessageToNwsFillsTheWeatherServiceAndThePlace) {
  rig.actions.settings = ComposerSettings{"NWSBOX", "MA", "Middlesex", "Boxborough Township Center"};
  NewMessageDialogModel dialog = Open();
  dialog.PressMessageToNws();
  EXPECT_EQ(dialog.addressee(), "NWSBOX");
  EXPECT_EQ(dialog.text(), "MA-Mid-Boxborough Town ");
  EXPECT_EQ(dialog.focus(), ComposerFocus::Text);
  rig.actions.settings = ComposerSettings{"NWSBOX", "M", "Middlesex", "Boston"};
  NewMessageDialogModel shortState = Open();
  shortState.PressMessageToNws();
  EXPECT_EQ(shortState.text(), "M") << "a missing character ends the text as in a C format";
}

struct OkCase {
  const char* addressee;
  const char* text;
  bool enabled;
};

TEST_F(ComposerTest, OkNeedsTwoToNineCharactersAndAText) {
  const OkCase rows[] = {{"W1AW", "hi", true},     {"W", "hi", false},         {"KB", "hi", true},
                         {"KB1ABCDEF", "x", true}, {"KB1ABCDEFG", "x", false}, {"W1AW", "", false}};
  for (const auto& row : rows) {
    NewMessageDialogModel dialog = Open();
    dialog.SetAddressee(row.addressee);
    dialog.SetText(row.text);
    EXPECT_EQ(dialog.okEnabled(), row.enabled) << row.addressee << " / " << row.text;
    if (!row.enabled) {
      EXPECT_EQ(dialog.Accept(), ComposerOutcome::NotReady) << row.addressee;
    }
  }
  EXPECT_EQ(rig.table().FirstFree(), 0u) << "nothing reached the messaging side";
}

TEST_F(ComposerTest, TheEnterKeyAtTheEndOfTheTextIsRemovedAndTheTextKeptWhole) {
  NewMessageDialogModel dialog = Open();
  dialog.SetText("hello\r");
  EXPECT_EQ(dialog.text(), "hello");
  EXPECT_EQ(dialog.focus(), ComposerFocus::Text);
  std::string euros;
  for (int i = 0; i < 50; ++i) euros += "\xE2\x82\xAC";  // 150 bytes
  dialog.SetText(euros);
  EXPECT_EQ(dialog.text().size(), 126u) << "127 bytes at most, cut before a whole character";
  EXPECT_TRUE(IsUtf8(dialog.text()));
}

TEST_F(ComposerTest, OkQueuesTheMessageOnTheLastCheckedPortAndRemembersTheBoxes) {
  OpenPorts(true, true, false, MessagePortWiring::TwoPorts);
  rig.actions.autoAnswer.enabled = true;
  rig.messages.memory.addressee = "W1AW";
  rig.messages.memory.text = "remembered";
  NewMessageDialogModel dialog = Open();
  dialog.SetAddressee("w1aw");
  ASSERT_TRUE(dialog.portChecked(PortBox::Vhf));
  dialog.TogglePort(PortBox::Hf);
  dialog.SetText("Field Day at noon");
  const std::uint16_t heardBefore = Station(0).messagesHeard;
  ASSERT_EQ(dialog.Accept(), ComposerOutcome::Sent);
  ASSERT_EQ(rig.table().FirstFree(), 1u);
  const MessageRecord& r = rig.table()[0];
  EXPECT_TRUE(r.outgoing);
  EXPECT_EQ(r.sender, kOwnCall);
  EXPECT_EQ(r.addressee, "W1AW");
  EXPECT_EQ(r.text, "Field Day at noon");
  EXPECT_EQ(r.portCode, '2') << "VHF, the last checked box in HF, VHF, TCP/IP order";
  EXPECT_EQ(r.number.size(), 3u);
  EXPECT_EQ(rig.outgoing.messageRecords, (std::vector<int>{0})) << "nothing pending: sent at once";
  const int w1aw = FindStation(rig.rig.state.stations, "W1AW");
  ASSERT_GE(w1aw, 0) << "the addressee got a Station record";
  EXPECT_EQ(r.stationIndex, w1aw);
  EXPECT_EQ(Station(w1aw).messagePortFlags, kHfMessagePort | kVhfMessagePort);
  EXPECT_EQ(rig.actions.switches, (std::vector<bool>{false})) << "composing switches the auto-answer off";
  EXPECT_EQ(Station(0).messagesHeard, heardBefore + 1);
  EXPECT_EQ(rig.messages.memory.addressee, "");
  EXPECT_EQ(rig.messages.memory.text, "");
  // The next time the station's boxes come back.
  rig.messages.memory.addressee = "W1AW";
  const NewMessageDialogModel again = Open();
  EXPECT_TRUE(again.portChecked(PortBox::Hf));
  EXPECT_TRUE(again.portChecked(PortBox::Vhf));
}

TEST_F(ComposerTest, ThreeMessagesToOneStationGoOneAfterAnother) {
  for (const char* text : {"one", "two", "three"}) {
    NewMessageDialogModel dialog = Open();
    dialog.SetAddressee("W1AW");
    dialog.SetText(text);
    ASSERT_EQ(dialog.Accept(), ComposerOutcome::Sent);
  }
  EXPECT_EQ(RecordTexts(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_FALSE(rig.table()[0].held);
  EXPECT_TRUE(rig.table()[1].held);
  EXPECT_TRUE(rig.table()[2].held);
  EXPECT_EQ(rig.outgoing.messageRecords, (std::vector<int>{0}));
}

TEST_F(ComposerTest, WeatherServiceAddresseesOnlyBeep) {
  NewMessageDialogModel dialog = Open();
  dialog.SetAddressee("nws-warn");
  dialog.SetText("test");
  EXPECT_EQ(dialog.Accept(), ComposerOutcome::Refused);
  EXPECT_EQ(rig.system.beeps, 1);
  EXPECT_EQ(rig.table().FirstFree(), 0u);
  EXPECT_TRUE(rig.actions.switches.empty());
}

TEST_F(ComposerTest, BulletinsGetNoStationRecord) {
  NewMessageDialogModel dialog = Open();
  dialog.PressBulletin();
  dialog.SetText("net tonight");
  const std::size_t stations = rig.rig.state.stations.usedCount();
  ASSERT_EQ(dialog.Accept(), ComposerOutcome::Sent);
  EXPECT_EQ(rig.rig.state.stations.usedCount(), stations);
  EXPECT_EQ(rig.table()[0].addressee, "BLN1");
  EXPECT_EQ(rig.table()[0].stationIndex, -1);
  EXPECT_EQ(rig.table()[0].kind, MessageKind::Bulletin);
}

struct LongTextCase {
  const char* name;
  std::string text;
};

// What OK hands over, however long and whatever the characters: every
// message at most 67 bytes, each one whole UTF-8, all the text sent.
TEST_F(ComposerTest, LongTextsGoAsWholeCharactersOfAtMost67Bytes) {
  std::string emoji;
  for (int i = 0; i < 30; ++i) emoji += "\xF0\x9F\x93\xA1";  // 120 bytes
  std::string offset = "x";
  for (int i = 0; i < 30; ++i) offset += "\xF0\x9F\x98\x80";
  std::string mixed;
  for (int i = 0; i < 20; ++i) mixed += "a\xC3\xA9\xE2\x82\xAC";
  std::string shortButWide;
  for (int i = 0; i < 12; ++i) shortButWide += "\xE2\x82\xAC";  // 12 characters, 36 bytes: one message
  const LongTextCase rows[] = {{"a hundred letters", std::string(100, 'x')},
                               {"four-byte characters", emoji},
                               {"four-byte characters off by one", offset},
                               {"mixed widths", mixed},
                               {"short but wide", shortButWide + shortButWide}};
  for (const auto& row : rows) {
    MessagesRig r;
    NewMessageDialogModel dialog(r.messages, r.actions);
    dialog.SetAddressee("W1AW");
    dialog.SetText(row.text);
    ASSERT_EQ(dialog.text(), row.text) << row.name;
    ASSERT_EQ(dialog.Accept(), ComposerOutcome::Sent) << row.name;
    std::string joined;
    for (const MessageRecord& m : r.table()) {
      EXPECT_LE(m.text.size(), 67u) << row.name;
      EXPECT_TRUE(IsUtf8(m.text.view())) << row.name << ": a message ends in part of a character";
      joined += m.text.view();
    }
    EXPECT_EQ(joined, row.text) << row.name;
  }
  MessagesRig r;
  NewMessageDialogModel dialog(r.messages, r.actions);
  dialog.SetAddressee("W1AW");
  dialog.SetText(std::string(100, 'x'));
  dialog.Accept();
  ASSERT_EQ(r.table().FirstFree(), 2u);
  EXPECT_EQ(r.table()[0].text.size(), 64u);
  EXPECT_EQ(r.table()[1].text.size(), 36u);
}

TEST_F(ComposerTest, ALongBulletinTakesConsecutiveNames) {
  NewMessageDialogModel dialog = Open();
  dialog.PressBulletin();
  dialog.SetText(std::string(100, 'b'));
  ASSERT_EQ(dialog.Accept(), ComposerOutcome::Sent);
  ASSERT_EQ(rig.table().FirstFree(), 2u);
  EXPECT_EQ(rig.table()[0].addressee, "BLN1");
  EXPECT_EQ(rig.table()[1].addressee, "BLN2");
  NewMessageDialogModel next = Open();
  next.PressBulletin();
  EXPECT_EQ(next.addressee(), "BLN3") << "the button goes on after the last name used";
}

// ---- Opening the composer ----

TEST_F(ComposerTest, NewMessageForgetsWhatWasRememberedAndOpensTheDialog) {
  rig.messages.memory.addressee = "W1AW";
  rig.messages.memory.text = "old";
  NewMessage(rig.messages);
  EXPECT_EQ(rig.composerRuns, 1);
  EXPECT_EQ(rig.messages.memory.addressee, "");
  EXPECT_EQ(rig.messages.memory.text, "");
  EXPECT_EQ(rig.messages.memory.stationIndex, kNoStation);
}

TEST_F(ComposerTest, OpeningWithoutAStationTakesTheActiveWindowsStation) {
  AddStation("W1AW", '2');
  const int kb1abc = AddStation("KB1ABC", '2');
  // A station list whose current line is KB1ABC.
  CWindow* list = OpenStationList(rig.lists, kSubStationList);
  ASSERT_NE(list, nullptr);
  auto& view = static_cast<StationListView&>(*static_cast<CListWindow*>(list)->view());
  for (std::int32_t i = 0; i < view.lines().lineCount(); ++i) {
    if (view.lines().line(i).record == kb1abc) view.SelectLine(i, ClearOthers::Yes);
  }
  OpenMessageComposer(rig.messages, kNoStation);
  EXPECT_EQ(rig.messages.memory.stationIndex, kb1abc);
  // A station information window gives its station.
  CWindow* info = CreateStationInfoWindow(rig.lists, 1);
  ASSERT_NE(info, nullptr);
  OpenMessageComposer(rig.messages, kNoStation);
  EXPECT_EQ(rig.messages.memory.stationIndex, 1);
  // A map window asks the maps.
  CWindow* map = OpenWindow(std::make_unique<EmptyMapWindow>(rig.env, Point{800, 600}));
  ASSERT_NE(map, nullptr);
  OpenMessageComposer(rig.messages, kNoStation);
  EXPECT_EQ(rig.messages.memory.stationIndex, kNoStation) << "no map selection wired";
  rig.messages.selectedStationOfMap = [map, kb1abc](const CWindow& w) { return &w == map ? kb1abc : kNoStation; };
  OpenMessageComposer(rig.messages, kNoStation);
  EXPECT_EQ(rig.messages.memory.stationIndex, kb1abc);
  // Without an active window there is no station.
  rig.env.registry.SetActive(nullptr);
  OpenMessageComposer(rig.messages, kNoStation);
  EXPECT_EQ(rig.messages.memory.stationIndex, kNoStation);
  EXPECT_EQ(rig.composerRuns, 5);
}

TEST_F(ComposerTest, WithoutAComposerTheOpeningBeeps) {
  rig.messages.runComposer = nullptr;
  OpenMessageComposer(rig.messages, kNoStation);
  EXPECT_EQ(rig.system.beeps, 1);
  EXPECT_EQ(rig.composerRuns, 0);
}

// ---- Message Auto Answer ----

TEST_F(ComposerTest, AutoAnswerSwitchesAtOnceOkStoresTheTextCancelPutsTheSwitchBack) {
  rig.actions.autoAnswer = AutoAnswerSettings{false, "old"};
  {
    AutoAnswerDialogModel dialog(rig.actions);
    EXPECT_FALSE(dialog.enabled());
    EXPECT_EQ(dialog.text(), "old");
    dialog.SetEnabled(true);
    EXPECT_TRUE(rig.actions.autoAnswer.enabled) << "at once";
    dialog.SetText("gone fishing");
    EXPECT_EQ(rig.actions.autoAnswer.text, "old") << "the text only with OK";
    dialog.Cancel();
    EXPECT_FALSE(rig.actions.autoAnswer.enabled);
    EXPECT_EQ(rig.actions.autoAnswer.text, "old");
  }
  {
    AutoAnswerDialogModel dialog(rig.actions);
    dialog.SetEnabled(true);
    std::string text(57, 'a');
    text += "\xC3\xA9\xC3\xA9";  // 61 bytes: the second character does not fit
    dialog.SetText(text);
    dialog.Accept();
    EXPECT_TRUE(rig.actions.autoAnswer.enabled);
    EXPECT_EQ(rig.actions.autoAnswer.text, std::string(57, 'a') + "\xC3\xA9");
  }
}

}  // namespace
}  // namespace korvane
