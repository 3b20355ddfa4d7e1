// The message field of a received packet: «N0CALL   :hello{12», the
// addressee padded to nine characters, ":", the text and an optional "{"
// with the message number (APRS 1.0.1, chapter 14; the reply-ack form
// "{MM}AA" of the 1999 addendum).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::size_t kMessageAddresseeLength = 9;  // characters of the addressee field
inline constexpr std::size_t kMessageTextStart = 10;       // the text follows the addressee and ":"
inline constexpr std::size_t kMessageTextHeadLength = 16;
inline constexpr std::size_t kLongestMessageNumber = 5;

// A message number as the protocol has it: 1 to 5 letters and digits.
// Anything else (longer, empty, other bytes) is no number: it never reaches
// an acknowledgement that goes back on the air.
bool IsMessageNumber(std::string_view number);

// What follows a "{" (or "ack"/"rej"): «12» the number 12; «MM}» the number
// MM from a station that takes reply-acks; «MM}AA» the same, acknowledging
// our message AA. Trailing spaces (added by some TNCs on the way) are
// dropped. Nothing when the number is not 1 to 5 letters and digits, or AA
// is not 0 to 5 of them.
struct MessageNumberParts {
  std::string_view number;
  std::string_view replyAck;  // AA, empty when none
  bool replyAckForm = false;  // the "}" was there
  bool operator==(const MessageNumberParts&) const = default;
};
std::optional<MessageNumberParts> ParseMessageNumber(std::string_view tail);

enum class MessageFieldKind : std::uint8_t {
  Message,          // a text, with or without number
  Acknowledgement,  // «ack12»: acknowledges message 12 of the addressee
  Rejection,        // «rej12»: the addressee refuses message 12
};

struct MessageField {
  std::string addressee;  // up to 9 characters
  // Control bytes turned into spaces; other bytes as received; at most 127
  // bytes; without the number part.
  std::string text;
  std::string textHead;  // the first 16 characters of the text (without its number), upper-cased
  MessageFieldKind kind = MessageFieldKind::Message;
  // The number of a message, or the number an acknowledgement or rejection
  // names; empty for a message without number.
  std::string number;
  std::string replyAck;  // a message's "{MM}AA": AA
  bool replyAckForm = false;
  bool operator==(const MessageField&) const = default;
};

// «N0CALL   :hello{12» -> addressee N0CALL, text "hello", number "12".
// «N0CALL   :ack003» -> acknowledgement of "003". «N0CALL   :ack» and
// «N0CALL   :rej please» are messages: no number follows. A field shorter
// than ten characters has an empty text; nothing is read past its end.
MessageField ParseMessageField(std::string_view field);

}  // namespace korvane
