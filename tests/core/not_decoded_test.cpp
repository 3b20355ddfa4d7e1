// Why a line was not decoded: one row a line, with the kind the line ends
// as and the reason its outcome and the intake counters carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "core/line_intake.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

struct ReasonCase {
  const char* name;
  std::string before;  // a line heard first ("" for none)
  std::string line;
  ReportKind kind;
  NotDecodedReason reason;
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class NotDecodedTable : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(NotDecodedTable, OutcomeAndCountersSayWhy) {
  const ReasonCase& c = GetParam();
  fakes::ReceptionRig rig;
  LineOutcome outcome;
  rig.context.outcome = &outcome;
  if (!c.before.empty()) ProcessMonitoredLine(rig.context, c.before, FromPort::TncPort, 'T');
  const IntakeCounters before = rig.state.counters;

  ProcessMonitoredLine(rig.context, c.line, FromPort::TncPort, 'T');

  EXPECT_EQ(ReportKindName(outcome.kind), ReportKindName(c.kind));
  EXPECT_EQ(NotDecodedName(outcome.notDecoded), NotDecodedName(c.reason));
  const auto& after = rig.state.counters.notDecoded;
  const std::uint64_t counted = std::accumulate(after.begin(), after.end(), std::uint64_t{0}) -
                                std::accumulate(before.notDecoded.begin(), before.notDecoded.end(), std::uint64_t{0});
  if (c.reason == NotDecodedReason::None) {
    EXPECT_EQ(counted, 0u);
  } else {
    EXPECT_EQ(counted, 1u);
    const auto k = static_cast<std::size_t>(c.reason);
    EXPECT_EQ(after[k] - before.notDecoded[k], 1u) << "counted under its own reason";
  }
}

constexpr ReportKind kNone = ReportKind::None;

INSTANTIATE_TEST_SUITE_P(
    Lines, NotDecodedTable,
    ::testing::Values(
        // Decoded: no reason.
        ReasonCase{"PlainPosition", "", "N0CALL>APRS:!4903.50N/07201.75W-", ReportKind::Position,
                   NotDecodedReason::None},
        ReasonCase{"MicE", "", "N0CALL>S32U6T:`d+Dr0I>/", ReportKind::MicE, NotDecodedReason::None},
        ReasonCase{"Object", "", "N0CALL>APRS:;LEADER   *092345z4903.50N/07201.75W>", ReportKind::Object,
                   NotDecodedReason::None},
        ReasonCase{"FreeTextWithAPosition", "", "N0CALL>APRS:Hello world !4903.50N/07201.75W-here",
                   ReportKind::Position, NotDecodedReason::None},
        // Refused before any decoder.
        ReasonCase{"NoAddressPart", "", "just a line of text", kNone, NotDecodedReason::NoPacket},
        ReasonCase{"EncapsulatedLineWithoutPacket", "", "N0CALL>APRS:}no address here", kNone,
                   NotDecodedReason::NoPacket},
        ReasonCase{"InvalidCallsign", "", "N0CALL.1>APRS:>x", kNone, NotDecodedReason::InvalidCallsign},
        ReasonCase{"MailDestination", "", "N0CALL>MAIL:>BBS open", kNone, NotDecodedReason::UndecodedClass},
        ReasonCase{"MailDestinationPosition", "", "N0CALL>MAIL:!4903.50N/07201.75W-", ReportKind::Position,
                   NotDecodedReason::None},
        ReasonCase{"EmptyDestination", "", "N0CALL>:!4903.50N/07201.75W-", kNone, NotDecodedReason::InvalidAddress},
        ReasonCase{"ThirdPartyDiscarded", "", "N0CALL>APRS:&whatever it says", kNone,
                   NotDecodedReason::DiscardedType},
        // Too short for the form the field begins.
        ReasonCase{"ShortFreeText", "", "N0CALL>APRS:Hello", kNone, NotDecodedReason::TooShort},
        ReasonCase{"PositionCutInTheLongitude", "", "N0CALL>APRS:!4903.50N/072", kNone, NotDecodedReason::TooShort},
        ReasonCase{"CompressedCutShort", "", "N0CALL>APRS:=/5L!!<*e7>{", kNone, NotDecodedReason::TooShort},
        ReasonCase{"MicEFieldOfEightBytes", "", "N0CALL>S32U6T:`d+Dr0I>", kNone, NotDecodedReason::TooShort},
        ReasonCase{"ItemNameOfTwoBytes", "", "N0CALL>APRS:)AB!4903.50N/07201.75WA", ReportKind::Item,
                   NotDecodedReason::TooShort},
        // A byte outside the values its place may take.
        ReasonCase{"BlankTensOfLatitudeMinutes", "", "N0CALL>APRS:!49 3.50N\\072  .  W>", kNone,
                   NotDecodedReason::ByteOutOfRange},
        ReasonCase{"CompressedLatitudeAboveTheBase91Range", "", "N0CALL>APRS:!A5L!|<*e7>{?!", kNone,
                   NotDecodedReason::ByteOutOfRange},
        ReasonCase{"TimedPositionWithAnUnknownStampLetter", "", "N0CALL>APRS:@092345x4903.50N/07201.75W>", kNone,
                   NotDecodedReason::ByteOutOfRange},
        ReasonCase{"MicESymbolTableThatIsNone", "", "N0CALL>S32U6T:`d+Dr0I>x", ReportKind::MicE,
                   NotDecodedReason::ByteOutOfRange},
        ReasonCase{"LocatorBeyondFieldR", "", "N0CALL>APRS:_ZZ99]", kNone, NotDecodedReason::ByteOutOfRange},
        ReasonCase{"ObjectLatitudeHemisphereX", "", "N0CALL>APRS:;LEADER   *092345z4903.50X/07201.75W>",
                   ReportKind::Object, NotDecodedReason::ByteOutOfRange},
        // Bytes that read, but not as a place on the earth: 99 degrees north.
        ReasonCase{"MicELatitudeBeyondThePole", "", "N0CALL>99PU6T:`d+Dr0I>/", ReportKind::MicE,
                   NotDecodedReason::ImpossiblePosition},
        // Found by fuzzing: 101 degrees south ("I" read as a digit) was
        // stored as a position below the South Pole.
        // Found by fuzzing: compressed base-91 digits of "{" lie past 180
        // degrees east and past the South Pole.
        ReasonCase{"CompressedLongitudeBeyond180", "", "N0CALL>APRS:!S:[FN{{{{{{{{{{{{{{N", kNone,
                   NotDecodedReason::ImpossiblePosition},
        ReasonCase{"CompressedLatitudeBeyondTheSouthPole", "", "N0CALL>APRS:=/{{{{5L!!>7P[", kNone,
                   NotDecodedReason::ImpossiblePosition},
        ReasonCase{"MicELatitudeBeyondTheSouthPole", "", "N0CALL>IKV70T:`2:unmfj/Jeep", ReportKind::MicE,
                   NotDecodedReason::ImpossiblePosition},
        // No position form of the data type at all.
        ReasonCase{"FreeTextWithoutPosition", "", "N0CALL>APRS:Hello there world", kNone,
                   NotDecodedReason::NoPositionForm},
        ReasonCase{"BlankBeforeTheLatitude", "", "N0CALL>APRS:! 4614.91ND00908.96Ea", kNone,
                   NotDecodedReason::NoPositionForm},
        // Objects the station table or the takeover guard refuses.
        ReasonCase{"ObjectNamedLikeAStation", "W1AW>APRS:!4100.00N/07300.00W-",
                   "N1CALL>APRS:;W1AW     *092345z4903.50N/07201.75W>", ReportKind::Object,
                   NotDecodedReason::RefusedObjectTakeover},
        ReasonCase{"ItemNamedLikeAStation", "W1AW>APRS:!4100.00N/07300.00W-",
                   "N1CALL>APRS:)W1AW!4903.50N/07201.75WA", ReportKind::Item,
                   NotDecodedReason::RefusedObjectTakeover},
        ReasonCase{"ObjectNameWithAControlByte", "", "N0CALL>APRS:;BAD\x01NAME *092345z4903.50N/07201.75W>",
                   ReportKind::Object, NotDecodedReason::RejectedObjectName}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(NotDecoded, FullTableIsItsOwnReason) {
  fakes::ReceptionRig rig(ReceptionCapacities{1, kDefaultPacketHistoryBytes});
  LineOutcome outcome;
  rig.context.outcome = &outcome;
  ProcessMonitoredLine(rig.context, "N0CALL>APRS:>x", FromPort::TncPort, 'T');
  EXPECT_EQ(outcome.notDecoded, NotDecodedReason::None);
  ProcessMonitoredLine(rig.context, "N1CALL>APRS:!4903.50N/07201.75W-", FromPort::TncPort, 'T');
  EXPECT_EQ(outcome.notDecoded, NotDecodedReason::StationTableFull);
  EXPECT_TRUE(outcome.packet);
  EXPECT_EQ(rig.state.counters.notDecoded[static_cast<std::size_t>(NotDecodedReason::StationTableFull)], 1u);
}

TEST(NotDecoded, EveryReasonHasItsOwnName) {
  EXPECT_EQ(NotDecodedName(NotDecodedReason::None), "");
  std::vector<std::string_view> names;
  for (std::size_t k = 1; k < kNotDecodedReasons; ++k) {
    const std::string_view name = NotDecodedName(static_cast<NotDecodedReason>(k));
    EXPECT_FALSE(name.empty()) << k;
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name;
    names.push_back(name);
  }
  EXPECT_EQ(NotDecodedName(NotDecodedReason::UndecodedClass), "undecoded destination class");
  EXPECT_EQ(NotDecodedName(NotDecodedReason::RefusedObjectTakeover), "refused object takeover");
}

}  // namespace
}  // namespace korvane
