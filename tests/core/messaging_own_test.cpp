// Own messages: their numbers, the queue per addressee with its release,
// the refusals and limits, the resend when the addressee is heard, the
// list's key actions and the split of long texts.
#include "core/messaging/own_messages.hpp"

#include <gtest/gtest.h>

#include "core/messaging/long_message.hpp"
#include "core/messaging/message_commands.hpp"
#include "messaging_rig.hpp"

namespace korvane {
namespace {

TEST(MessageNumbers, TheFirstNumberComesFromTheClockInTheThreeDigitForm) {
  const struct {
    ClockSeconds now;
    const char* first;
  } rows[] = {{3'900'000'123u, "123"}, {3'900'000'007u, "007"}, {3'900'000'999u, "999"}, {3'900'001'000u, "000"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.first);
    MessageCounters counters;
    EXPECT_EQ(NextMessageNumber(counters, row.now, NumberUse::Peek), row.first);
    EXPECT_EQ(NextMessageNumber(counters, row.now + 500, NumberUse::Take), row.first) << "seeded once per run";
    const int next = (std::stoi(row.first) + 1) % 1000;
    char text[8];
    std::snprintf(text, sizeof text, "%03d", next);
    EXPECT_EQ(NextMessageNumber(counters, row.now, NumberUse::Take), text) << "999 is followed by 000";
  }
}

class OwnMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { kb1abc = m.HearOwnAndKb1abc(); }
  fakes::MessagingRig m;
  int kb1abc = -1;
};

TEST_F(OwnMessagesTest, ThreeMessagesInARowGoOutOneByOneAsTheyAreAcknowledged) {
  const int first = m.Send("KB1ABC", "one");
  const int second = m.Send("KB1ABC", "two");
  const int third = m.Send("KB1ABC", "three");
  EXPECT_EQ(m.sends.records, std::vector<int>{first});
  EXPECT_FALSE(m.record(first).held);
  EXPECT_TRUE(m.record(second).held);
  EXPECT_TRUE(m.record(third).held);
  EXPECT_EQ(m.station("KB1ABC").messagesPending, 3);
  EXPECT_EQ(m.record(first).stationIndex, kb1abc) << "looked up without adding";

  m.Hear("KB1ABC>APRS::N0CALL   :ack" + m.record(first).number.str());
  EXPECT_EQ(m.sends.records, (std::vector<int>{first, second}));
  EXPECT_FALSE(m.record(second).held);
  EXPECT_TRUE(m.record(third).held);
  EXPECT_EQ(m.station("KB1ABC").messagesPending, 2);

  m.Hear("KB1ABC>APRS::N0CALL   :ack" + m.record(second).number.str());
  EXPECT_EQ(m.sends.records, (std::vector<int>{first, second, third}));
  m.Hear("KB1ABC>APRS::N0CALL   :ack" + m.record(third).number.str());
  EXPECT_EQ(m.sends.records.size(), 3u);
  EXPECT_EQ(m.station("KB1ABC").messagesPending, 0);
}

TEST_F(OwnMessagesTest, FinishingTheHeadOfAHeldQueueByHandReleasesTheNext) {
  const int first = m.Send("KB1ABC", "one");
  const int second = m.Send("KB1ABC", "two");
  const int third = m.Send("KB1ABC", "three");
  ASSERT_TRUE(CancelMessage(m.rig.context, first));
  EXPECT_TRUE(m.record(first).cancelled);
  EXPECT_EQ(m.sends.records, (std::vector<int>{first, second}));
  EXPECT_EQ(m.station("KB1ABC").messagesPending, 2);

  ASSERT_TRUE(AcknowledgeMessageByHand(m.rig.context, second));
  EXPECT_EQ(m.sends.records, (std::vector<int>{first, second, third}));
  EXPECT_EQ(m.station("KB1ABC").messagesPending, 1);

  // Restarted, the cancelled message is retried again.
  ASSERT_TRUE(RestartMessage(m.rig.context, first));
  EXPECT_FALSE(m.record(first).finished());
  EXPECT_EQ(m.record(first).sendCount, 0);
  EXPECT_EQ(m.station("KB1ABC").messagesPending, 2);
}

TEST_F(OwnMessagesTest, FinishingAMessageBehindTheHeadSendsNothing) {
  const int first = m.Send("KB1ABC", "one");
  m.Send("KB1ABC", "two");
  const int third = m.Send("KB1ABC", "three");
  ASSERT_TRUE(CancelMessage(m.rig.context, third));
  EXPECT_EQ(m.sends.records, std::vector<int>{first}) << "the head is still out, nothing is released";
  EXPECT_EQ(m.station("KB1ABC").messagesPending, 2);
  // Heard messages are not the operator's to cancel.
  m.Hear("KB1ABC>APRS::N0CALL   :hi");
  EXPECT_FALSE(CancelMessage(m.rig.context, static_cast<int>(m.used()) - 1));
  EXPECT_FALSE(AcknowledgeMessageByHand(m.rig.context, 200));
  EXPECT_FALSE(SendMessageNow(m.rig.context, -1));
}

TEST_F(OwnMessagesTest, KindsNumbersAndRefusals) {
  const struct {
    const char* addressee;
    std::optional<std::string_view> number;
    MessageKind kind;
  } rows[] = {
      {"kb1abc", std::nullopt, MessageKind::Numbered},
      {"BLN1", std::nullopt, MessageKind::Bulletin},
      {"BLNQ", std::nullopt, MessageKind::Announcement},
      {"KB1ABC", std::string_view(), MessageKind::Unnumbered},
      {"KB1ABC", std::string_view("42"), MessageKind::Numbered},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.addressee);
    OutgoingMessage message;
    message.addressee = row.addressee;
    message.text = "text";
    message.number = row.number;
    const int index = AddOutgoingMessage(m.rig.context, message);
    ASSERT_GE(index, 0);
    const MessageRecord& r = m.record(index);
    EXPECT_EQ(r.kind, row.kind);
    EXPECT_EQ(r.sender, "N0CALL");
    EXPECT_TRUE(r.outgoing);
    if (row.number) {
      EXPECT_EQ(r.number, *row.number);
    } else {
      EXPECT_EQ(r.number.size(), 3u);
    }
  }
  EXPECT_EQ(m.record(0).addressee, "KB1ABC") << "own addressees are upper-cased";

  OutgoingMessage alert;
  alert.addressee = "NWS-TEST";
  alert.text = "test";
  EXPECT_EQ(AddOutgoingMessage(m.rig.context, alert), -1) << "weather-service messaging is off";
  m.rig.state.settings.messaging.weatherServiceMessaging = Switch::On;
  const int index = AddOutgoingMessage(m.rig.context, alert);
  ASSERT_GE(index, 0);
  EXPECT_EQ(m.record(index).kind, MessageKind::WeatherAlert);

  const std::size_t used = m.used();
  EXPECT_EQ(m.Send("", "text"), -1);
  EXPECT_EQ(m.Send("KB1ABC", ""), -1);
  EXPECT_EQ(m.rig.effects.beeps, 2);
  EXPECT_EQ(m.used(), used);
}

TEST_F(OwnMessagesTest, AnOwnTextIsAtMost67BytesAndNeverACutUtf8Sequence) {
  const int ascii = m.Send("KB1ABC", std::string(100, 'x'), MessageHold::SendAtOnce);
  EXPECT_EQ(m.record(ascii).text.size(), 67u);
  // 66 bytes and a two-byte sequence: the sequence does not fit whole.
  const int utf8 = m.Send("KB1ABC", std::string(66, 'x') + "\xC3\xA9", MessageHold::SendAtOnce);
  EXPECT_EQ(m.record(utf8).text, std::string(66, 'x'));
  const int fits = m.Send("KB1ABC", std::string(65, 'x') + "\xC3\xA9", MessageHold::SendAtOnce);
  EXPECT_EQ(m.record(fits).text, std::string(65, 'x') + "\xC3\xA9");
}

TEST_F(OwnMessagesTest, ANewMessageOnAFullTableDropsTheFourOldest) {
  fakes::MessagingRig small(ReceptionCapacities{.messages = kMinimumMessageCapacity});
  for (int i = 0; i < 32; ++i) small.Send("W2XYZ", "m" + std::to_string(i), MessageHold::SendAtOnce);
  const std::uint32_t generation = small.table().layoutGeneration();
  const int index = small.Send("W2XYZ", "one more", MessageHold::SendAtOnce);
  EXPECT_EQ(index, 28);
  EXPECT_EQ(small.record(0).text, "m4");
  EXPECT_EQ(small.record(27).text, "m31");
  EXPECT_EQ(small.record(28).text, "one more");
  EXPECT_EQ(small.used(), 29u);
  EXPECT_EQ(small.rig.effects.messageRebuilds, 1) << "the list holds record positions";
  EXPECT_NE(small.table().layoutGeneration(), generation);
}

TEST_F(OwnMessagesTest, TheAddresseeHeardResendsTheFirstPendingMessageTwoMinutesAfterItsLastSend) {
  const int first = m.Send("KB1ABC", "one");
  m.Send("KB1ABC", "two");
  m.rig.clock.Advance(120);
  m.Hear("KB1ABC>APRS,WIDE1-1:>still here");
  EXPECT_EQ(m.sends.records, std::vector<int>{first}) << "120 seconds are not more than 120";
  m.rig.clock.Advance(1);
  m.Hear("KB1ABC>APRS,WIDE1-1:>still here");
  EXPECT_EQ(m.sends.records, (std::vector<int>{first, first}));
  // Heard from a log: no resend.
  m.rig.clock.Advance(300);
  m.Hear("KB1ABC>APRS,WIDE1-1:>still here", '2', FromPort::Program);
  EXPECT_EQ(m.sends.records.size(), 2u);
  // 25 sends are the limit of this resend.
  m.record(first).sendCount = 25;
  m.Hear("KB1ABC>APRS,WIDE1-1:>still here");
  EXPECT_EQ(m.sends.records.size(), 2u);
}

TEST_F(OwnMessagesTest, AMessageWithoutNumberIsNeverPendingNorResent) {
  OutgoingMessage message;
  message.addressee = "KB1ABC";
  message.text = "no number";
  message.number = std::string_view();
  message.stationIndex = kb1abc;
  const int index = SendMessage(m.rig.context, message);
  EXPECT_EQ(m.sends.records, std::vector<int>{index});
  EXPECT_EQ(m.station("KB1ABC").messagesPending, 0);
  m.station("KB1ABC").messagesPending = 1;  // as if a numbered message were out
  m.rig.clock.Advance(600);
  m.Hear("KB1ABC>APRS,WIDE1-1:>still here");
  EXPECT_EQ(m.sends.records.size(), 1u);
}

TEST(LongMessages, PiecesOfAtMost64CharactersCutAtSpacesWhereTheyCan) {
  const std::string words =
      "The net meets tonight at eight on the usual repeater, with check-ins from the whole county first";
  const struct {
    const char* name;
    std::string text;
    PieceLimits limits;
    std::vector<std::string> pieces;
  } rows[] = {
      {"100 characters without spaces", std::string(100, 'x'), {}, {std::string(64, 'x'), std::string(36, 'x')}},
      {"cut at the first space after 55",
       words,
       {},
       {"The net meets tonight at eight on the usual repeater, with",
        "check-ins from the whole county first"}},
      {"Mic-E limits", std::string(50, 'y'), kMicEPieceLimits, {std::string(45, 'y'), std::string(5, 'y')}},
      {"short", "hello", {}, {"hello"}},
      {"empty", "", {}, {}},
      {"a two-byte sequence at the hard cut starts the next piece",
       std::string(63, 'x') + "\xC3\xA9" + "z",
       {},
       {std::string(63, 'x'), "\xC3\xA9z"}},
      {"a sequence already begun ends in its piece",
       std::string(62, 'x') + "\xE2\x82\xAC" + "z",
       {},
       {std::string(62, 'x') + "\xE2\x82\xAC", "z"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<std::string> pieces = SplitLongMessage(row.text, row.limits);
    EXPECT_EQ(pieces, row.pieces);
    for (const std::string& p : pieces) EXPECT_LE(p.size(), 67u);
  }
}

TEST(LongMessages, EveryPieceIsAnOwnNumberedMessageHeldBehindTheOnesBefore) {
  fakes::MessagingRig m;
  m.HearOwnAndKb1abc();
  OutgoingMessage message;
  message.addressee = "KB1ABC";
  const std::string text(100, 'x');  // the message holds views: the text outlives it
  message.text = text;
  SendLongMessage(m.rig.context, message);
  ASSERT_EQ(m.used(), 2u);
  EXPECT_EQ(m.record(0).text.size(), 64u);
  EXPECT_EQ(m.record(1).text.size(), 36u);
  EXPECT_FALSE(m.record(0).held);
  EXPECT_TRUE(m.record(1).held);
  EXPECT_NE(m.record(0).number, m.record(1).number);
  EXPECT_EQ(m.sends.records, std::vector<int>{0});
}

TEST(LongMessages, BulletinPiecesTakeTheNextNamesAndTheCountersMovePastThem) {
  const struct {
    const char* addressee;
    std::vector<std::string> names;
    int bulletinCounter;
    char announcementCounter;
  } rows[] = {
      {"BLN1", {"BLN1", "BLN2", "BLN3"}, 4, 'A'},
      {"BLN8", {"BLN8", "BLN9", "BLN1"}, 2, 'A'},
      {"BLNY", {"BLNY", "BLNZ", "BLNA"}, 1, 'B'},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.addressee);
    fakes::MessagingRig m;
    OutgoingMessage message;
    message.addressee = row.addressee;
    const std::string text(150, 'b');  // the message holds views: the text outlives it
    message.text = text;
    SendLongMessage(m.rig.context, message);
    ASSERT_EQ(m.used(), row.names.size());
    for (std::size_t i = 0; i < row.names.size(); ++i) {
      EXPECT_EQ(m.record(static_cast<int>(i)).addressee, row.names[i]);
      EXPECT_FALSE(m.record(static_cast<int>(i)).held) << "bulletins wait for nobody";
    }
    EXPECT_EQ(m.table().counters.bulletinCounter, row.bulletinCounter);
    EXPECT_EQ(m.table().counters.announcementCounter, row.announcementCounter);
  }
}

}  // namespace
}  // namespace korvane
