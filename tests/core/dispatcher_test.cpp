// The dispatch table: which decoder each information field is handed to.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "core/line_intake.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

// One packet and the decoder expected for it. The handoff is a plain int so that -1 can share the
// column with the enum's values.
struct DispatchCase {
  const char* name;
  std::string destination;
  std::string information;
  int handoff;  // ReportKind handed to, or -1 for none
};

// Gives the rows the same number that later indexes the handoff counters.
constexpr int K(ReportKind kind) { return static_cast<int>(kind); }

class DispatchTable : public ::testing::TestWithParam<DispatchCase> {};

// Sends one whole line through the intake and reads the result from the counters, not from what a
// decoder produced. A row therefore passes even if the decoder rejects the field afterwards.
TEST_P(DispatchTable, HandsTheFieldToOneDecoder) {
  const DispatchCase& c = GetParam();
  fakes::ReceptionRig rig;
  // Source, path and port are the same for each row, so a difference in handoff can come just from
  // the destination and the information field.
  ProcessMonitoredLine(rig.context, "N9CALL>" + c.destination + ",WIDE1-1:" + c.information, FromPort::TncPort,
                       'T');
  const auto& handoffs = rig.state.counters.handoffs;
  // The typed zero sets the type of the sum; a plain 0 would add the 64-bit counters up in an int.
  const std::uint64_t total = std::accumulate(handoffs.begin(), handoffs.end(), std::uint64_t{0});
  // Tested before the cast below, since -1 as a std::size_t would index far outside the counters.
  if (c.handoff < 0) {
    EXPECT_EQ(total, 0u);
  } else {
    // The total is checked beside the single counter so that a second handoff to another decoder
    // also fails the row.
    EXPECT_EQ(total, 1u);
    EXPECT_EQ(handoffs[static_cast<std::size_t>(c.handoff)], 1u)
        << "handed to " << ReportKindName(static_cast<ReportKind>(c.handoff)) << "?";
  }
  // A packet is counted even when no decoder gets it, as with "&whatever it says" or an empty
  // field.
  EXPECT_EQ(rig.state.counters.packets, 1u);
}

// Several rows differ by little: "!!" is weather where "!" is a position, "$ULTW" is weather where
// "$GPRMC" is NMEA, and "T#005" is telemetry where "Test beacon text" is free text for the
// position decoder. Seventeen characters of free text are handed on, the five of "Hello" are not.
// The destination can overrule the first character: ">status" sent to EM29QE goes to the position
// decoder, and a grave accent means Mic-E for S32U6T but free text for APRS.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchTable,
    ::testing::Values(
        DispatchCase{"Plain", "APRS", "!4903.50N/07201.75W-", K(ReportKind::Position)},
        DispatchCase{"BangBangWeather", "APRS", "!!0000005E01B4", K(ReportKind::Weather)},
        DispatchCase{"ShortWeatherHash", "APRS", "#W1", K(ReportKind::Weather)},
        DispatchCase{"ShortWeatherStar", "APRS", "*W1", K(ReportKind::Weather)},
        DispatchCase{"Ultimeter", "APRS", "$ULTW0000", K(ReportKind::Weather)},
        DispatchCase{"Nmea", "APRS", "$GPRMC,1", K(ReportKind::Nmea)},
        DispatchCase{"DirectionFinding", "APRS", "%xyz", K(ReportKind::DirectionFinding)},
        DispatchCase{"Discarded", "APRS", "&whatever it says", -1},
        DispatchCase{"Item", "APRS", ")AID #2!4903.50N/07201.75WA", K(ReportKind::Item)},
        DispatchCase{"Shelter", "APRS", "+1234", K(ReportKind::Shelter)},
        DispatchCase{"TimedSlash", "APRS", "/092345z4903.50N/07201.75W>", K(ReportKind::Position)},
        DispatchCase{"TimedAt", "APRS", "@092345z4903.50N/07201.75W>", K(ReportKind::Position)},
        DispatchCase{"Message", "APRS", ":N0CALL   :hi", K(ReportKind::Message)},
        DispatchCase{"Object", "APRS", ";LEADER   *092345z4903.50N/07201.75W>", K(ReportKind::Object)},
        DispatchCase{"Capabilities", "APRS", "<IGATE,MSG_CNT=1", K(ReportKind::Capabilities)},
        DispatchCase{"MessagingPosition", "APRS", "=4903.50N/07201.75W-", K(ReportKind::Position)},
        DispatchCase{"Status", "APRS", ">Net tonight", K(ReportKind::Status)},
        DispatchCase{"Query", "APRS", "?APRS?", K(ReportKind::Query)},
        DispatchCase{"BracketWeather", "APRS", "[W1]", K(ReportKind::Weather)},
        DispatchCase{"Locator", "APRS", "_EM29]", K(ReportKind::Position)},
        DispatchCase{"Telemetry", "APRS", "T#005,199,000,255,073,123,01101001", K(ReportKind::Telemetry)},
        DispatchCase{"TNotTelemetry", "APRS", "Test beacon text", K(ReportKind::Position)},
        DispatchCase{"OldMessage", "APRS", "N0CALL   :hello{1", K(ReportKind::Message)},
        DispatchCase{"FreeText", "APRS", "Hello there world", K(ReportKind::Position)},
        DispatchCase{"ShortFreeText", "APRS", "Hello", -1},
        DispatchCase{"EmptyField", "APRS", "", -1},
        DispatchCase{"MicEGrave", "S32U6T", "`(_fn\"Oj/]", K(ReportKind::MicE)},
        DispatchCase{"MicEOldForm28", "S32U6T", "\x1C(_fn\"Oj/", K(ReportKind::MicE)},
        DispatchCase{"MicEOldForm29", "S32U6T", "\x1D(_fn\"Oj/", K(ReportKind::MicE)},
        DispatchCase{"GraveWithAprsIsFreeText", "APRS", "`(_fn\"Oj/]xyz", K(ReportKind::Position)},
        DispatchCase{"LocatorDestination", "EM29QE", ">status", K(ReportKind::Position)},
        DispatchCase{"BeaconClassIsDecoded", "BEACON", "!4903.50N/07201.75W-", K(ReportKind::Position)},
        DispatchCase{"IdClassIsDecoded", "ID", ">x", K(ReportKind::Status)},
        DispatchCase{"DfNetClassIsNot", "DFNET", "Hello there, anyone?", -1},
        // A class that is heard only: its standard positions are decoded all the same.
        DispatchCase{"DfNetClassPositionIsDecoded", "DFNET", "!4903.50N/07201.75W-", K(ReportKind::Position)},
        DispatchCase{"MailClassPositionIsDecoded", "MAIL", "=4903.50N/07201.75W-BBS", K(ReportKind::Position)},
        DispatchCase{"AprtClassTimedPositionIsDecoded", "APRT01", "@092345z4903.50N/07201.75W-",
                     K(ReportKind::Position)},
        DispatchCase{"TimeClassTimedPositionIsDecoded", "TIME", "/092345z4903.50N/07201.75W-",
                     K(ReportKind::Position)},
        DispatchCase{"MailClassStatusIsNot", "MAIL", ">BBS open", -1},
        DispatchCase{"QstClassObjectIsNot", "QST", ";LEADER   *092345z4903.50N/07201.75W>", -1},
        DispatchCase{"MailClassBangWeatherIsNot", "MAIL", "!!00A000BE02EB000027F700000226", -1},
        // A destination of no class: standard data types are decoded, the rest is not.
        DispatchCase{"UnknownClassStandardTypeIsDecoded", "XYZ", "!4903.50N/07201.75W-", K(ReportKind::Position)},
        DispatchCase{"UnknownClassOtherFieldIsNot", "XYZ", "Hello there, anyone?", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The sender still gets a station and a history record; what is left out is the reading of the
// information field.
TEST(Dispatcher, UndecodedClassesAreHeardAndLoggedOnly) {
  fakes::ReceptionRig rig;
  ProcessMonitoredLine(rig.context, "N0CALL>MAIL:>BBS open, 4903.50N/07201.75W", FromPort::TncPort, 'T');
  EXPECT_EQ(rig.state.counters.undecodedClass, 1u);
  EXPECT_EQ(rig.state.stations[0].packetsHeard, 1u);
  // The text holds a readable position, so a longitude of 0 shows that nobody searched it.
  EXPECT_EQ(rig.state.stations[0].longitude, 0);
  EXPECT_GT(rig.state.history.fillCount(), 0u);
}

TEST(Dispatcher, PacketTimeComesFromTheClock) {
  fakes::ReceptionRig rig;
  // Above 2,147,483,647, so a time passed through a signed 32-bit integer on its way to the
  // station would come out wrong. The clock has to be set before the line is processed.
  rig.clock.Set(3'950'000'000u);
  ProcessMonitoredLine(rig.context, "N0CALL>APRS:>x", FromPort::TncPort, 'T');
  EXPECT_EQ(rig.state.now, 3'950'000'000u);
  EXPECT_EQ(rig.state.stations[0].lastHeard, 3'950'000'000u);
}

}  // namespace
}  // namespace korvane
