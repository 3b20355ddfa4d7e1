// The TCP/IP destination as the transmit side sees it: the Internet feed
// that takes whole packet lines. The APRS-IS client implements it.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

class TcpIpFeed {
 public:
  virtual ~TcpIpFeed() = default;
  // Writes one packet line ("CALL>DEST,TCPIP*:information"); false when the
  // feed takes nothing (closed, or logged in receive only).
  virtual bool SendPacketLine(std::string_view line) = 0;
};

// The line the feed takes for one outgoing text: the own call, the
// program's destination and the path "TCPIP*" that a station connected to
// the feed itself carries, then the text without its carriage return.
//   FeedLine("KV0AAA", "KVX227", "!3315.00N/09630.00W-\r")
//   -> "KV0AAA>KVX227,TCPIP*:!3315.00N/09630.00W-"
std::string FeedLine(std::string_view callSign, std::string_view destination, std::string_view text);

}  // namespace korvane
