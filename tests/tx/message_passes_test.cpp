// The message send and the four passes over the message table: what each
// pass sends, up to which limits, and the acknowledgements due again.
#include "tx/message_table_passes.hpp"

#include <gtest/gtest.h>

#include "core/messaging/own_messages.hpp"
#include "support/core_fakes.hpp"
#include "transmit_fakes.hpp"

namespace korvane {
namespace {

class MessagePassesTest : public ::testing::Test {
 protected:
  MessagePassesTest() : reception{rig.reception, effects, rig.clock}, passes(rig.context) {
    rig.reception.settings.ownCallsign = "N0CALL";
    rig.reception.settings.messaging.weatherServiceMessaging = Switch::On;
    rig.ports.SetOpen(PortRole::VhfTnc);
  }

  // An own record, stored without being sent (the context has no outgoing side).
  MessageRecord& Own(std::string_view addressee, std::string_view number = "001", std::string_view text = "hello") {
    OutgoingMessage m;
    m.addressee = addressee;
    m.text = text;
    m.portCode = 'V';
    m.number = number;
    const int index = AddOutgoingMessage(reception, m);
    EXPECT_GE(index, 0);
    return rig.reception.messages[index];
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const std::string& w : rig.ports.Writes()) lines.push_back(w.substr(2));
    rig.ports.Forget();
    return lines;
  }

  fakes::TransmitRig rig;
  fakes::RecordingReceptionEffects effects;
  ReceptionContext reception;
  MessageTablePasses passes;
};

TEST_F(MessagePassesTest, AnOwnMessageIsRetriedEachMinuteUpToTheRetryLimit) {
  MessageRecord& r = Own("KB1ABC");
  for (int minute = 0; minute < 7; ++minute) passes.MessagePass(5);
  EXPECT_EQ(Lines(), std::vector<std::string>(5, ":KB1ABC   :hello{001}\r"));
  EXPECT_EQ(r.sendCount, 5);
  EXPECT_EQ(r.totalCount, 5);
  EXPECT_EQ(r.lastSentTime, rig.clock.CurrentSeconds());
}

TEST_F(MessagePassesTest, TheMessagePassLeavesWhatIsNotDue) {
  const struct {
    const char* name;
    void (*prepare)(MessageRecord&);
  } rows[] = {
      {"held", [](MessageRecord& r) { r.held = true; }},
      {"acknowledged", [](MessageRecord& r) { r.acknowledged = true; }},
      {"rejected", [](MessageRecord& r) { r.rejected = true; }},
      {"cancelled", [](MessageRecord& r) { r.cancelled = true; }},
      {"heard, not composed here", [](MessageRecord& r) { r.outgoing = false; }},
      {"at the retry limit", [](MessageRecord& r) { r.sendCount = 5; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ClearMessages(rig.reception.messages);
    row.prepare(Own("KB1ABC"));
    passes.MessagePass(5);
    EXPECT_TRUE(Lines().empty());
  }
  ClearMessages(rig.reception.messages);
  Own("KB1ABC", "");  // without number: sent once when composed, never retried
  passes.MessagePass(5);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(MessagePassesTest, ARepeatedMessageToUsIsAcknowledgedAgainOnce) {
  MessageRecord& heard = rig.reception.messages[0];
  heard.inUse = true;
  heard.sender = "KB1ABC";
  heard.addressee = "N0CALL";
  heard.text = "hello";
  heard.number = "12";
  heard.portCode = '2';
  heard.acknowledgementPending = true;
  passes.MessagePass(5);
  EXPECT_EQ(Lines(), std::vector<std::string>{":KB1ABC   :ack12\r"});
  EXPECT_FALSE(heard.acknowledgementPending);
  passes.MessagePass(5);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(MessagePassesTest, BulletinAnnouncementAndAlertPassesWithTheirLimits) {
  const ClockSeconds now = rig.clock.CurrentSeconds();
  const struct {
    const char* name;
    const char* addressee;
    std::uint16_t sendCount;
    ClockSeconds expiry;
    void (MessageTablePasses::*pass)();
    bool sent;
  } rows[] = {
      {"bulletin", "BLN1", 19, 0, &MessageTablePasses::BulletinPass, true},
      {"bulletin sent 20 times", "BLN1", 20, 0, &MessageTablePasses::BulletinPass, false},
      {"announcement to the bulletin pass", "BLNA", 0, 0, &MessageTablePasses::BulletinPass, false},
      {"announcement", "BLNA", 47, 0, &MessageTablePasses::AnnouncementPass, true},
      {"announcement sent 48 times", "BLNA", 48, 0, &MessageTablePasses::AnnouncementPass, false},
      {"announcement name without a letter", "BLN#", 0, 0, &MessageTablePasses::AnnouncementPass, false},
      {"bulletin to the announcement pass", "BLN1", 0, 0, &MessageTablePasses::AnnouncementPass, false},
      {"alert before its expiry", "NWS-TEST", 0, now + 1, &MessageTablePasses::AlertPass, true},
      {"alert at its expiry", "NWS-TEST", 0, now, &MessageTablePasses::AlertPass, false},
      {"message to the alert pass", "KB1ABC", 0, now + 60, &MessageTablePasses::AlertPass, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ClearMessages(rig.reception.messages);
    MessageRecord& r = Own(row.addressee, "", "news");
    r.sendCount = row.sendCount;
    r.expiryTime = row.expiry;
    (passes.*row.pass)();
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(lines.size(), row.sent ? 1u : 0u);
    if (row.sent) {
      EXPECT_EQ(r.sendCount, row.sendCount + 1);
    }
  }
}

TEST_F(MessagePassesTest, OwnNumberedMessagesGoOutInTheReplyAckForm) {
  EXPECT_EQ(MessageRecordLine(Own("KB1ABC", "001")), ":KB1ABC   :hello{001}\r");
  EXPECT_EQ(MessageRecordLine(Own("KB1ABC", "")), ":KB1ABC   :hello\r");
  EXPECT_EQ(MessageRecordLine(Own("BLN1", "002", "net")), ":BLN1     :net{002\r");
  MessageRecord& withAck = Own("KB1ABC", "003");
  withAck.replyAck = "77";
  EXPECT_EQ(MessageRecordLine(withAck), ":KB1ABC   :hello{003}77\r");
}

TEST_F(MessagePassesTest, TheSendTakesTheLatestReplyAckOfTheAddressee) {
  for (const char* number : {"76", "77"}) {
    MessageRecord& heard = rig.reception.messages[static_cast<int>(rig.reception.messages.FirstFree())];
    heard.inUse = true;
    heard.sender = "KB1ABC";
    heard.addressee = "N0CALL";
    heard.text = "a question";
    heard.number = number;
    heard.replyAckCapable = true;
  }
  Own("KB1ABC", "004", "an answer");
  SendMessageRecord(rig.context, 2);
  EXPECT_EQ(Lines(), std::vector<std::string>{":KB1ABC   :an answer{004}77\r"});
  EXPECT_EQ(rig.Echoes(), std::vector<std::string>{">xmit To VHF>:KB1ABC   :an answer{004}77\r"});
}

}  // namespace
}  // namespace korvane
