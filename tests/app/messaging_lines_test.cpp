// Every line the messaging of the program transmits, decoded by the
// program's own intake as the message or acknowledgement that was meant:
// station A (K1KVN) does something, B (W2KVN) hears what A's TNC was given.
#include <gtest/gtest.h>

#include "core/messaging/message_commands.hpp"
#include "core/messaging/message_field.hpp"
#include "core/messaging/message_kinds.hpp"
#include "messaging_station.hpp"
#include "support/local_time.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// What B must have made of the line.
struct Meant {
  MessageFieldKind kind = MessageFieldKind::Message;
  std::string addressee;
  std::string text;       // messages
  bool numbered = false;  // messages: A's own number; answers: the number named
  std::string number;     // an answer's number, or a message's fixed number
  std::string replyAck;
  MessageKind recordKind = MessageKind::Numbered;
};

// A message A meant: its addressee and text, whether it carries A's own
// number, the reply-ack riding on it and the kind B stores it as.
Meant AMessage(std::string addressee, std::string text, bool numbered, std::string replyAck = {},
               MessageKind recordKind = MessageKind::Numbered) {
  Meant m;
  m.addressee = std::move(addressee);
  m.text = std::move(text);
  m.numbered = numbered;
  m.replyAck = std::move(replyAck);
  m.recordKind = recordKind;
  return m;
}

Meant AnAcknowledgement(std::string addressee, std::string number) {
  Meant m;
  m.kind = MessageFieldKind::Acknowledgement;
  m.addressee = std::move(addressee);
  m.number = std::move(number);
  return m;
}

struct Row {
  const char* name;
  std::function<void(fakes::MessagingStation& a)> act;
  Meant meant;
};

TEST(MessagingLines, EveryTransmittedLineIsReadAsMeant) {
  const fs::path folder = fs::temp_directory_path() / "korvane-msg-lines";
  const auto answerTo = [](std::string_view number) {
    return [n = std::string(number)](fakes::MessagingStation& a) {
      a.Hear("W2KVN>APRS,WIDE1-1::K1KVN    :question{" + n);
    };
  };
  const Row rows[] = {
      {"own numbered message, reply-ack form",
       [](fakes::MessagingStation& a) { a.Send("W2KVN", "hello"); },
       AMessage("W2KVN", "hello", true)},
      {"own message carrying the reply-ack of W2KVN's message",
       [](fakes::MessagingStation& a) {
         a.Hear("W2KVN>APRS,WIDE1-1::K1KVN    :are you there{12}");
         a.ports.Take();  // its acknowledgement is the next row's
         a.Send("W2KVN", "yes");
       },
       AMessage("W2KVN", "yes", true, "12")},
      {"acknowledgement", answerTo("12"),
       AnAcknowledgement("W2KVN", "12")},
      {"acknowledgement of a five-character number", answerTo("aB3x9"),
       AnAcknowledgement("W2KVN", "aB3x9")},
      {"acknowledgement of a reply-ack number", answerTo("MM}AA"),
       AnAcknowledgement("W2KVN", "MM")},
      {"acknowledgement due again at the message pass",
       [](fakes::MessagingStation& a) {
         a.Hear("W2KVN>APRS,WIDE1-1::K1KVN    :question{7");
         a.Hear("W2KVN>APRS,WIDE1-1::K1KVN    :question{7");
         a.ports.Take();
         a.onAir->MinuteStep(38);
       },
       AnAcknowledgement("W2KVN", "7")},
      {"a query reply: a message without number",
       [](fakes::MessagingStation& a) {
         a.Hear("W2KVN>APRS,WIDE1-1::K1KVN    :?PING?");
       },
       AMessage("W2KVN", "PATH= W2KVN>APRS,WIDE1-1", false)},
      {"the auto-answer",
       [](fakes::MessagingStation& a) {
         a.state.reception.settings.messaging.autoAnswer = Switch::On;
         a.state.reception.settings.messaging.autoAnswerText = "back at 6";
         a.Hear("W2KVN>APRS,WIDE1-1::K1KVN    :dinner?");
       },
       AMessage("W2KVN", "AA:back at 6", false)},
      {"bulletin",
       [](fakes::MessagingStation& a) { a.Send("BLN1", "Net tonight 2000z"); },
       AMessage("BLN1", "Net tonight 2000z", true, "", MessageKind::Bulletin)},
      {"announcement",
       [](fakes::MessagingStation& a) { a.Send("BLNA", "Hamfest Sunday"); },
       AMessage("BLNA", "Hamfest Sunday", true, "", MessageKind::Announcement)},
      {"UTF-8 text kept",
       [](fakes::MessagingStation& a) { a.Send("W2KVN", "caf\xC3\xA9 \xE2\x82\xAC 5"); },
       AMessage("W2KVN", "caf\xC3\xA9 \xE2\x82\xAC 5", true)},
      {"a hostile text cleaned",
       [](fakes::MessagingStation& a) { a.Send("W2KVN", "a|b~c\x03" "d{9"); },
       AMessage("W2KVN", "abcd{9", true)},
      {"sent again with the N key",
       [](fakes::MessagingStation& a) {
         const int index = a.Send("W2KVN", "again");
         a.ports.Take();
         SendMessageNow(a.context, index);
       },
       AMessage("W2KVN", "again", true)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ManualClock clock(testing::LocalSeconds(2026, 12, 18, 14, 37));
    fakes::MessagingStation a(folder, "K1KVN", clock);
    row.act(a);
    ASSERT_EQ(a.ports.writes.size(), 1u) << ::testing::PrintToString(a.ports.writes);
    const std::string line = a.ports.writes.front();
    ASSERT_TRUE(line.starts_with(":") && line.ends_with("\r")) << line;

    // The intake's reading of the information field.
    const std::string_view field = std::string_view(line).substr(1, line.size() - 2);
    const MessageField read = ParseMessageField(field);
    EXPECT_EQ(read.kind, row.meant.kind) << line;
    EXPECT_EQ(read.addressee, row.meant.addressee) << line;
    EXPECT_EQ(read.replyAck, row.meant.replyAck) << line;
    if (row.meant.kind == MessageFieldKind::Message) {
      EXPECT_EQ(read.text, row.meant.text) << line;
      const MessageRecord& own = a.record(static_cast<int>(a.used()) - 1);
      EXPECT_EQ(read.number, row.meant.numbered ? own.number.str() : "") << line;
    } else {
      EXPECT_EQ(read.number, row.meant.number) << line;
    }

    // And what W2KVN's intake does with it.
    fakes::MessagingStation b(folder, "W2KVN", clock);
    b.Hear("K1KVN>APRS,WIDE1-1:" + std::string(field));
    if (row.meant.kind == MessageFieldKind::Message) {
      ASSERT_EQ(b.used(), 1u);
      EXPECT_EQ(b.record(0).text, row.meant.text);
      EXPECT_EQ(b.record(0).kind, row.meant.recordKind);
      EXPECT_EQ(b.record(0).number, read.number);
    } else {
      EXPECT_EQ(b.used(), 0u) << "an acknowledgement is no message";
    }
  }
  fs::remove_all(folder);
}

// The acknowledgement W2KVN receives marks its own message acknowledged.
TEST(MessagingLines, AnAcknowledgementWeSendAcknowledgesTheSendersMessage) {
  const fs::path folder = fs::temp_directory_path() / "korvane-msg-ack";
  ManualClock clock(testing::LocalSeconds(2026, 12, 18, 14, 37));
  fakes::MessagingStation a(folder, "K1KVN", clock);
  fakes::MessagingStation b(folder, "W2KVN", clock);
  a.Hear("W2KVN>APRS,WIDE1-1:>here");
  b.Hear("K1KVN>APRS,WIDE1-1:>here");
  const int question = b.Send("K1KVN", "question");
  Deliver(b, a);
  EXPECT_EQ(Deliver(a, b), std::vector<std::string>{":W2KVN    :ack" + b.record(question).number.str()});
  EXPECT_TRUE(b.record(question).acknowledged);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace korvane
