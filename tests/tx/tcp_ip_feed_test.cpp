// The TCP/IP destination: which sent lines reach the Internet feed, and the
// packet line it takes for each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transmit_fakes.hpp"
#include "tx/send_line.hpp"
#include "tx/tcp_ip_feed.hpp"
#include "tx/transmit_sends.hpp"

namespace korvane {
namespace {

using fakes::TransmitRig;
using Lines = std::vector<std::string>;

class RecordingFeed final : public TcpIpFeed {
 public:
  bool SendPacketLine(std::string_view line) override {
    lines.emplace_back(line);
    return true;
  }
  Lines lines;
};

TEST(TcpIpFeedTest, SendLineWritesTheFeedForItsCodesWhileTheLinkIsOpen) {
  struct Row {
    const char* name;
    char selector;
    TcpIpLink link;
    Lines fed;
  };
  const Row rows[] = {
      {"T while open", 'T', TcpIpLink::Open, {"N0CALL>KVX227,TCPIP*:>text"}},
      {"3 while open", '3', TcpIpLink::Open, {"N0CALL>KVX227,TCPIP*:>text"}},
      {"all ports while open", '-', TcpIpLink::Open, {"N0CALL>KVX227,TCPIP*:>text"}},
      {"HF only", 'H', TcpIpLink::Open, {}},
      {"VHF only", '2', TcpIpLink::Open, {}},
      {"T while closed", 'T', TcpIpLink::Closed, {}},
      {"all ports while closed", '-', TcpIpLink::Closed, {}},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    RecordingFeed feed;
    rig.state.tcpIpFeed = &feed;
    rig.state.tcpIp = r.link;
    rig.settings.tncConfiguration = TncConfigurationSetting::SinglePort;
    rig.ports.SetOpen(PortRole::HfTnc, true);
    SendLine(rig.context, r.selector, ">text\r", 0);
    EXPECT_EQ(feed.lines, r.fed) << r.name;
    // The echo is recorded whatever is written.
    EXPECT_EQ(rig.Echoes().size(), 1U) << r.name;
  }
}

TEST(TcpIpFeedTest, TheTncsAreWrittenAsBeforeBesideTheFeed) {
  TransmitRig rig;
  RecordingFeed feed;
  rig.state.tcpIpFeed = &feed;
  rig.state.tcpIp = TcpIpLink::Open;
  rig.settings.tncConfiguration = TncConfigurationSetting::SinglePort;
  rig.ports.SetOpen(PortRole::HfTnc, true);
  rig.ports.SetOpen(PortRole::VhfTnc, true);
  SendLine(rig.context, '-', ">text\r", 0);
  Lines writes;
  for (const std::string& entry : rig.ports.Transcript()) {
    if (entry.rfind("echo ", 0) != 0) writes.push_back(entry);
  }
  EXPECT_EQ(writes, (Lines{"H>>text\r", "V>>text\r"}));
  EXPECT_EQ(feed.lines.size(), 1U);
}

TEST(TcpIpFeedTest, FeedLineForms) {
  struct Row {
    const char* name;
    const char* text;
    const char* line;
  };
  const Row rows[] = {
      {"position", "!4230.00N/07115.00W-Korvane\r", "N0CALL-5>KVX227,TCPIP*:!4230.00N/07115.00W-Korvane"},
      {"no carriage return", ">status", "N0CALL-5>KVX227,TCPIP*:>status"},
      {"a line end inside ends the line", ">one\r>two\r", "N0CALL-5>KVX227,TCPIP*:>one"},
      {"a line feed inside too", ">one\n>two", "N0CALL-5>KVX227,TCPIP*:>one"},
      {"message", ":W1XYZ    :hello{3\r", "N0CALL-5>KVX227,TCPIP*::W1XYZ    :hello{3"},
  };
  for (const Row& r : rows) EXPECT_EQ(FeedLine("N0CALL-5", "KVX227", r.text), r.line) << r.name;
}

}  // namespace
}  // namespace korvane
