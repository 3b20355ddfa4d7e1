// The igate's rules in both directions: which heard radio packets go to the
// feed and in which form, which feed messages go to the radio, and the
// once-in-30-seconds rule.
#include "devices/aprs_is/igate_rules.hpp"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

// Used twice by the igate: it is the call written after qAR, and the source whose packets are
// refused as its own.
constexpr const char* kOwnCall = "KV0AAA";
// Far enough from zero that the tests can go back half an hour without an unsigned or negative
// time.
constexpr ClockSeconds kNow = 100000;

struct RadioCase {
  const char* name;
  const char* heard;
  GateRefusal refusal;
  const char* gated;  // what goes to the feed when not refused
};

class RadioToFeedTable : public ::testing::TestWithParam<RadioCase> {};

TEST_P(RadioToFeedTable, GatesOnlyWhatTheFeedMayTake) {
  const RadioCase& c = GetParam();
  // Each row gets its own igate, since NoPath and TrailingLineEndDropped carry the same packet and
  // the second would otherwise be refused as a duplicate.
  Igate igate(kOwnCall);
  const GatedPacket gated = igate.FromRadio(c.heard, '2', kNow);
  EXPECT_EQ(gated.refusal, c.refusal);
  EXPECT_EQ(gated.line, c.gated);
}

// A gated line gets ",qAR,KV0AAA" between its path and the first colon; the path with its star and
// the information stay as heard. TCPIP, TCPXX, NOGATE, RFONLY or a q construct in the path forbids
// gating, in either case of letters. Information starting with "}" is third-party traffic and with
// "?" a query. The header is read strictly: in "cmd:N0CALL>APRS:>x" it ends at the first colon,
// leaving "cmd", which has no ">".
INSTANTIATE_TEST_SUITE_P(
    Paths, RadioToFeedTable,
    ::testing::Values(
        RadioCase{"DirectPacket", "N0CALL-9>APRS,WIDE1-1,WIDE2-1:!3315.00N/09630.00W>", GateRefusal::None,
                  "N0CALL-9>APRS,WIDE1-1,WIDE2-1,qAR,KV0AAA:!3315.00N/09630.00W>"},
        RadioCase{"DigipeatedPathKept", "N0CALL-9>APRS,K5DIG*,WIDE2-1:>status", GateRefusal::None,
                  "N0CALL-9>APRS,K5DIG*,WIDE2-1,qAR,KV0AAA:>status"},
        RadioCase{"NoPath", "N0CALL>APRS:>x", GateRefusal::None, "N0CALL>APRS,qAR,KV0AAA:>x"},
        RadioCase{"TrailingLineEndDropped", "N0CALL>APRS:>x\r", GateRefusal::None, "N0CALL>APRS,qAR,KV0AAA:>x"},
        RadioCase{"EightBitInformationKept", "N0CALL>APRS:>caf\xE9", GateRefusal::None,
                  "N0CALL>APRS,qAR,KV0AAA:>caf\xE9"},
        RadioCase{"TcpIp", "N0CALL>APRS,TCPIP*:>x", GateRefusal::PathForbids, ""},
        RadioCase{"TcpXx", "N0CALL>APRS,TCPXX*:>x", GateRefusal::PathForbids, ""},
        RadioCase{"NoGate", "N0CALL>APRS,NOGATE:>x", GateRefusal::PathForbids, ""},
        RadioCase{"RfOnlyLowerCase", "N0CALL>APRS,WIDE1-1,rfonly:>x", GateRefusal::PathForbids, ""},
        RadioCase{"QConstruct", "N0CALL>APRS,qAR,W1IG:>x", GateRefusal::PathForbids, ""},
        RadioCase{"ThirdParty", "N0CALL>APRS,WIDE1-1:}W1XYZ>APRS,TCPIP,N0CALL*:>x", GateRefusal::ThirdParty, ""},
        RadioCase{"Query", "N0CALL>APRS:?APRS?", GateRefusal::Query, ""},
        RadioCase{"OwnStation", "KV0AAA>APRS,WIDE1*:>me", GateRefusal::OwnStation, ""},
        RadioCase{"NoInformation", "N0CALL>APRS:", GateRefusal::NotAPacket, ""},
        RadioCase{"NoHeader", "just text", GateRefusal::NotAPacket, ""},
        RadioCase{"BlankInHeader", "N0CALL>APRS,WIDE1* <UI>:>x", GateRefusal::NotAPacket, ""},
        RadioCase{"SourceTooLong", "N0CALL-123>APRS:>x", GateRefusal::NotAPacket, ""},
        RadioCase{"EmptyPathElement", "N0CALL>APRS,,WIDE:>x", GateRefusal::NotAPacket, ""},
        RadioCase{"TncPrompt", "cmd:N0CALL>APRS:>x", GateRefusal::NotAPacket, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IgateTest, TheSamePacketGoesToTheFeedOnceIn30Seconds) {
  Igate igate(kOwnCall);
  const char* heard = "N0CALL>APRS,WIDE1-1:>hello";
  EXPECT_EQ(igate.FromRadio(heard, '2', kNow).refusal, GateRefusal::None);
  // The same packet by another path (a digipeater's copy) is the same packet.
  EXPECT_EQ(igate.FromRadio("N0CALL>APRS,K5DIG*:>hello", '2', kNow + 29).refusal, GateRefusal::Duplicate);
  // The information differs, so this is another packet although source and destination are the
  // same.
  EXPECT_EQ(igate.FromRadio("N0CALL>APRS,WIDE1-1:>hello again", '2', kNow + 29).refusal, GateRefusal::None);
  // The window is open at 29 s and over at 30 s. It runs from the packet that was gated: had the
  // refused copy at 29 s restarted it, this one would be refused too.
  EXPECT_EQ(igate.FromRadio(heard, '2', kNow + 30).refusal, GateRefusal::None);
}

// 6000 different packets, 100 in each second, make the igate's memory grow far enough that
// clearing it matters. None of them may be taken for another.
TEST(IgateTest, ForgetsOldPacketsWithoutLosingRecentOnes) {
  Igate igate(kOwnCall);
  for (int i = 0; i < 6000; ++i) {
    const std::string line = "N0CALL>APRS:>" + std::to_string(i);
    ASSERT_EQ(igate.FromRadio(line, '2', kNow + static_cast<ClockSeconds>(i / 100)).refusal, GateRefusal::None) << i;
  }
  // Packet 5999 was gated at kNow + 59, one second before this, so clearing out older entries must
  // not have removed it.
  EXPECT_EQ(igate.FromRadio("N0CALL>APRS:>5999", '2', kNow + 60).refusal, GateRefusal::Duplicate);
}

// --- feed to radio ---

struct FeedCase {
  const char* name;
  const char* heardOnRadio;  // heard 10 minutes before, on port "2"; may be empty
  const char* heardOnFeed;   // a feed line before the message; may be empty
  const char* message;
  GateRefusal refusal;
  const char* gated;
};

class FeedToRadioTable : public ::testing::TestWithParam<FeedCase> {};

// The steps before the message build up what the igate knows: who was heard on the radio and who
// was seen on the feed. Only then is the message judged.
TEST_P(FeedToRadioTable, GatesMessagesForLocalStationsOnly) {
  const FeedCase& c = GetParam();
  Igate igate(kOwnCall);
  // 600 s ago is well within the 30 minutes a station counts as heard. The result is dropped
  // because only the igate's memory of the station matters here.
  if (*c.heardOnRadio != '\0') (void)igate.FromRadio(c.heardOnRadio, '2', kNow - 600);
  if (*c.heardOnFeed != '\0') (void)igate.FromFeed(c.heardOnFeed, kNow - 300);
  const GatedPacket gated = igate.FromFeed(c.message, kNow);
  EXPECT_EQ(gated.refusal, c.refusal);
  EXPECT_EQ(gated.line, c.gated);
  // The port is set only for a message that goes out; a refusal leaves it at zero, so it cannot be
  // used as a port by mistake.
  EXPECT_EQ(gated.portCode, c.refusal == GateRefusal::None ? '2' : '\0');
}

// A message goes out as third-party traffic: "W1XYZ>APRS,TCPIP*,qAC,T2TEST:" becomes
// "}W1XYZ>APRS,TCPIP,KV0AAA*:", the feed's path dropped and the text kept. The addressee field is
// nine characters filled with blanks, so "N0CALL-9 " is a message and "N0CALL-9" is not. A station
// heard only with a star in its path is not local. One seen on the feed with TCPIP is reached
// there, while a qAR line only shows that another igate heard it by radio.
INSTANTIATE_TEST_SUITE_P(
    Messages, FeedToRadioTable,
    ::testing::Values(
        FeedCase{"ToALocalStation", "N0CALL-9>APRS,WIDE1-1:>here", "",
                 "W1XYZ>APRS,TCPIP*,qAC,T2TEST::N0CALL-9 :hello{12", GateRefusal::None,
                 "}W1XYZ>APRS,TCPIP,KV0AAA*::N0CALL-9 :hello{12"},
        FeedCase{"AnAcknowledgement", "N0CALL-9>APRS:>here", "", "W1XYZ>APRS,TCPIP*,qAC,T2TEST::N0CALL-9 :ack12",
                 GateRefusal::None, "}W1XYZ>APRS,TCPIP,KV0AAA*::N0CALL-9 :ack12"},
        FeedCase{"HeardOnlyThroughADigipeater", "N0CALL-9>APRS,K5DIG*,WIDE2-1:>there", "",
                 "W1XYZ>APRS,TCPIP*,qAC,T2TEST::N0CALL-9 :hello", GateRefusal::NotHeardHere, ""},
        FeedCase{"NeverHeard", "", "", "W1XYZ>APRS,TCPIP*,qAC,T2TEST::N0CALL-9 :hello", GateRefusal::NotHeardHere,
                 ""},
        FeedCase{"AddresseeOnTheInternetItself", "N0CALL-9>APRS:>here", "N0CALL-9>APRS,TCPIP*,qAC,T2TEST:>app",
                 "W1XYZ>APRS,TCPIP*,qAC,T2TEST::N0CALL-9 :hello", GateRefusal::OnTheInternet, ""},
        FeedCase{"AddresseeGatedByAnotherIgateStillLocal", "N0CALL-9>APRS:>here",
                 "N0CALL-9>APRS,WIDE1-1,qAR,W1IG:>here", "W1XYZ>APRS,TCPIP*,qAC,T2TEST::N0CALL-9 :hello",
                 GateRefusal::None, "}W1XYZ>APRS,TCPIP,KV0AAA*::N0CALL-9 :hello"},
        FeedCase{"NotAMessage", "N0CALL-9>APRS:>here", "", "W1XYZ>APRS,TCPIP*,qAC,T2TEST:>N0CALL-9 hello",
                 GateRefusal::NotAMessage, ""},
        FeedCase{"ShortAddresseeField", "N0CALL-9>APRS:>here", "", "W1XYZ>APRS,TCPIP*::N0CALL-9:hello",
                 GateRefusal::NotAMessage, ""},
        FeedCase{"ToTheOwnStation", "KV0AAA>APRS:>me", "", "W1XYZ>APRS,TCPIP*,qAC,T2TEST::KV0AAA   :hi",
                 GateRefusal::OwnStation, ""},
        FeedCase{"NoGateInPath", "N0CALL-9>APRS:>here", "", "W1XYZ>APRS,NOGATE,qAC,T2TEST::N0CALL-9 :hi",
                 GateRefusal::PathForbids, ""},
        FeedCase{"UnverifiedSender", "N0CALL-9>APRS:>here", "", "W1XYZ>APRS,TCPXX*,qAX,T2TEST::N0CALL-9 :hi",
                 GateRefusal::PathForbids, ""},
        FeedCase{"Mangled", "N0CALL-9>APRS:>here", "", "W1XYZ APRS::N0CALL-9 :hi", GateRefusal::NotAPacket, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IgateTest, AStationHeardMoreThan30MinutesAgoGetsNoMessages) {
  Igate igate(kOwnCall);
  (void)igate.FromRadio("N0CALL-9>APRS:>here", '1', kNow - kHeardOnRadioSeconds);
  // Heard exactly kHeardOnRadioSeconds ago is already too old; one second less, below, is still
  // recent.
  EXPECT_EQ(igate.FromFeed("W1XYZ>APRS,TCPIP*::N0CALL-9 :hi", kNow).refusal, GateRefusal::NotHeardHere);
  (void)igate.FromRadio("N0CALL-9>APRS:>here", '1', kNow - kHeardOnRadioSeconds + 1);
  // The second hearing came one second after the first with the same text, so it is a duplicate
  // for the feed. It must still renew the time the station was heard, or this message would be
  // refused as well.
  const GatedPacket gated = igate.FromFeed("W1XYZ>APRS,TCPIP*::N0CALL-9 :hi", kNow);
  EXPECT_EQ(gated.refusal, GateRefusal::None);
  EXPECT_EQ(gated.portCode, '1') << "sent on the port the station was heard on";
}

TEST(IgateTest, TheSameMessageGoesToTheRadioOnceIn30Seconds) {
  Igate igate(kOwnCall);
  (void)igate.FromRadio("N0CALL-9>APRS:>here", '2', kNow);
  const char* message = "W1XYZ>APRS,TCPIP*,qAC,T2TEST::N0CALL-9 :hello{12";
  EXPECT_EQ(igate.FromFeed(message, kNow).refusal, GateRefusal::None);
  // The feed's path is not part of the comparison: the same message by way of another server is
  // still the same message.
  EXPECT_EQ(igate.FromFeed("W1XYZ>APRS,TCPIP*,qAS,T2OTHER::N0CALL-9 :hello{12", kNow + 5).refusal,
            GateRefusal::Duplicate);
  // As in the other direction, the window ends at exactly 30 s and the refused copy at 5 s does
  // not prolong it.
  EXPECT_EQ(igate.FromFeed(message, kNow + 30).refusal, GateRefusal::None) << "a retry after 30 s goes out";
}

}  // namespace
}  // namespace korvane
