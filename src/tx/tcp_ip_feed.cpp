#include "tx/tcp_ip_feed.hpp"

namespace korvane {

std::string FeedLine(std::string_view callSign, std::string_view destination, std::string_view text) {
  // One line per packet: a line end inside the text ends it.
  const std::size_t end = text.find_first_of("\r\n");
  std::string line(callSign);
  line += '>';
  line += destination;
  line += ",TCPIP*:";
  line += text.substr(0, end);
  return line;
}

}  // namespace korvane
