// The message field as it comes from the air: addressee, text, number and
// the answers, including the fields that today's stations and hostile ones
// send.
#include "core/messaging/message_field.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

namespace korvane {

void PrintTo(const MessageField& m, std::ostream* os) {
  *os << "{addressee=" << ::testing::PrintToString(m.addressee) << " text=" << ::testing::PrintToString(m.text)
      << " head=" << ::testing::PrintToString(m.textHead) << " kind=" << static_cast<int>(m.kind)
      << " number=" << ::testing::PrintToString(m.number) << " replyAck=" << ::testing::PrintToString(m.replyAck)
      << " replyAckForm=" << m.replyAckForm << "}";
}

namespace {

using K = MessageFieldKind;

struct Row {
  const char* name;
  std::string field;
  MessageField expected;
};

// The text head is the stored text's first 16 characters, upper-cased.
MessageField Message(std::string addressee, std::string text, std::string number = {}) {
  MessageField m;
  m.addressee = std::move(addressee);
  m.textHead = text.substr(0, 16);
  for (char& c : m.textHead) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  m.text = std::move(text);
  m.number = std::move(number);
  return m;
}

MessageField Answer(K kind, std::string text, std::string number) {
  MessageField m = Message("N0CALL", std::move(text), std::move(number));
  m.kind = kind;
  return m;
}

MessageField ReplyAck(std::string text, std::string number, std::string acked) {
  MessageField m = Message("N0CALL", std::move(text), std::move(number));
  m.replyAck = std::move(acked);
  m.replyAckForm = true;
  return m;
}

TEST(MessageField, ReadsEveryFormAsMeant) {
  const Row rows[] = {
      {"numbered message", "N0CALL   :hello{12", Message("N0CALL", "hello", "12")},
      {"without number", "N0CALL   :hello", Message("N0CALL", "hello")},
      {"five letters and digits", "N0CALL   :hi{A1b2C", Message("N0CALL", "hi", "A1b2C")},
      {"trailing spaces added on the way are not the number's", "N0CALL   :hi{12  ", Message("N0CALL", "hi", "12")},
      {"the last brace counts", "N0CALL   :a{b{7", Message("N0CALL", "a{b", "7")},
      {"a brace first is text", "N0CALL   :{5", Message("N0CALL", "{5")},
      {"addressee ends at a space", "KB1 ABC  :x", Message("KB1", "x")},
      {"addressee ends at a star", "BLN1*    :x", Message("BLN1", "x")},
      {"text head upper-cased, 16 characters", "N0CALL   :see you at the net tonight",
       Message("N0CALL", "see you at the net tonight")},
      {"ack", "N0CALL   :ack003", Answer(K::Acknowledgement, "ack003", "003")},
      {"ACK upper case", "N0CALL   :ACK003", Answer(K::Acknowledgement, "ACK003", "003")},
      {"ack of a reply-ack number", "N0CALL   :ack12}", Answer(K::Acknowledgement, "ack12}", "12")},
      {"ack of a reply-ack number with its ack", "N0CALL   :ack12}AB", Answer(K::Acknowledgement, "ack12}AB", "12")},
      {"rej", "N0CALL   :rej004", Answer(K::Rejection, "rej004", "004")},
      {"ack without number is a message", "N0CALL   :ack", Message("N0CALL", "ack")},
      {"rej without number is a message", "N0CALL   :rej", Message("N0CALL", "rej")},
      {"ack and words is a message", "N0CALL   :ack, see you", Message("N0CALL", "ack, see you")},
      {"ack with a number of its own is a numbered message", "N0CALL   :ack{7", Message("N0CALL", "ack", "7")},
      {"reply-ack capable", "N0CALL   :hello{MM}", ReplyAck("hello", "MM", "")},
      {"reply-ack carrying an ack", "N0CALL   :hello{MM}AA", ReplyAck("hello", "MM", "AA")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ParseMessageField(row.field), row.expected);
  }
}

// A received number goes back on the air in our acknowledgement: only 1 to
// 5 letters and digits are a number. Anything else leaves a message without
// number whose text keeps what was sent, and no acknowledgement can carry it.
TEST(MessageField, AnythingButOneToFiveLettersAndDigitsIsNoNumber) {
  const struct {
    const char* name;
    std::string field;
    std::string text;
  } rows[] = {
      {"six characters", "N0CALL   :hi{123456", "hi{123456"},
      {"seven characters", "N0CALL   :hello{1234567", "hello{1234567"},
      {"empty", "N0CALL   :hi{", "hi{"},
      {"stream switch", "N0CALL   :hi{1|2", "hi{1|2"},
      {"tilde", "N0CALL   :hi{1~", "hi{1~"},
      {"control-C, made a space inside", std::string("N0CALL   :hi{1\x03" "2"), "hi{1 2"},
      {"punctuation", "N0CALL   :hi{1;2", "hi{1;2"},
      {"a space inside", "N0CALL   :hi{12 34", "hi{12 34"},
      {"a long reply-ack", "N0CALL   :hi{12}ABCDEF", "hi{12}ABCDEF"},
      {"a hostile reply-ack", "N0CALL   :hi{12}A|B", "hi{12}A|B"},
      {"a reply-ack without number", "N0CALL   :hi{}AB", "hi{}AB"},
      {"8-bit bytes", "N0CALL   :hi{1\xC3\xA9", "hi{1\xC3\xA9"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const MessageField m = ParseMessageField(row.field);
    EXPECT_EQ(m.kind, MessageFieldKind::Message);
    EXPECT_EQ(m.number, "");
    EXPECT_EQ(m.replyAck, "");
    EXPECT_EQ(m.text, row.text);
  }
  // The same forms after "ack" or "rej" are texts too.
  for (const char* field : {"N0CALL   :ack123456", "N0CALL   :ack1|2", "N0CALL   :rej1~", "N0CALL   :ack}12"}) {
    SCOPED_TRACE(field);
    const MessageField m = ParseMessageField(field);
    EXPECT_EQ(m.kind, MessageFieldKind::Message);
    EXPECT_EQ(m.number, "");
  }
}

TEST(MessageField, ShortFieldsAreNeverReadPastTheirEnd) {
  // The views below end inside a longer buffer: a parser that read past
  // the field's end would find "secret" there.
  const std::string buffer = "N0CALL   :secret{99";
  for (std::size_t length = 0; length <= 10; ++length) {
    SCOPED_TRACE(length);
    const MessageField m = ParseMessageField(std::string_view(buffer).substr(0, length));
    EXPECT_EQ(m.text, "");
    EXPECT_EQ(m.number, "");
    EXPECT_EQ(m.addressee, buffer.substr(0, std::min<std::size_t>(length, 6)));
  }
  EXPECT_EQ(ParseMessageField(std::string_view(buffer).substr(0, 11)).text, "s");
}

TEST(MessageField, TextsKeepTheirBytesButNoControlBytes) {
  // UTF-8 (and Latin-1) bytes stay for the list to show; control bytes and
  // DEL become spaces.
  EXPECT_EQ(ParseMessageField("N0CALL   :caf\xC3\xA9 \xE2\x82\xAC").text, "caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(ParseMessageField("N0CALL   :Latin \xE9t\xE9").text, "Latin \xE9t\xE9");
  std::string controls = "N0CALL   :a\tb\rc\x7F" "d";
  controls += '\0';
  controls += 'e';
  EXPECT_EQ(ParseMessageField(controls).text, "a b c d e");
  // 127 bytes at most.
  const MessageField longest = ParseMessageField("N0CALL   :" + std::string(200, 'x') + "{12");
  EXPECT_EQ(longest.text, std::string(127, 'x'));
  EXPECT_EQ(longest.number, "");
}

}  // namespace
}  // namespace korvane
