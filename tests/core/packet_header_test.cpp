// ParsePacketHeader: address fields, the information field and their limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/packet_header.hpp"

namespace korvane {
namespace {

// Feeds raw packet lines to ParsePacketHeader and compares the split fields with expectations
// written out by hand. A table covers the splitting itself, with each row run as its own test. The
// tests after it parse fixed lines to check address forms, the source SSID, path counts and the
// limit on the information field. Each parse fills a freshly declared PacketHeader, so no case can
// pass on fields left by another.
struct HeaderCase {
  // Becomes the last part of the gtest test name, so it must be unique in the table and hold only
  // letters, digits and underscores.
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
  // A rejected line ends the test here, so the field columns of rows with found false are never
  // compared.
  if (!c.found) return;
  EXPECT_EQ(h.source.str(), c.source);
  EXPECT_EQ(h.destination.str(), c.destination);
  std::vector<std::string> digis;
  // Only the first storedDigipeaters slots are read; the later slots are left out of the
  // comparison.
  for (std::size_t i = 0; i < h.storedDigipeaters; ++i) digis.push_back(h.digipeaters[i].str());
  EXPECT_EQ(digis, c.digipeaters);
  EXPECT_EQ(h.information.str(), c.information);
}

// F1 is the source and F2 the destination, so nine, ten and eleven fields carry seven, eight and
// nine path elements. Eight are kept: F10 is the last one stored and F11 is lost, yet the line
// still parses.
const std::string kNineFields = "F1>F2,F3,F4,F5,F6,F7,F8,F9:>x";
const std::string kTenFields = "F1>F2,F3,F4,F5,F6,F7,F8,F9,F10:>x";
const std::string kElevenFields = "F1>F2,F3,F4,F5,F6,F7,F8,F9,F10,F11:>x";

// Without a comma the last field before the first colon is the destination and the ones between
// are path, so N0CALL>WIDE>APRS gives APRS with WIDE as digipeater. With a comma the destination
// stands right after the source. A control byte separates fields just as '>' does: AP\x01RS yields
// AP as path and RS as destination. The '*' mark is not part of a stored name.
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

// A line with no destination written never shows the source, or a path
// element, as its destination; the forms say what the fields were.
TEST(ParsePacketHeader, AddressForms) {
  struct Case {
    const char* name;
    const char* line;
    const char* destination;
    bool empty, destinationAx25, pathAx25, pathInternet;
  };
  // An empty path counts as valid in both path forms. A destination of seven characters is stored
  // whole but is not AX.25, while one of eleven is also cut to nine. In the path, T2ITALYS and
  // WIDE-123 fail only the AX.25 form; ten characters fail both.
  const Case cases[] = {
      {"all AX.25", "N0CALL>APRS,WIDE2-1,qAR,IGATE:x", "APRS", false, true, true, true},
      {"no destination", "N0CALL>:x", "", true, false, true, true},
      {"no destination, then a path", "N0CALL>,WIDE2-1:x", "", true, false, true, true},
      {"destination longer than nine", "N0CALL>APRSABCDEFG:x", "APRSABCDE", false, false, true, true},
      {"destination of seven", "N0CALL>APRSABC:x", "APRSABC", false, false, true, true},
      {"server id", "N0CALL>APRS,TCPIP*,qAC,T2ITALYS:x", "APRS", false, true, false, true},
      {"element of ten", "N0CALL>APRS,ABCDEFGHIJ:x", "APRS", false, true, false, false},
      {"element with a bad SSID", "N0CALL>APRS,WIDE-123:x", "APRS", false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PacketHeader h;
    ASSERT_TRUE(ParsePacketHeader(h, c.line));
    EXPECT_EQ(h.source.str(), "N0CALL");
    EXPECT_EQ(h.destination.str(), c.destination);
    EXPECT_EQ(h.addressForms.destinationEmpty, c.empty);
    EXPECT_EQ(h.addressForms.destinationAx25, c.destinationAx25);
    EXPECT_EQ(h.addressForms.pathAx25, c.pathAx25);
    EXPECT_EQ(h.addressForms.pathInternet, c.pathInternet);
  }
  // Up to six letters or digits, lower case included, with an optional SSID from 0 to 15.
  for (const char* good : {"A", "N0CALL", "N0CALL-0", "N0CALL-15", "WIDE2-2", "qAR"}) {
    EXPECT_TRUE(IsAx25Address(good)) << good;
  }
  // The SSID is held to two digits as well as to its value: -001 fails although it would read as
  // 1.
  for (const char* bad : {"", "-1", "N0CALLX", "N0CALL-", "N0CALL-16", "N0CALL-001", "N0-CA", "N0_CALL"}) {
    EXPECT_FALSE(IsAx25Address(bad)) << bad;
  }
}

// A suffix out of range or not numeric leaves the line valid and gives 0, the same value as no
// suffix, so 0 alone cannot tell these cases apart.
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
  // No path element carries a '*', so the packet counts as heard direct; the mark on WIDE* below
  // turns this to 0.
  EXPECT_EQ(h.heardDirect, 1);
  PacketHeader relayed;
  ASSERT_TRUE(ParsePacketHeader(relayed, "N0CALL>APRS,RELAY,WIDE*:x"));
  EXPECT_EQ(relayed.heardDirect, 0);
}

TEST(ParsePacketHeader, InformationFieldCutAt255) {
  // The information field is 401 characters here, the '>' included. An overlong field is cut and
  // the parse still succeeds.
  const std::string line = "N0CALL>APRS:>" + std::string(400, 'x');
  PacketHeader h;
  ASSERT_TRUE(ParsePacketHeader(h, line));
  EXPECT_EQ(h.information.size(), kInformationLength);
}

}  // namespace
}  // namespace korvane
