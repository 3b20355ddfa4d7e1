// ParsePacketHeader: address fields, the information field and their limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/packet_header.hpp"

namespace korvane {
namespace {

struct HeaderCase {
  const char* name;
  std::string line;
  bool found;
  std::string source;
  std::string destination;
  std::vector<std::string> digipeaters;
  std::string information;
};

class ParsePacketHeaderTable : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ParsePacketHeaderTable, SplitsTheLine) {
  const HeaderCase& c = GetParam();
  PacketHeader h;
  EXPECT_EQ(ParsePacketHeader(h, c.line), c.found);
  if (!c.found) return;
  EXPECT_EQ(h.source.str(), c.source);
  EXPECT_EQ(h.destination.str(), c.destination);
  std::vector<std::string> digis;
  for (std::size_t i = 0; i < h.storedDigipeaters; ++i) digis.push_back(h.digipeaters[i].str());
  EXPECT_EQ(digis, c.digipeaters);
  EXPECT_EQ(h.information.str(), c.information);
}

const std::string kNineFields = "F1>F2,F3,F4,F5,F6,F7,F8,F9:>x";
const std::string kTenFields = "F1>F2,F3,F4,F5,F6,F7,F8,F9,F10:>x";
const std::string kElevenFields = "F1>F2,F3,F4,F5,F6,F7,F8,F9,F10,F11:>x";

INSTANTIATE_TEST_SUITE_P(
    Cases, ParsePacketHeaderTable,
    ::testing::Values(
        HeaderCase{"NoComma", "N0CALL>APRS:>hello", true, "N0CALL", "APRS", {}, ">hello"},
        HeaderCase{"ChainWithoutComma", "N0CALL>WIDE>APRS:>hello", true, "N0CALL", "APRS", {"WIDE"}, ">hello"},
        HeaderCase{"DigipeatersAfterComma", "N0CALL>APRS,WIDE2-1*,qAR,IGATE:!x", true, "N0CALL", "APRS",
                   {"WIDE2-1", "qAR", "IGATE"}, "!x"},
        HeaderCase{"DualPortSuffixIsNoField", "N0CALL>APRS,WIDE*/V:!x", true, "N0CALL", "APRS", {"WIDE"}, "!x"},
        HeaderCase{"InformationKeepsLaterColons", "N0CALL>APRS::N1CALL   :hi{1", true, "N0CALL", "APRS", {},
                   ":N1CALL   :hi{1"},
        HeaderCase{"EmptyInformation", "N0CALL>APRS:", true, "N0CALL", "APRS", {}, ""},
        HeaderCase{"FieldCutAtNineCharacters", "ABCDEFGHIJK>APRS:x", true, "ABCDEFGHI", "APRS", {}, "x"},
        HeaderCase{"ControlByteEndsAField", "N0CALL>AP\x01RS:x", true, "N0CALL", "RS", {"AP"}, "x"},
        HeaderCase{"FieldNotStartingAlnumIsDropped", "N0CALL>APRS,-X,WIDE:x", true, "N0CALL", "APRS",
                   {"WIDE"}, "x"},
        HeaderCase{"NineFields", kNineFields, true, "F1", "F2", {"F3", "F4", "F5", "F6", "F7", "F8", "F9"}, ">x"},
        HeaderCase{"TenFieldsKeepEightDigipeaters", kTenFields, true, "F1", "F2",
                   {"F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"}, ">x"},
        HeaderCase{"ElevenFieldsDropTheLast", kElevenFields, true, "F1", "F2",
                   {"F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"}, ">x"},
        HeaderCase{"NoColon", "N0CALL>APRS", false, "", "", {}, ""},
        HeaderCase{"NoField", "::>", false, "", "", {}, ""},
        HeaderCase{"Empty", "", false, "", "", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParsePacketHeader, SourceSsidOnlyFromOneToFifteen) {
  const std::pair<const char*, int> cases[] = {
      {"N0CALL-15>APRS:x", 15}, {"N0CALL-1>APRS:x", 1}, {"N0CALL-0>APRS:x", 0},
      {"N0CALL-16>APRS:x", 0},  {"N0CALL-A>APRS:x", 0}, {"N0CALL>APRS:x", 0}};
  for (const auto& [line, ssid] : cases) {
    PacketHeader h;
    ASSERT_TRUE(ParsePacketHeader(h, line)) << line;
    EXPECT_EQ(h.sourceSsid, ssid) << line;
  }
}

TEST(ParsePacketHeader, CountsAndHeardDirect) {
  PacketHeader h;
  ASSERT_TRUE(ParsePacketHeader(h, "N0CALL>APRS,WIDE1-1,WIDE2-2,GATE:x"));
  EXPECT_EQ(h.wideCount, 2);
  EXPECT_EQ(h.gateCount, 1);
  EXPECT_EQ(h.digipeaterCount, 3);
  EXPECT_EQ(h.heardDirect, 1);
  PacketHeader relayed;
  ASSERT_TRUE(ParsePacketHeader(relayed, "N0CALL>APRS,RELAY,WIDE*:x"));
  EXPECT_EQ(relayed.heardDirect, 0);
}

TEST(ParsePacketHeader, InformationFieldCutAt255) {
  const std::string line = "N0CALL>APRS:>" + std::string(400, 'x');
  PacketHeader h;
  ASSERT_TRUE(ParsePacketHeader(h, line));
  EXPECT_EQ(h.information.size(), kInformationLength);
}

}  // namespace
}  // namespace korvane
