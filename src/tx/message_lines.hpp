// The message line and the acknowledgement line. Bulletins and
// announcements are messages whose addressee names the bulletin.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::size_t kAddresseeLength = 9;

// «:N0CALL   :hello{12» and the carriage return: ":", the addressee cut and
// padded to 9, ":", the text; then "{" and the number when the number is
// not empty («:N0CALL   :hello» without one). Addressee, text and number go
// out without control bytes or stream switches; the text is cut only at
// the line limit, the addressee and number never.
std::string MessageLine(std::string_view addressee, std::string_view text, std::string_view number);

// «:N0CALL   :hello{12}AB» and the carriage return: the message line with
// the number in the reply-ack form, "{", the number, "}" and the number of
// the addressee's message that this one acknowledges (empty when none:
// «:N0CALL   :hello{12}»). The "}" tells the addressee that we take
// reply-acks; stations without them acknowledge «ack12}», which we read
// as 12.
std::string ReplyAckMessageLine(std::string_view addressee, std::string_view text, std::string_view number,
                                std::string_view ackedNumber);

// «:N0CALL   :ack12» and the carriage return: ":", the sender of the
// acknowledged message cut and padded to 9, ":", "ack" and its number, both
// without control bytes or stream switches.
std::string AcknowledgementLine(std::string_view sender, std::string_view number);

}  // namespace korvane
