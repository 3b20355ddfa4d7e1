// Messages heard through the line intake: stored once, acknowledged at once
// when numbered and addressed to us, answers matched to own messages, the
// alerts, the log, the kinds and their hand-offs, and the table kept within
// its capacity.
#include "core/messaging/receive_message.hpp"

#include <gtest/gtest.h>

#include "core/messaging/message_kinds.hpp"
#include "messaging_rig.hpp"

namespace korvane {
namespace {

using fakes::MessageSends;

class ReceiveMessageTest : public ::testing::Test {
 protected:
  fakes::MessagingRig m;
  fakes::RecordingReceptionEffects& effects = m.rig.effects;
};

TEST_F(ReceiveMessageTest, AMessageToUsIsStoredAndAcknowledgedAtOnceAndItsRepeatAgain) {
  m.Hear("KB1ABC>APRS,WIDE1-1::N0CALL   :hello{12");
  ASSERT_EQ(m.used(), 1u);
  const MessageRecord& r = m.record(0);
  EXPECT_EQ(r.kind, MessageKind::Numbered);
  EXPECT_EQ(r.number, "12");
  EXPECT_EQ(r.text, "hello");
  EXPECT_EQ(r.sender, "KB1ABC");
  EXPECT_EQ(r.addressee, "N0CALL");
  EXPECT_EQ(r.portCode, '2');
  EXPECT_FALSE(r.outgoing);
  EXPECT_EQ(r.totalCount, 1);
  EXPECT_FALSE(r.acknowledgementPending);
  EXPECT_EQ(m.sends.acks, (std::vector<MessageSends::Answer>{{"KB1ABC", "12", '2'}}));
  EXPECT_EQ(effects.beeps, 1);
  EXPECT_EQ(effects.statusLines, std::vector<std::string>{"New message"});
  EXPECT_EQ(effects.messageListShown, 1);
  EXPECT_EQ(m.station("KB1ABC").messagesHeard, 1);

  m.rig.clock.Advance(60);
  m.Hear("KB1ABC>APRS,WIDE1-1::N0CALL   :hello{12");
  ASSERT_EQ(m.used(), 1u) << "a repeat is the same record";
  EXPECT_TRUE(r.acknowledgementPending) << "acknowledged again at the next message pass";
  EXPECT_EQ(r.totalCount, 2);
  EXPECT_EQ(m.sends.acks.size(), 2u) << "every copy is acknowledged at once";
  EXPECT_EQ(m.sends.acks.back(), (MessageSends::Answer{"KB1ABC", "12", '2'}));
  EXPECT_EQ(effects.messageListShown, 1) << "no new alert for a repeat";
  EXPECT_EQ(m.station("KB1ABC").messagesHeard, 1);
}

TEST_F(ReceiveMessageTest, TheNewMailSoundReplacesTheBeepAndBeepsAre30SecondsApart) {
  m.Hear("KB1ABC>APRS::N0CALL   :one");
  m.rig.clock.Advance(30);
  m.Hear("KB1ABC>APRS::N0CALL   :two");
  EXPECT_EQ(effects.beeps, 1) << "30 seconds are not more than 30";
  m.rig.clock.Advance(1);
  m.Hear("KB1ABC>APRS::N0CALL   :three");
  EXPECT_EQ(effects.beeps, 2);
  EXPECT_EQ(effects.messageListShown, 3);

  m.rig.state.settings.messaging.announceNewMail = Switch::On;
  m.Hear("KB1ABC>APRS::N0CALL   :four");
  EXPECT_EQ(effects.beeps, 2);
  EXPECT_EQ(effects.sounds, (std::vector<fakes::SoundRecord>{{sound_event::kNewMessage, "KB1ABC"}}));
}

TEST_F(ReceiveMessageTest, TheOlderFormWithoutDataTypeIsAMessageToo) {
  m.Hear("KB1ABC>APRS:N0CALL   :hi{3");
  ASSERT_EQ(m.used(), 1u);
  EXPECT_EQ(m.record(0).text, "hi");
  EXPECT_EQ(m.sends.acks, (std::vector<MessageSends::Answer>{{"KB1ABC", "3", '2'}}));
}

TEST_F(ReceiveMessageTest, WithoutANumberOfOneToFiveLettersAndDigitsNothingIsAcknowledged) {
  const struct {
    const char* name;
    std::string line;
    std::string text;
  } rows[] = {
      {"seven digits", "KB1ABC>APRS::N0CALL   :hello{1234567", "hello{1234567"},
      {"six digits", "KB1ABC>APRS::N0CALL   :hello{123456", "hello{123456"},
      {"a brace first", "KB1ABC>APRS::N0CALL   :{5", "{5"},
      {"stream switches", "KB1ABC>APRS::N0CALL   :hi{1|~", "hi{1|~"},
      {"control-C", "KB1ABC>APRS::N0CALL   :hi{1\x03" "9", "hi{1 9"},
      {"a command", "KB1ABC>APRS::N0CALL   :hi{ K", "hi{ K"},
      {"8-bit", "KB1ABC>APRS::N0CALL   :hi{\xFF\xFE", "hi{\xFF\xFE"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fakes::MessagingRig fresh;
    fresh.Hear(row.line);
    ASSERT_EQ(fresh.used(), 1u);
    EXPECT_EQ(fresh.record(0).number, "");
    EXPECT_EQ(fresh.record(0).text, row.text);
    EXPECT_TRUE(fresh.sends.acks.empty());
    EXPECT_EQ(fresh.rig.effects.messageListShown, 1) << "still a message to us";
    // Its repeat is no numbered message either: nothing is due at the pass.
    fresh.Hear(row.line);
    EXPECT_FALSE(fresh.record(0).acknowledgementPending);
  }
}

TEST_F(ReceiveMessageTest, AckAndRejWithoutANumberAreMessages) {
  m.Hear("KB1ABC>APRS::N0CALL   :ack");
  m.Hear("KB1ABC>APRS::N0CALL   :rej");
  m.Hear("KB1ABC>APRS::N0CALL   :Ack, see you at 8");
  ASSERT_EQ(m.used(), 3u);
  EXPECT_EQ(m.record(0).text, "ack");
  EXPECT_EQ(m.record(1).text, "rej");
  EXPECT_EQ(m.record(2).text, "Ack, see you at 8");
  EXPECT_EQ(effects.messageListShown, 3);
}

TEST_F(ReceiveMessageTest, WhatIsNotHeardOnAPortIsStoredButNeverAnsweredAlertedOrLogged) {
  // A replayed log or the start-up file.
  m.Hear("KB1ABC>APRS::N0CALL   :hello{12", '2', FromPort::Program);
  m.Hear("KB1ABC>APRS::N0CALL   :?PING?", '2', FromPort::Program);
  EXPECT_EQ(m.used(), 2u);
  EXPECT_TRUE(m.sends.acks.empty());
  EXPECT_TRUE(m.sends.records.empty());
  EXPECT_EQ(effects.beeps, 0);
  EXPECT_EQ(effects.messageListShown, 0);
  EXPECT_TRUE(effects.messageLog.empty());
  m.Hear("KB1ABC>APRS::N0CALL   :hello{12", '2', FromPort::Program);
  EXPECT_FALSE(m.record(0).acknowledgementPending);
}

TEST_F(ReceiveMessageTest, MessagesHeardOnAPortGoToTheMessageLogOnce) {
  m.Hear("KB1ABC>APRS::N0CALL   :hello{12");
  m.Hear("KB1ABC>APRS::N0CALL   :hello{12");
  m.Hear("W1AW>APRS:W2XYZ    :old form");
  EXPECT_EQ(effects.messageLog, (std::vector<std::pair<std::string, std::string>>{
                                    {"KB1ABC", ":N0CALL   :hello{12"}, {"W1AW", "W2XYZ    :old form"}}));
}

TEST_F(ReceiveMessageTest, KindsByAddresseeAndTextWithTheirSoundsAndHandOffs) {
  m.rig.state.settings.messaging.announceBulletins = Switch::On;
  m.rig.state.settings.messaging.announceAnnouncements = Switch::On;
  const struct {
    const char* line;
    MessageKind kind;
    bool sound;
  } rows[] = {
      {"W1AW>APRS::BLN1     :Net tonight", MessageKind::Bulletin, true},
      {"W1AW>APRS::BLNA     :Hamfest Sunday", MessageKind::Announcement, true},
      {"W1AW>APRS::BLN      :no digit, no letter", MessageKind::Numbered, false},
      {"W1AW>APRS::bln1     :case counts", MessageKind::Numbered, false},
      {"W1AW>APRS::NWS-WARN :Tornado warning", MessageKind::WeatherAlert, false},
      {"W1AW>APRS::RCM-1    :relay", MessageKind::Rcm, false},
      {"W1AW>APRS::KB1ABC   :N1\\ radiogram line", MessageKind::Radiogram, false},
      {"W1AW>APRS::KB1ABC   :hello", MessageKind::Numbered, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    effects.sounds.clear();
    const std::size_t before = m.used();
    m.Hear(row.line);
    ASSERT_EQ(m.used(), before + 1);
    EXPECT_EQ(m.record(static_cast<int>(before)).kind, row.kind);
    EXPECT_EQ(effects.SoundEvents(), row.sound ? std::vector<int>{sound_event::kNewBulletin} : std::vector<int>{});
  }
  EXPECT_EQ(m.handOffs.calls, (std::vector<std::string>{"alert W1AW NWS-WARN Tornado warning 2",
                                                        "radiogram W1AW KB1ABC N1\\ radiogram line #"}));
  EXPECT_TRUE(m.sends.acks.empty()) << "none of these is to us";

  m.rig.state.settings.messaging.announceBulletins = Switch::Off;
  effects.sounds.clear();
  m.Hear("W1AW>APRS::BLN2     :quiet");
  EXPECT_TRUE(effects.sounds.empty());
}

// Own messages and the answers to them.
class AnswersTest : public ReceiveMessageTest {
 protected:
  void SetUp() override {
    kb1abc = m.HearOwnAndKb1abc();
    ASSERT_GT(kb1abc, 0);
    m.rig.clock.Advance(5);
    own = m.Send("KB1ABC", "are you there?", MessageHold::SendAtOnce);
    ASSERT_EQ(own, 0);
    number = m.record(own).number.str();
    m.rig.clock.Advance(40);
  }
  int kb1abc = -1;
  int own = -1;
  std::string number;
};

TEST_F(AnswersTest, AckInEitherCaseAcknowledgesOnceAndASecondChangesNothing) {
  for (const char* ack : {"ack", "ACK"}) {
    SCOPED_TRACE(ack);
    fakes::MessagingRig fresh;
    fresh.HearOwnAndKb1abc();
    const int index = fresh.Send("KB1ABC", "are you there?", MessageHold::SendAtOnce);
    const std::string n = fresh.record(index).number.str();
    EXPECT_EQ(fresh.station("KB1ABC").messagesPending, 1);
    fresh.rig.clock.Advance(40);
    fresh.Hear("KB1ABC>APRS::N0CALL   :" + std::string(ack) + n);
    const MessageRecord& r = fresh.record(index);
    EXPECT_TRUE(r.acknowledged);
    EXPECT_EQ(r.acknowledgementTime, fresh.rig.clock.CurrentSeconds());
    EXPECT_EQ(r.acknowledgementDelay, 40u);
    EXPECT_EQ(fresh.station("KB1ABC").messagesPending, 0);
    EXPECT_EQ(fresh.used(), 1u) << "an acknowledgement is no message";

    fresh.rig.clock.Advance(40);
    fresh.Hear("KB1ABC>APRS::N0CALL   :" + std::string(ack) + n);
    EXPECT_EQ(r.acknowledgementDelay, 40u);
    EXPECT_EQ(fresh.station("KB1ABC").messagesPending, 0);
  }
}

TEST_F(AnswersTest, OnlyTheAddresseesAnswerToUsCounts) {
  m.Hear("W2XYZ>APRS::N0CALL   :ack" + number);   // another station
  m.Hear("KB1ABC>APRS::W2XYZ    :ack" + number);  // to another station
  m.Hear("KB1ABC>APRS::N0CALL   :ack999x");         // another number
  EXPECT_FALSE(m.record(own).acknowledged);
  EXPECT_EQ(m.station("KB1ABC").messagesPending, 1);
  // An answer replayed from a log marks the message but leaves the count to
  // the station it belongs to.
  m.Hear("KB1ABC>APRS::N0CALL   :ack" + number, '2', FromPort::Program);
  EXPECT_TRUE(m.record(own).acknowledged);
  EXPECT_EQ(m.station("KB1ABC").messagesPending, 1);
}

TEST_F(AnswersTest, TheEmailGatewaysAckComesFromTheGateway) {
  const int email = m.Send("EMAIL", "me@example.org hello", MessageHold::SendAtOnce);
  m.Hear("W1AW>APRS::N0CALL   :ack" + m.record(email).number.str());
  EXPECT_TRUE(m.record(email).acknowledged);
  EXPECT_FALSE(m.record(own).acknowledged);
}

TEST_F(AnswersTest, RejStopsTheMessageAndShowsItRejected) {
  m.Hear("KB1ABC>APRS::N0CALL   :rej" + number);
  const MessageRecord& r = m.record(own);
  EXPECT_TRUE(r.rejected);
  EXPECT_FALSE(r.acknowledged);
  EXPECT_TRUE(r.finished());
  EXPECT_EQ(m.station("KB1ABC").messagesPending, 0);
  EXPECT_EQ(m.used(), 1u) << "a rejection is no message";
  // An ack afterwards changes nothing.
  m.Hear("KB1ABC>APRS::N0CALL   :ack" + number);
  EXPECT_FALSE(r.acknowledged);
}

TEST_F(AnswersTest, AReplyAckAcknowledgesOurMessageAndTheReplyIsAcknowledged) {
  m.Hear("KB1ABC>APRS::N0CALL   :yes I am{77}" + number);
  EXPECT_TRUE(m.record(own).acknowledged);
  EXPECT_EQ(m.station("KB1ABC").messagesPending, 0);
  ASSERT_EQ(m.used(), 2u);
  const MessageRecord& reply = m.record(1);
  EXPECT_EQ(reply.text, "yes I am");
  EXPECT_EQ(reply.number, "77");
  EXPECT_EQ(reply.replyAck, number);
  EXPECT_TRUE(reply.replyAckCapable);
  EXPECT_EQ(m.sends.acks, (std::vector<MessageSends::Answer>{{"KB1ABC", "77", '2'}}));

  // Our next message to that station carries the reply-ack of its message.
  const int next = m.Send("KB1ABC", "good", MessageHold::SendAtOnce);
  EXPECT_EQ(m.record(next).replyAck, "77");
  // Not to a station that did not use reply-acks.
  m.Hear("W2XYZ>APRS::N0CALL   :plain{88");
  const int other = m.Send("W2XYZ", "hi", MessageHold::SendAtOnce);
  EXPECT_EQ(m.record(other).replyAck, "");
}

TEST_F(AnswersTest, AQueryToUsIsAnsweredByAnOwnMessageWithoutNumberAndRaisesNoAlert) {
  m.Hear("KB1ABC>APRS,WIDE1-1::N0CALL   :?ping?{5");
  EXPECT_EQ(m.sends.acks, (std::vector<MessageSends::Answer>{{"KB1ABC", "5", '2'}}));
  ASSERT_EQ(m.used(), 3u);
  const MessageRecord& reply = m.record(2);
  EXPECT_TRUE(reply.outgoing);
  EXPECT_EQ(reply.kind, MessageKind::Unnumbered);
  EXPECT_EQ(reply.addressee, "KB1ABC");
  EXPECT_EQ(reply.text, "PATH= KB1ABC>APRS,WIDE1-1");
  EXPECT_EQ(reply.portCode, '2');
  EXPECT_EQ(m.sends.records.back(), 2);
  EXPECT_EQ(effects.messageListShown, 0);
  EXPECT_EQ(effects.beeps, 0);
  // "?APRS?" answers with the status through the transmit side.
  m.rig.state.settings.ownStatusText = "on the air tonight";
  m.Hear("KB1ABC>APRS::N0CALL   :?APRS?");
  EXPECT_EQ(m.sends.statusPorts, std::vector<char>{'2'});
}

TEST_F(AnswersTest, TheAutoAnswerRepliesOnceAndNeverToAnotherAutoAnswer) {
  m.rig.state.settings.messaging.autoAnswer = Switch::On;
  m.rig.state.settings.messaging.autoAnswerText = "Away from the radio";
  m.Hear("KB1ABC>APRS::N0CALL   :lunch?{9");
  ASSERT_EQ(m.used(), 3u);
  const MessageRecord& answer = m.record(2);
  EXPECT_EQ(answer.text, "AA:Away from the radio");
  EXPECT_EQ(answer.kind, MessageKind::Unnumbered);
  EXPECT_EQ(answer.number, "");
  EXPECT_EQ(answer.portCode, '2');
  EXPECT_EQ(m.sends.records.back(), 2);
  m.Hear("KB1ABC>APRS::N0CALL   :AA:gone fishing");
  m.Hear("KB1ABC>APRS::N0CALL   :autoreply: not here");
  EXPECT_EQ(m.used(), 5u) << "the two texts stored, neither answered";
}

// The table at its capacity: a message heard then drops the records that do
// not concern us, and when those alone fill more than half of it, their
// older half.
TEST(ReceiveMessageTable, AFullTableKeepsOwnMessagesAndTakesTheFirstFreeRecord) {
  const struct {
    const char* name;
    int ours;  // of 32 records, the first `ours` concern the own callsign
    std::size_t kept;
  } rows[] = {
      {"only messages between others", 0, 0},
      {"ten of ours", 10, 10},
      {"twenty of ours: the newer ten", 20, 10},
      {"all ours: the newer sixteen", 32, 16},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fakes::MessagingRig m(ReceptionCapacities{.messages = kMinimumMessageCapacity});
    for (int i = 0; i < 32; ++i) {
      const std::string n = std::to_string(i);
      m.Hear(i < row.ours ? "KB1ABC>APRS::N0CALL   :mine " + n : "W" + n + "AB>APRS::W2XYZ    :theirs " + n);
    }
    ASSERT_EQ(m.used(), 32u);
    m.rig.effects.statusLines.clear();
    m.Hear("KB1ABC>APRS::N0CALL   :one more{1");
    EXPECT_EQ(m.rig.effects.statusLines.front(), kMessageBufferOverflowText);
    EXPECT_EQ(m.rig.effects.messageRebuilds, 1);
    ASSERT_EQ(m.used(), row.kept + 1);
    EXPECT_EQ(m.record(static_cast<int>(row.kept)).text, "one more");
    for (std::size_t i = 0; i < row.kept; ++i) {
      const int first = row.ours - static_cast<int>(row.kept);
      EXPECT_EQ(m.record(static_cast<int>(i)).text, "mine " + std::to_string(first + static_cast<int>(i)));
    }
  }
}

}  // namespace
}  // namespace korvane
