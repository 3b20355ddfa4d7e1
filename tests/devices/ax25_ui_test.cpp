// AX.25 UI frames and monitored lines: frames from a KISS TNC become the
// line a text TNC would show; the lines the program sends become frames
// that decode back to the same line; broken frames give no line.
#include "devices/kiss/ax25_ui.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using namespace std::string_literals;

// One address of a frame: the shifted callsign, then the SSID byte.
std::string Address(std::string_view call, int ssid, bool last, bool repeated = false) {
  std::string bytes;
  for (std::size_t i = 0; i < 6; ++i) {
    // Short calls are filled with blanks to six characters, as the frame needs a fixed width; an
    // empty call gives six blanks.
    const char c = i < call.size() ? call[i] : ' ';
    // The shift leaves bit 0 clear, which is the bit that marks the end of the addresses: 'A',
    // 0x41, becomes 0x82.
    bytes.push_back(static_cast<char>(static_cast<unsigned char>(c) << 1));
  }
  // The two reserved bits give 0x60, the SSID sits in bits 1 to 4 and bit 0 is set on the last
  // address only. SSID 1 on the last address gives 0x60 | 0x02 | 0x01 = 0x63. The top bit means
  // "repeated" on a digipeater, but on the destination and the source it is the command bit.
  bytes.push_back(static_cast<char>(0x60 | (repeated ? 0x80 : 0) | (ssid << 1) | (last ? 1 : 0)));
  return bytes;
}

// Control byte 0x03 for a UI frame, then protocol id 0xF0 for no layer 3.
const std::string kUi = "\x03\xF0"s;

struct FrameCase {
  const char* name;
  std::string frame;
  Ax25LineResult expected;
};

class FrameToLineTable : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameToLineTable, GivesTheMonitoredLineOrTheReason) {
  // Line and reason are compared together, so a refused frame must also give an empty line.
  EXPECT_EQ(MonitoredLineOfFrame(GetParam().frame), GetParam().expected);
}

// WIDE1-1, WIDE2-2 and so on, the first `repeatedUpTo` of them marked as repeated and the last one
// ending the address field. With a count of 0 nothing ends it, so the source would have to.
std::string Digis(int count, int repeatedUpTo) {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    bytes += Address("WIDE" + std::to_string(i + 1), i + 1, i + 1 == count, i < repeatedUpTo);
  }
  return bytes;
}

// The text that belongs to Digis with the same arguments. The frame marks every repeated
// digipeater, the text only the last: Digis(8, 3) sets three bits and this puts one star, after
// WIDE3-3.
std::string DigiText(int count, int repeatedUpTo) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += ",WIDE" + std::to_string(i + 1) + "-" + std::to_string(i + 1);
    if (i + 1 == repeatedUpTo) text += '*';
  }
  return text;
}

// Without the end bit, so a digipeater has to follow. Frames with no path build their own source
// address with the bit set.
const std::string kSrc = Address("N0CALL", 0, false);
const std::string kDst = Address("APRS", 0, false);

// A frame has the destination first, the line the source. The star goes after the last repeated
// digipeater even if one before it is not marked. 0x13 is 0x03 with the poll bit and still a UI
// frame. The information is cut at the first 0x0D, or 0x8D, the same byte with its top bit set, so
// one frame cannot give two lines; other bytes, zero included, pass. An end bit on the destination
// or inside a callsign is refused, as are lower case and blanks within a call.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameToLineTable,
    ::testing::Values(
        FrameCase{"NoDigipeaters", kDst + Address("N0CALL", 0, true) + kUi + "!4903.50N/07201.75W-",
                  {"N0CALL>APRS:!4903.50N/07201.75W-", Ax25Refusal::None}},
        FrameCase{"SsidZeroIsNotShownFifteenIs", Address("APRS", 15, false) + Address("K1ABC", 0, true) + kUi + ">x",
                  {"K1ABC>APRS-15:>x", Ax25Refusal::None}},
        FrameCase{"OneDigipeaterNotRepeated", kDst + kSrc + Digis(1, 0) + kUi + ">x",
                  {"N0CALL>APRS" + DigiText(1, 0) + ":>x", Ax25Refusal::None}},
        FrameCase{"EightDigipeatersNoneRepeated", kDst + kSrc + Digis(8, 0) + kUi + ">x",
                  {"N0CALL>APRS" + DigiText(8, 0) + ":>x", Ax25Refusal::None}},
        FrameCase{"EightDigipeatersSomeRepeated", kDst + kSrc + Digis(8, 3) + kUi + ">x",
                  {"N0CALL>APRS" + DigiText(8, 3) + ":>x", Ax25Refusal::None}},
        FrameCase{"EightDigipeatersAllRepeated", kDst + kSrc + Digis(8, 8) + kUi + ">x",
                  {"N0CALL>APRS" + DigiText(8, 8) + ":>x", Ax25Refusal::None}},
        FrameCase{"StarFollowsTheLastRepeatedEvenWithAGap",
                  kDst + kSrc + Address("A", 0, false, true) + Address("B", 0, false) + Address("C", 0, true, true) +
                      kUi + ">x",
                  {"N0CALL>APRS,A,B,C*:>x", Ax25Refusal::None}},
        FrameCase{"CommandBitsOfDestinationAndSourceAreNotRepeatedBits",
                  Address("APRS", 0, false, true) + Address("N0CALL", 0, true, true) + kUi + ">x",
                  {"N0CALL>APRS:>x", Ax25Refusal::None}},
        FrameCase{"PollBitStillAUiFrame", kDst + Address("N0CALL", 0, true) + "\x13\xF0"s + ">x",
                  {"N0CALL>APRS:>x", Ax25Refusal::None}},
        FrameCase{"EmptyInformationField", kDst + Address("N0CALL", 0, true) + kUi, {"N0CALL>APRS:", Ax25Refusal::None}},
        FrameCase{"TrailingLineEndsAreNotPartOfTheLine", kDst + Address("N0CALL", 0, true) + kUi + ">hello\r\n",
                  {"N0CALL>APRS:>hello", Ax25Refusal::None}},
        FrameCase{"AnEmbeddedCarriageReturnCannotForgeASecondLine",
                  kDst + Address("N0CALL", 0, true) + kUi + ">a\rW1AW>APRS:!fake",
                  {"N0CALL>APRS:>a", Ax25Refusal::None}},
        FrameCase{"ByteHex8DCountsAsACarriageReturn",
                  kDst + Address("N0CALL", 0, true) + kUi + ">a\x8DW1AW>APRS:!fake"s,
                  {"N0CALL>APRS:>a", Ax25Refusal::None}},
        FrameCase{"BinaryInformationBytesPass", kDst + Address("N0CALL", 0, true) + kUi + "`\x1c\x7f\xff\x00z"s,
                  {"N0CALL>APRS:`\x1c\x7f\xff\x00z"s, Ax25Refusal::None}},
        FrameCase{"NotAUiFrame", kDst + Address("N0CALL", 0, true) + "\x3F\xF0"s + "x", {"", Ax25Refusal::NotUiFrame}},
        FrameCase{"IFrameOfAConnection", kDst + Address("N0CALL", 0, true) + "\x00\xF0"s + "x",
                  {"", Ax25Refusal::NotUiFrame}},
        FrameCase{"OtherProtocolId", kDst + Address("N0CALL", 0, true) + "\x03\xCF"s + "x",
                  {"", Ax25Refusal::NotNoLayer3}},
        FrameCase{"Empty", "", {"", Ax25Refusal::TooShort}},
        FrameCase{"DestinationOnly", kDst, {"", Ax25Refusal::TooShort}},
        FrameCase{"TruncatedSourceAddress", kDst + kSrc.substr(0, 4), {"", Ax25Refusal::TooShort}},
        FrameCase{"TruncatedDigipeaterAddress", kDst + kSrc + Address("WIDE1", 1, true).substr(0, 5),
                  {"", Ax25Refusal::NoAddressEnd}},
        FrameCase{"NoControlByte", kDst + Address("N0CALL", 0, true), {"", Ax25Refusal::TooShort}},
        FrameCase{"NoProtocolId", kDst + Address("N0CALL", 0, true) + "\x03"s, {"", Ax25Refusal::TooShort}},
        FrameCase{"NoEndOfAddressAtAll", kDst + kSrc + Digis(8, 0).substr(0, 49) + "x" + kUi + ">x",
                  {"", Ax25Refusal::NoAddressEnd}},
        FrameCase{"EndBitOnTheDestination", Address("APRS", 0, true) + Address("N0CALL", 0, true) + kUi + ">x",
                  {"", Ax25Refusal::BadAddressByte}},
        FrameCase{"EndBitSetInACallsignByte", kDst + "\x9D\x60\x86\x82\x98\x98\x61"s + kUi + ">x",
                  {"", Ax25Refusal::BadAddressByte}},
        FrameCase{"LowerCaseCallsign", kDst + Address("n0call", 0, true) + kUi + ">x", {"", Ax25Refusal::BadAddressByte}},
        FrameCase{"SpaceInsideACallsign", kDst + Address("N0 AL", 0, true) + kUi + ">x",
                  {"", Ax25Refusal::BadAddressByte}},
        FrameCase{"AllSpaceCallsign", kDst + Address("", 0, true) + kUi + ">x", {"", Ax25Refusal::BadAddressByte}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Ax25Refusals, NineDigipeatersHaveNoEndWithinTenAddresses) {
  std::string frame = kDst + kSrc;
  // With the destination and the source these make ten addresses, none with the end bit. It comes
  // only on the eleventh, beyond the eight digipeaters allowed.
  for (int i = 0; i < 8; ++i) frame += Address("WIDE", 1, false);
  frame += Address("WIDE", 1, true) + kUi + ">x";
  EXPECT_EQ(MonitoredLineOfFrame(frame).refusal, Ax25Refusal::NoAddressEnd);
}

TEST(Ax25Refusals, NoCutFrameReadsPastItsEnd) {
  // Every prefix of a good frame is refused or decoded, and read within its bounds.
  const std::string frame = kDst + kSrc + Digis(3, 2) + kUi + ">status";
  // Five addresses of seven bytes, then control byte and protocol id: 37 bytes, the shortest
  // prefix that is a whole frame, with empty information.
  const std::size_t header = 5 * 7 + 2;
  for (std::size_t n = 0; n <= frame.size(); ++n) {
    // A copy of exactly n bytes, so that a read past them is seen by the sanitizer build.
    const std::string prefix = frame.substr(0, n);
    const Ax25LineResult result = MonitoredLineOfFrame(prefix);
    if (n < header) {
      // Any refusal will do, because the reason depends on where the cut falls: TooShort within
      // the first two addresses, NoAddressEnd in the digipeaters.
      EXPECT_NE(result.refusal, Ax25Refusal::None) << n;
    } else {
      EXPECT_EQ(result.line, "N0CALL>APRS,WIDE1-1,WIDE2-2*,WIDE3-3:" + frame.substr(header, n - header)) << n;
    }
  }
}

struct LineCase {
  const char* name;
  std::string line;
};

class LineRoundTripTable : public ::testing::TestWithParam<LineCase> {};

// Encoder and decoder are checked against each other, so a row must be in the form the decoder
// writes: no "-0", one star at most and no line end after the information.
TEST_P(LineRoundTripTable, EncodedLineDecodesToTheSameLine) {
  const std::optional<std::string> frame = Ax25UiFrameOfLine(GetParam().line);
  // Stops the test here, since the next line reads the frame out of the optional.
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(MonitoredLineOfFrame(*frame), (Ax25LineResult{GetParam().line, Ax25Refusal::None}));
}

// Puts the same SSID on the source, the destination and a digipeater. It is not meant for 0, which
// the decoder shows without a suffix, so "-0" would not come back.
std::string SsidLines(int ssid) {
  return "N0CALL-" + std::to_string(ssid) + ">APK102-" + std::to_string(ssid) + ",WIDE2-" + std::to_string(ssid) +
         ":>ssid";
}

// 0xC0, 0xDB and 0xDC are the bytes KISS uses to mark and escape frames; at this level they are
// plain information and must come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineRoundTripTable,
    ::testing::Values(LineCase{"NoPath", "N0CALL>APK102:!4903.50N/07201.75W-Test"},
                      LineCase{"Ssid1", SsidLines(1)}, LineCase{"Ssid7", SsidLines(7)},
                      LineCase{"Ssid9", SsidLines(9)}, LineCase{"Ssid10", SsidLines(10)},
                      LineCase{"Ssid15", SsidLines(15)},
                      LineCase{"ClassicPath", "KB2ICI-14>APK102,RELAY,WIDE:=4903.50N/07201.75W-"},
                      LineCase{"EightDigipeatersSomeRepeated", "K1ABC>APRS,A,B,C*,D,E,F,G,H:>eight"},
                      LineCase{"EightDigipeatersAllRepeated", "K1ABC>APRS,A,B,C,D,E,F,G,H*:>eight"},
                      LineCase{"InformationWithFrameEndBytes", "K1ABC>APRS:>\xC0\xDB\xDC"s},
                      LineCase{"MessageLine", "K1ABC>APK102,WIDE2-2::W1AW     :hello{12"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Ax25RoundTrip, EverySsidAndEveryDigipeaterCountWithEachRepeatedMark) {
  for (int ssid = 0; ssid <= 15; ++ssid) {
    // SSID 0 is written with no suffix, the way the decoder shows it.
    const std::string call = ssid == 0 ? "" : "-" + std::to_string(ssid);
    const std::string line = "N0CALL" + call + ">APRS" + call + ",WIDE" + call + ":>x";
    const std::optional<std::string> frame = Ax25UiFrameOfLine(line);
    ASSERT_TRUE(frame.has_value()) << line;
    EXPECT_EQ(MonitoredLineOfFrame(*frame).line, line);
  }
  for (int digis = 0; digis <= 8; ++digis) {
    // From no star at all to a star on the last digipeater. Over the counts 0 to 8 this makes 45
    // lines, and 0 digipeaters gives a line with no path.
    for (int repeated = 0; repeated <= digis; ++repeated) {
      const std::string line = "K1ABC-7>APRS" + DigiText(digis, repeated) + ":>x";
      const std::optional<std::string> frame = Ax25UiFrameOfLine(line);
      ASSERT_TRUE(frame.has_value()) << line;
      EXPECT_EQ(MonitoredLineOfFrame(*frame), (Ax25LineResult{line, Ax25Refusal::None}));
    }
  }
}

// Among the reasons: seven characters in a call, SSID 16, an empty path element, a hyphen not
// followed by a number, no source or destination, nine digipeaters, and a missing ">" or ":". A
// star belongs to digipeaters only, so one on the source or the destination is refused too.
TEST(Ax25UiFrameOfLine, RefusesHeadersThatAreNotAddresses) {
  for (const char* line : {"N0CALL1>APRS:x", "N0CALL>APRS-16:x", "N0CALL>APRS,:x", "N0-CALL>APRS:x", ">APRS:x",
                           "N0CALL>:x", "N0CALL>APRS,A,B,C,D,E,F,G,H,I:x", "N0CALL APRS:x", "N0CALL>APRS x",
                           "N0CALL*>APRS:x", "N0CALL>APRS*:x"}) {
    EXPECT_FALSE(Ax25UiFrameOfLine(line).has_value()) << line;
  }
}

TEST(Ax25UiFrame, SendsACommandFrameWithTheReservedBitsSet) {
  // The source is given in lower case and must be sent in upper case: its first byte below is
  // 0x9C, 'N' shifted, and not 0xDC. The decoder would refuse a lower-case call.
  Ax25UiHeader header{*ParseAx25Address("n0call-9"), *ParseAx25Address("APK102"), *ParseAx25Path("WIDE1-1")};
  // The destination comes first and has the command bit: 0x60 | 0x80 = 0xE0. The source has it
  // clear, with SSID 9: 0x60 | 0x12 = 0x72. WIDE1-1 ends the addresses with 0x63.
  EXPECT_EQ(Ax25UiFrame(header, ">hi"),
            "\x82\xA0\x96\x62\x60\x64\xE0" "\x9C\x60\x86\x82\x98\x98\x72" "\xAE\x92\x88\x8A\x62\x40\x63" "\x03\xF0>hi"s);
  // Grows the path from one digipeater to nine, one more than a frame may hold, so no frame is
  // built.
  header.digipeaters.resize(9, *ParseAx25Address("WIDE"));
  EXPECT_FALSE(Ax25UiFrame(header, ">hi").has_value());
}

}  // namespace
}  // namespace korvane
