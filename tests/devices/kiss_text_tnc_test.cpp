// The text-TNC face of a KISS link: the program's command and converse
// writes, as the transmit side makes them, turn into UI frames with the
// call sign, destination and path it was told, and nothing else reaches
// the air.
#include "devices/kiss/kiss_text_tnc.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/kiss/ax25_ui.hpp"
#include "devices/kiss/kiss_frame.hpp"

namespace korvane {
namespace {

using namespace std::string_literals;

}  // namespace

void PrintTo(const KissSendCounts& c, std::ostream* os) {
  *os << "{sent " << c.framesSent << ", without address " << c.linesWithoutAddress << ", ignored "
      << c.commandsIgnored << ", bad addresses " << c.badAddresses << "}";
}

namespace {

// The monitored lines of the frames in KISS bytes ("port N:" before a
// frame of another radio port than 0, "raw:" for a frame of another command).
std::vector<std::string> LinesOf(std::string_view bytes) {
  KissReader reader;
  std::vector<std::string> lines;
  for (const KissFrame& frame : reader.Take(bytes)) {
    if (frame.command != 0) {
      lines.push_back("raw:" + frame.data);
      continue;
    }
    std::string prefix = frame.port != 0 ? "port " + std::to_string(frame.port) + ":" : "";
    const Ax25LineResult result = MonitoredLineOfFrame(frame.data);
    lines.push_back(prefix + (result.refusal == Ax25Refusal::None ? result.line : "refused"));
  }
  return lines;
}

struct FaceCase {
  const char* name;
  std::vector<std::string> writes;  // one TNC write each
  std::vector<std::string> lines;   // the frames sent, as monitored lines
  KissSendCounts counts;
};

class KissTextTncTable : public ::testing::TestWithParam<FaceCase> {};

TEST_P(KissTextTncTable, SendsTheConverseLinesOnly) {
  KissTextTnc face;
  std::string out;
  for (const std::string& write : GetParam().writes) out += face.Take(write);
  EXPECT_EQ(LinesOf(out), GetParam().lines);
  EXPECT_EQ(face.counts(), GetParam().counts);
}

const std::string kSetup = "\x03mycall N0CALL-9\runproto APK102 via WIDE1-1,WIDE2-1\rconv\r";

INSTANTIATE_TEST_SUITE_P(
    Writes, KissTextTncTable,
    ::testing::Values(
        FaceCase{"SetupThenALine", {kSetup, "!4903.50N/07201.75W-\r"},
                 {"N0CALL-9>APK102,WIDE1-1,WIDE2-1:!4903.50N/07201.75W-"}, {1, 0, 0, 0}},
        FaceCase{"NothingBeforeTheFirstConv", {"!4903.50N/07201.75W-\r"}, {}, {0, 0, 1, 0}},
        FaceCase{"ConverseWithoutACallSignSendsNothing", {"\x03unproto APK102\rconv\r", ">hi\r"}, {}, {0, 1, 0, 0}},
        FaceCase{"TheInitialisationCommandsStayOffTheAir",
                 {"*\r", "\x03\x03\x03", "\r", "echo off\r", "BE E 0\r", "HEA OFF\r", "mycall N0CALL\r",
                  "monitor on\r", "unproto APK102 via RELAY,WIDE\r", "\r", "PACLen 128\r", "conv\r", ">up\r"},
                 {"N0CALL>APK102,RELAY,WIDE:>up"}, {1, 0, 6, 0}},
        FaceCase{"UnprotoChangeForOneAlternatePathAndBack",
                 {kSetup, "\x03\x03", "unproto APK102 via WIDE3-3\r", "conv\r", ">alt\r", "\x03\x03",
                  "unproto APK102 via WIDE1-1,WIDE2-1\r", "conv\r", ">back\r"},
                 {"N0CALL-9>APK102,WIDE3-3:>alt", "N0CALL-9>APK102,WIDE1-1,WIDE2-1:>back"}, {2, 0, 0, 0}},
        FaceCase{"UnprotoWithoutAPathHasNoDigipeaters", {"\x03mycall N0CALL\runproto APK102\rconv\r>x\r"},
                 {"N0CALL>APK102:>x"}, {1, 0, 0, 0}},
        FaceCase{"PathWithSpacesAfterTheCommas", {"\x03my N0CALL\ru APK102 v WIDE1-1, WIDE2-1\rk\r>x\r"},
                 {"N0CALL>APK102,WIDE1-1,WIDE2-1:>x"}, {1, 0, 0, 0}},
        FaceCase{"ABadUnprotoKeepsTheLastGoodOne",
                 {kSetup, "\x03unproto APK102 via A,B,C,D,E,F,G,H,I\runproto TOOLONGCALL\rconv\r>x\r"},
                 {"N0CALL-9>APK102,WIDE1-1,WIDE2-1:>x"}, {1, 0, 0, 2}},
        FaceCase{"ClosingSequenceBeaconTextIsNotSent",
                 {kSetup, "\x03\x03\x03", "\r", "btext !4903.50N/07201.75W-closing\r\r", "BE E 240\r"}, {},
                 {0, 0, 2, 0}},
        FaceCase{"ALineSplitOverWrites", {kSetup, ">spl", "it\r"}, {"N0CALL-9>APK102,WIDE1-1,WIDE2-1:>split"},
                 {1, 0, 0, 0}},
        FaceCase{"TwoLinesInOneWrite", {kSetup, ">one\r>two\r"},
                 {"N0CALL-9>APK102,WIDE1-1,WIDE2-1:>one", "N0CALL-9>APK102,WIDE1-1,WIDE2-1:>two"}, {2, 0, 0, 0}},
        FaceCase{"ControlBytesAndLineFeedsAreNotSent", {kSetup, "\x05>a\nb\r"}, {"N0CALL-9>APK102,WIDE1-1,WIDE2-1:>ab"},
                 {1, 0, 0, 0}},
        FaceCase{"ControlCDropsTheUnfinishedLine", {kSetup, ">half", "\x03", "conv\r>whole\r"},
                 {"N0CALL-9>APK102,WIDE1-1,WIDE2-1:>whole"}, {1, 0, 0, 0}},
        FaceCase{"FrameEndBytesInALineAreEscaped", {kSetup, ">\xC0\xDB\r"s},
                 {"N0CALL-9>APK102,WIDE1-1,WIDE2-1:>\xC0\xDB"s}, {1, 0, 0, 0}},
        FaceCase{"EmptyConverseLinesSendNothing", {kSetup, "\r\r"}, {}, {0, 0, 0, 0}},
        FaceCase{"TheKissExitGoesAsWritten", {kSetup, "\xC0\xFF\xC0"s}, {"raw:"}, {0, 0, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(KissTextTnc, KissExitEscapeIsPassedAsItStands) {
  KissTextTnc face;
  EXPECT_EQ(face.Take("\xC0\xFF\xC0"s), "\xC0\xFF\xC0"s);
  EXPECT_EQ(face.Take("\xC0Q\xC0"s), "\xC0Q\xC0"s);
}

TEST(KissTextTnc, FramesGoToTheRadioPortOfTheLink) {
  KissTextTnc face(3);
  EXPECT_EQ(LinesOf(face.Take(kSetup + ">x\r")), (std::vector<std::string>{"port 3:N0CALL-9>APK102,WIDE1-1,WIDE2-1:>x"}));
}

TEST(KissTextTnc, InformationIsCutAtTheAx25Limit) {
  KissTextTnc face;
  const std::string out = face.Take(kSetup + ">" + std::string(400, 'x') + "\r");
  const std::vector<std::string> lines = LinesOf(out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "N0CALL-9>APK102,WIDE1-1,WIDE2-1:>" + std::string(kAx25InfoLimit - 1, 'x'));
}

}  // namespace
}  // namespace korvane
