// The line intake: cleaning, header parsing and the road to the station.
#include <gtest/gtest.h>

#include <string>

#include "core/line_intake.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

using fakes::ReceptionRig;

// Each test gets a fresh rig with empty tables. The outcome describes the latest line, so a test
// has to look at it before feeding the next one.
class LineIntake : public ::testing::Test {
 protected:
  // The context keeps the address of the member, which lives as long as the rig it is used with.
  LineIntake() { rig.context.outcome = &outcome; }
  // The defaults stand for a line from the Internet port 'T'; tests about radio ports name their
  // port.
  void Feed(std::string_view line, char port = 'T', FromPort from = FromPort::TncPort) {
    ProcessMonitoredLine(rig.context, line, from, port);
  }
  // Returns a reference into the station table, so it shows later changes to that station. EXPECT
  // is used because ASSERT can't return from a function with a result.
  const Station& StationNamed(std::string_view call) {
    const int i = FindStation(rig.state.stations, call);
    EXPECT_GE(i, 0) << call;
    // A missing station has already failed the test; index 0 merely avoids a negative subscript.
    return rig.state.stations[i < 0 ? 0 : i];
  }
  ReceptionRig rig;
  LineOutcome outcome;
};

// The expected port '\0' marks a line that the cleaning has dealt with itself, as the connect
// notice row shows.
struct CleanCase {
  const char* name;
  std::string line;
  char portIn;
  std::string cleaned;
  char portOut;
};

class CleanMonitoredLineTable : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanMonitoredLineTable, CleansAndChoosesThePort) {
  const CleanCase& c = GetParam();
  ReceptionRig rig;
  // The call trims this view in place and leaves the row's string alone, so the result is compared
  // through the view.
  std::string_view line = c.line;
  const char port = CleanMonitoredLine(rig.context, line, FromPort::TncPort, c.portIn);
  EXPECT_EQ(std::string(line), c.cleaned);
  EXPECT_EQ(port, c.portOut);
}

// Prefixes are taken off repeatedly and the last one decides: "p1 p2 " on port 'V' gives '2'.
// Ports 'T' and '3' lose the prefix but keep their own code, and "p3 " is not a prefix at all. A
// bar takes the character after it along, and a lone bar leaves an empty line, while a lone colon
// stays. Byte 0x7F is not trimmed from the end, unlike the control bytes below the blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanMonitoredLineTable,
    ::testing::Values(
        CleanCase{"TrailingBlanksAndControlBytes", "N0CALL>APRS:>x \r\n\t", '2', "N0CALL>APRS:>x", '2'},
        // The last bytes of a UTF-8 or Latin-1 text are text, not line noise.
        CleanCase{"TrailingHighBytesStay", "N0CALL>APRS:>caf\xC3\xA9 \r\n", '2', "N0CALL>APRS:>caf\xC3\xA9", '2'},
        CleanCase{"RepeatedPrompts", "cmd:cmd:N0CALL>APRS:>x", '1', "N0CALL>APRS:>x", '1'},
        CleanCase{"PortPrefixChoosesPort", "p2 N0CALL>APRS:>x", '1', "N0CALL>APRS:>x", '2'},
        CleanCase{"PortPrefixRepeated", "p1 p2 N0CALL>APRS:>x", 'V', "N0CALL>APRS:>x", '2'},
        CleanCase{"PortPrefixKeepsInternet", "p2 N0CALL>APRS:>x", 'T', "N0CALL>APRS:>x", 'T'},
        CleanCase{"PortPrefixKeepsInternet3", "p1 N0CALL>APRS:>x", '3', "N0CALL>APRS:>x", '3'},
        CleanCase{"NotAPortPrefix", "p3 N0CALL>APRS:>x", '1', "p3 N0CALL>APRS:>x", '1'},
        CleanCase{"LeadingColons", "::N0CALL>APRS:>x", 'T', "N0CALL>APRS:>x", 'T'},
        CleanCase{"OnlyAColon", ":", 'T', ":", 'T'},
        CleanCase{"BarAndItsCharacter", "|xN0CALL>APRS:>x", 'T', "N0CALL>APRS:>x", 'T'},
        CleanCase{"OnlyABar", "|", 'T', "", 'T'},
        CleanCase{"ThirdPartyBrace", "}N0CALL>APRS:>x", 'T', "N0CALL>APRS:>x", 'T'},
        CleanCase{"OnlyBlanksAndControls", " \t\x01\x1F\r", '1', "", '1'},
        CleanCase{"DeleteIsNoBlank", "x\x7F", '1', "x\x7F", '1'},
        CleanCase{"ConnectNotice", "*** CONNECTED to N0CALL", '1', "*** CONNECTED to N0CALL", '\0'}),
    [](const auto& info) { return std::string(info.param.name); });

// The destination must have AX.25's form on every port; path elements too
// on the radio ports, while the Internet port also takes what APRS-IS
// servers write. A packet that fails adds no station.
TEST_F(LineIntake, AddressesAreChecked) {
  struct Case {
    const char* name;
    std::string line;
    char port;
    bool accepted;
  };
  // The limits are tried from both sides: SSID 15 passes and 16 fails, a server id of nine
  // characters passes on 'T' and one of ten fails. "UI-VIEW" fails even on 'T', since the wider
  // Internet rule covers the path and not the destination. "qAR" passes on the radio because it
  // has the form of a short callsign.
  const Case cases[] = {
      {"plain radio packet", "A1>APRS,WIDE2-1*,RELAY:>x", 'V', true},
      {"destination with SSID 15", "A2>APRS-15:>x", 'V', true},
      {"empty destination", "A3>:>x", 'V', false},
      {"empty destination before a path", "A4>,WIDE2-1:>x", 'V', false},
      {"empty destination on the Internet port", "A5>,TCPIP*,qAC,T2TEST:>x", 'T', false},
      {"destination of seven characters", "A6>APRSXYZ:>x", 'V', false},
      {"destination of seven characters on the Internet port", "A7>APRSXYZ,TCPIP*:>x", 'T', false},
      {"destination SSID 16", "A8>APRS-16:>x", 'V', false},
      {"destination SSID of letters", "A9>UI-VIEW,TCPIP*,qAC,T2TEST:>x", 'T', false},
      {"path element of seven characters on the radio", "B1>APRS,WIDE2-1,T2ITALYS:>x", 'V', false},
      {"path element SSID 16 on the radio", "B2>APRS,WIDE2-16:>x", 'H', false},
      {"server id of nine on the Internet port", "B3>APRS,TCPIP*,qAC,T2ITALYS9:>x", 'T', true},
      {"hex server id on the Internet port", "B4>APRS,qAS,4A1B2C3D9:>x", 'T', true},
      {"q-construct on the radio", "B5>APRS,WIDE1-1,qAR,IGATE:>x", 'V', true},
      {"path element of ten on the Internet port", "B6>APRS,TCPIP*,qAC,T2ITALYS10:>x", 'T', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Feed(c.line, c.port);
    // Each row has its own two-character source. The rows share one station table, so a repeated
    // source could be found from an earlier row and hide a refusal.
    const std::string source = c.line.substr(0, 2);
    EXPECT_EQ(FindStation(rig.state.stations, source) >= 0, c.accepted);
    // The reason is compared in both directions, so a row refused for some other cause also fails.
    EXPECT_EQ(outcome.notDecoded == NotDecodedReason::InvalidAddress, !c.accepted);
  }
}

// Two prompts in one line count once, and port '1' is entry 0 of the port list.
TEST_F(LineIntake, PromptLinesCountOncePerLineOnTheirPort) {
  Feed("cmd:cmd:N0CALL>APRS:>x", '1');
  EXPECT_EQ(rig.state.tncPorts[0].promptCount, 1);
  EXPECT_EQ(rig.state.tncPorts[1].promptCount, 0);
  EXPECT_EQ(FindStation(rig.state.stations, "N0CALL"), 0);
  // The same prompt from the program itself leaves the count at 1.
  Feed("cmd:", '1', FromPort::Program);
  EXPECT_EQ(rig.state.tncPorts[0].promptCount, 1);
}

// A notice is no packet: it changes the port's state but leaves the station table and history
// empty.
TEST_F(LineIntake, ConnectNoticesSetAndClearTheFlagAndAddNoStation) {
  Feed("*** CONNECTED to N0CALL", '2');
  EXPECT_EQ(rig.state.tncPorts[1].connected, 1);
  // Compared before the disconnect notice, so the list holds the sound of connecting alone.
  EXPECT_EQ(rig.effects.SoundEvents(), std::vector<int>{sound_event::kTncConnected});
  Feed("*** DISCONNECTED", '2');
  EXPECT_EQ(rig.state.tncPorts[1].connected, 0);
  EXPECT_EQ(rig.state.stations.usedCount(), 0u);
  EXPECT_EQ(rig.state.history.fillCount(), 0u);
}

TEST_F(LineIntake, DualPortSuffixBecomesThePortCode) {
  Feed("N0CALL>APRS,WIDE*/V:!4903.50N/07201.75W-", '2');
  ASSERT_TRUE(outcome.packet);
  EXPECT_EQ(outcome.header.destination, "APRS");
  ASSERT_EQ(outcome.header.storedDigipeaters, 1u);
  EXPECT_EQ(outcome.header.digipeaters[0], "WIDE");
  EXPECT_EQ(StationNamed("N0CALL").portCode, 'V');
}

// The suffix could otherwise make a station heard through the Internet look like one heard by
// radio.
TEST_F(LineIntake, InternetLinesKeepTheirPortDespiteASuffix) {
  Feed("N0CALL>APRS,WIDE*/V:>x", 'T');
  EXPECT_EQ(StationNamed("N0CALL").portCode, 'T');
}

// 'V' survives a later 'T', but a later 'H' replaces it, so among radio ports the newest counts.
// The second station goes the other way: 'T' gives way to '2'.
TEST_F(LineIntake, PortMemoryPrefersTheRadioPorts) {
  Feed("N0CALL>APRS:>x", 'V');
  Feed("N0CALL>APRS:>x", 'T');
  EXPECT_EQ(StationNamed("N0CALL").portCode, 'V');
  Feed("N0CALL>APRS:>x", 'H');
  EXPECT_EQ(StationNamed("N0CALL").portCode, 'H');
  Feed("N1CALL>APRS:>x", 'T');
  Feed("N1CALL>APRS:>x", '2');
  EXPECT_EQ(StationNamed("N1CALL").portCode, '2');
}

TEST_F(LineIntake, HistoryRecordsEveryPacketWithItsIndexClassAndPort) {
  // Four different bytes, so the raw check below can tell their order.
  rig.clock.Set(0x01020304);
  Feed("N0CALL>APRS:>hello", 'V');
  Feed("N0CALL>BEACON:hello", 'V');
  std::vector<PacketHistoryRecord> records;
  rig.state.history.ForEachRecord([&](const PacketHistoryRecord& r) { records.push_back(r); });
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].type, 128);
  EXPECT_EQ(records[0].portCode, 'V');
  EXPECT_EQ(records[0].stationIndex, 0);
  EXPECT_EQ(records[0].time, 0x01020304u);
  EXPECT_EQ(records[0].text, "N0CALL>APRS:>hello");
  EXPECT_EQ(records[1].type, 129);
  // The first record starts at offset 0 and keeps its time in bytes 6 to 9.
  const std::string_view bytes = rig.state.history.bytes();
  EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 0x04);  // clock seconds, least significant first
  EXPECT_EQ(static_cast<unsigned char>(bytes[9]), 0x01);
}

// Four hundred packets go through the smallest history allowed, so old records must be dropped.
// Twenty callsigns meet a table of 16, which leaves N16CALL to N19CALL without a station; their
// packets are logged all the same.
TEST(LineIntakeHistory, TrimsAreAnnouncedAndEveryRecordStaysWhole) {
  ReceptionRig rig(ReceptionCapacities{16, kMinimumPacketHistoryBytes});
  for (int i = 0; i < 400; ++i) {
    ProcessMonitoredLine(rig.context, "N" + std::to_string(i % 20) + "CALL>APRS:>status text number " + std::to_string(i),
                         FromPort::TncPort, 'T');
  }
  EXPECT_GT(rig.effects.historyTrims, 0);
  EXPECT_EQ(rig.effects.historyAppends.size(), 400u);
  // The last packet is number 399, and 399 % 20 is 19, one of the refused callsigns.
  EXPECT_EQ(rig.effects.historyAppends.back(), (std::pair<std::string, int>{"N19CALL", kStationTableFull}));
  std::size_t end = 0;
  std::string last;
  rig.state.history.ForEachRecord([&](const PacketHistoryRecord& r) {
    // Adds up the record's length by hand, header, text and one closing byte, as a check that does
    // not lean on NextOffset.
    end = r.offset + kPacketHistoryHeaderBytes + r.text.size() + 1;
    last = std::string(r.text);
    // A trim that cut into a record would leave a text without this phrase.
    EXPECT_TRUE(r.text.find(">APRS:>status text number ") != std::string_view::npos) << r.text;
  });
  EXPECT_EQ(end, rig.state.history.fillCount());
  EXPECT_EQ(last, "N19CALL>APRS:>status text number 399");
}

// The dot makes the callsign invalid. The packet is still recorded, with the error code in place
// of a station index.
TEST_F(LineIntake, InvalidCallsignIsLoggedAndComplainedAbout) {
  Feed("N0CALL.1>APRS:!4903.50N/07201.75W-");
  EXPECT_EQ(outcome.stationIndex, kInvalidCallsign);
  EXPECT_EQ(rig.effects.statusLines, std::vector<std::string>{"Invalid callsign"});
  EXPECT_EQ(rig.state.stations.usedCount(), 0u);
  PacketHistoryRecord record;
  ASSERT_TRUE(rig.state.history.RecordAt(0, record));
  EXPECT_EQ(record.stationIndex, kInvalidCallsign);
}

TEST_F(LineIntake, FullTableIsLoggedAndComplainedAbout) {
  // A rig of its own, since the fixture's table is too large to fill with one station.
  ReceptionRig small(ReceptionCapacities{1, kDefaultPacketHistoryBytes});
  LineOutcome out;
  small.context.outcome = &out;
  ProcessMonitoredLine(small.context, "N0CALL>APRS:>x", FromPort::TncPort, 'T');
  ProcessMonitoredLine(small.context, "N1CALL>APRS:!4903.50N/07201.75W-", FromPort::TncPort, 'T');
  EXPECT_EQ(out.stationIndex, kStationTableFull);
  EXPECT_EQ(small.effects.statusLines, std::vector<std::string>{"Out of Memory in station list"});
  PacketHistoryRecord first, second;
  ASSERT_TRUE(small.state.history.RecordAt(0, first));
  // Records follow one another without gaps, so the second is found from the end of the first.
  ASSERT_TRUE(small.state.history.RecordAt(PacketHistory::NextOffset(first), second));
  EXPECT_EQ(second.stationIndex, kStationTableFull);
  // The known station is still found.
  ProcessMonitoredLine(small.context, "N0CALL>APRS:!4903.50N/07201.75W-", FromPort::TncPort, 'T');
  EXPECT_EQ(out.stationIndex, 0);
  // Hundredths of an arc second counted east from 180 degrees west: 72 degrees 1.75 minutes west
  // lies 107.970833 degrees from there, times 360,000 is 38,869,500.
  EXPECT_EQ(small.state.stations[0].longitude, 38869500);
}

// A feed with a wide filter refuses station after station once the table
// is full: the complaint shows once, until the table has room again.
TEST_F(LineIntake, FullTableComplainsOnceUntilItHasRoomAgain) {
  ReceptionRig small(ReceptionCapacities{2, kDefaultPacketHistoryBytes});
  ProcessMonitoredLine(small.context, "N0CALL>APRS:>x", FromPort::TncPort, 'T');
  ProcessMonitoredLine(small.context, "N1CALL>APRS:>x", FromPort::TncPort, 'T');
  // Numbers 2 to 49 are 48 new stations for a table that is already full: all are counted, one
  // complaint is shown.
  for (int i = 2; i < 50; ++i) {
    ProcessMonitoredLine(small.context, "N" + std::to_string(i) + "CALL>APRS:>x", FromPort::TncPort, 'T');
  }
  EXPECT_EQ(small.effects.statusLines, std::vector<std::string>{"Out of Memory in station list"});
  EXPECT_EQ(small.state.counters.tableFull, 48U);
  // Cleared, the table fills again and complains again once.
  small.state.stations.ClearAll();
  // Emptied so that the last comparison sees only what comes after the clearing. Of the ten
  // stations that follow, two fit and eight are refused.
  small.effects.statusLines.clear();
  for (int i = 0; i < 10; ++i) {
    ProcessMonitoredLine(small.context, "W" + std::to_string(i) + "XYZ>APRS:>x", FromPort::TncPort, 'T');
  }
  EXPECT_EQ(small.effects.statusLines, std::vector<std::string>{"Out of Memory in station list"});
}

// The outer packet is logged first, then the inner one as a line of its own. The TCPIP* mark in
// the inner path applies to the inner station alone, and the outcome ends up describing the inner
// packet.
TEST_F(LineIntake, EncapsulatedPacketUpdatesTheInnerStationAndLogsBothLines) {
  Feed("N0CALL>APRS,WIDE:}N1CALL>APRS,TCPIP*:!4903.50N/07201.75W-", 'V');
  const Station& inner = StationNamed("N1CALL");
  EXPECT_EQ(inner.viaInternet, 1);
  EXPECT_EQ(inner.longitude, 38869500);
  EXPECT_EQ(inner.portCode, 0);  // an inner line never sets the port
  EXPECT_EQ(StationNamed("N0CALL").viaInternet, 0);
  std::vector<PacketHistoryRecord> records;
  rig.state.history.ForEachRecord([&](const PacketHistoryRecord& r) { records.push_back(r); });
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].portCode, 'V');
  EXPECT_EQ(records[1].portCode, 0);
  EXPECT_EQ(records[1].text, "N1CALL>APRS,TCPIP*:!4903.50N/07201.75W-");
  EXPECT_EQ(outcome.header.source, "N1CALL");
}

// The outcome is the inner line's whole: an object inside shows its own
// report as one at the top level does.
TEST_F(LineIntake, EncapsulatedObjectShowsTheObjectsReport) {
  // The object's name is padded with blanks to nine characters, and 088/036 after the symbol is
  // its course and speed. The position belongs to the object, so it shows in objectReport and not
  // in the sender's report.
  Feed("N0CALL>APRS:}N1CALL>APRS,TCPIP*:;LEADER   *092345z4903.50N/07201.75W>088/036");
  EXPECT_EQ(outcome.header.source, "N1CALL");
  EXPECT_EQ(outcome.kind, ReportKind::Object);
  ASSERT_TRUE(outcome.objectReported);
  EXPECT_EQ(outcome.objectReport.objectName, "LEADER");
  EXPECT_TRUE(outcome.objectReport.positionFlag);
  EXPECT_EQ(outcome.objectReport.course, 88) << "as the object's record stored it";
  EXPECT_EQ(outcome.report.objectName, "LEADER");
  EXPECT_FALSE(outcome.report.positionFlag) << "the sender is not moved";
}

// The repeat mark must stand on a path field that begins with TCP. N2CALL's first TCPIP has none,
// but its last does. N3CALL's mark is in the text after the colon, and N4CALL's belongs to WIDE2-1
// while TCP1 has none.
TEST_F(LineIntake, ViaInternetOnlyForARepeatedTcpField) {
  Feed("N1CALL>APRS,TCPXX*,qAX,T2TEST:>x");
  Feed("N2CALL>APRS,TCPIP,qAC,TCPIP*:>x");
  Feed("N3CALL>APRS,TCPIP,qAC,T2TEST:>TCPIP* in the text");
  Feed("N4CALL>APRS,WIDE2-1*,qAR,TCP1:>x");
  EXPECT_EQ(StationNamed("N1CALL").viaInternet, 1);
  EXPECT_EQ(StationNamed("N2CALL").viaInternet, 1);
  EXPECT_EQ(StationNamed("N3CALL").viaInternet, 0);
  EXPECT_EQ(StationNamed("N4CALL").viaInternet, 0);
}

// Each level takes one "}A>APRS:" off the front, so the rest gets shorter until nothing is left.
// Twenty inner lines and the outer one make 21, and the inner ones share the source A.
TEST_F(LineIntake, NestedEncapsulationEndsWithTheLine) {
  std::string line = "N0CALL>APRS:";
  for (int i = 0; i < 20; ++i) line += "}A>APRS:";
  Feed(line);
  EXPECT_EQ(rig.state.stations.usedCount(), 2u);  // N0CALL and A
  EXPECT_EQ(rig.state.counters.lines, 21u);
}

// The version is read from a suffix of three digits, even when the software is unknown, as with
// "APZ123". Anything else leaves it at 0.
TEST_F(LineIntake, VersionFromTheDestinationSuffix) {
  Feed("N0CALL>KVX227:>x");
  EXPECT_EQ(StationNamed("N0CALL").version, 227);
  EXPECT_EQ(StationNamed("N0CALL").softwareCode, software_code::kWindows);
  EXPECT_EQ(StationNamed("N0CALL").badgeCode, badge::kWindows);
  Feed("N1CALL>APZ123:>x");
  EXPECT_EQ(StationNamed("N1CALL").version, 123);
  EXPECT_EQ(StationNamed("N1CALL").softwareCode, software_code::kUnknown);
  Feed("N2CALL>GPSC12:>x");  // suffix "C12": no three digits
  EXPECT_EQ(StationNamed("N2CALL").version, 0);
}

// Each line lacks something a packet needs, such as the colon or, in ">:x", the source, and is
// dropped before the history is written.
TEST_F(LineIntake, LinesWithoutPacketAddNothing) {
  for (const char* line : {"", "   \r\n", "N0CALL>APRS no colon", ":", "|", "}", ">:x", "***"}) {
    Feed(line);
  }
  EXPECT_EQ(rig.state.stations.usedCount(), 0u);
  EXPECT_EQ(rig.state.history.fillCount(), 0u);
}

TEST_F(LineIntake, MarksTheStationHeardAndCountsTheHour) {
  DateTimeRecord date;
  date.year = 2026; date.month = 12; date.day = 18; date.hour = 15; date.minute = 4;
  // Set before the lines are fed, because the hour of the clock picks the counter: 15:04 counts in
  // entry 15.
  rig.clock.Set(DateToSeconds(date));
  Feed("N0CALL>APRS:>x");
  Feed("N0CALL>APRS:>y");
  const Station& s = StationNamed("N0CALL");
  EXPECT_EQ(s.packetsHeard, 2u);
  EXPECT_EQ(s.hourlyCounts[15], 2);
  EXPECT_EQ(s.lastHeard, DateToSeconds(date));
  // Statistics are told of each packet, not of each station, so the port appears twice.
  EXPECT_EQ(rig.effects.statisticsPorts, (std::vector<char>{'T', 'T'}));
}

TEST_F(LineIntake, LineEndsAtItsFirstNul) {
  // The explicit length of 18 is needed because a view made from the literal alone would stop at
  // the NUL and never pass "cd" to the intake. The first 15 characters are what should be logged.
  Feed(std::string_view("N0CALL>APRS:>ab\0cd", 18));
  PacketHistoryRecord record;
  ASSERT_TRUE(rig.state.history.RecordAt(0, record));
  EXPECT_EQ(record.text, "N0CALL>APRS:>ab");
}

}  // namespace
}  // namespace korvane
