// The station table: callsign rules, capacity, revive, time-out, tracks.
#include <gtest/gtest.h>

#include <string>

#include "core/station_table.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

using fakes::ReceptionRig;

// Refreshes the state's clock from rig.clock before the lookup, so a test that sets or advances
// the clock sees that time in the record it adds. Returns the record index, or one of the failure
// codes for a refused callsign.
int Add(ReceptionRig& rig, std::string_view call, FromPort from = FromPort::TncPort,
        SoftwareCode code = software_code::kNone) {
  rig.state.RefreshClock(rig.clock);
  return FindOrAddStation(rig.context, call, from, 'T', code);
}

// One row of the callsign table. A result of zero or more means the callsign is accepted and
// `stored` is compared with record 0; with a failure code `stored` plays no part.
struct CallsignCase {
  const char* name;
  std::string given;
  int result;          // expected index for a fresh table, or a failure
  std::string stored;  // callsign of record 0 when added
};

class CallsignRules : public ::testing::TestWithParam<CallsignCase> {};

// Builds a new rig for each row, so an accepted callsign lands in record 0. A refused one must
// leave usedCount at zero, which shows that the refusal happens before a record is taken.
TEST_P(CallsignRules, CutsChecksAndStores) {
  const CallsignCase& c = GetParam();
  ReceptionRig rig;
  EXPECT_EQ(Add(rig, c.given), c.result);
  if (c.result >= 0) {
    EXPECT_EQ(rig.state.stations[0].callsign.str(), c.stored);
  } else {
    EXPECT_EQ(rig.state.stations.usedCount(), 0u);
  }
}

// The callsign ends at a '>', a '*', a space or after nine characters, whichever comes first:
// "ABCDEFGHIJK" has eleven and keeps "ABCDEFGHI", while "N0CALL-15" is exactly nine and survives
// whole. Characters are judged after the cut, so a dot inside the kept part refuses the callsign.
// The failure codes differ: an empty text or a leading space gives kStationTableFull, but a lone
// star gives kInvalidCallsign. In "N0CA\xC4L" the escape stops at L, which is no hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, CallsignRules,
    ::testing::Values(CallsignCase{"WithSsid", "N0CALL-15>", 0, "N0CALL-15"},
                      CallsignCase{"StarCuts", "N0CALL*", 0, "N0CALL"},
                      CallsignCase{"SpaceCuts", "N0CALL rest", 0, "N0CALL"},
                      CallsignCase{"CutAtNine", "ABCDEFGHIJK", 0, "ABCDEFGHI"},
                      CallsignCase{"Underscore", "N0CALL_1", 0, "N0CALL_1"},
                      CallsignCase{"Plus", "N0+CALL", 0, "N0+CALL"},
                      CallsignCase{"Dot", "N0CALL.1", kInvalidCallsign, ""},
                      CallsignCase{"HighByte", "N0CA\xC4L", kInvalidCallsign, ""},
                      CallsignCase{"Empty", "", kStationTableFull, ""},
                      CallsignCase{"LeadingSpace", " N0CALL", kStationTableFull, ""},
                      CallsignCase{"OnlyAStar", "*", kInvalidCallsign, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A second Add of a known callsign returns its old index instead of a new record. FindStation
// applies a cut of its own, so "N0CALL,WIDE" and a callsign followed by a control byte still reach
// record 0, but the shorter "N0CAL" must not match by prefix.
TEST(StationTable, LookupsAreExactAndCaseSensitive) {
  ReceptionRig rig;
  EXPECT_EQ(Add(rig, "N0CALL"), 0);
  EXPECT_EQ(Add(rig, "n0call"), 1);
  EXPECT_EQ(Add(rig, "N0CALL-1"), 2);
  EXPECT_EQ(Add(rig, "N0CALL"), 0);
  EXPECT_EQ(FindStation(rig.state.stations, "n0call"), 1);
  EXPECT_EQ(FindStation(rig.state.stations, "N0CALL,WIDE"), 0);
  EXPECT_EQ(FindStation(rig.state.stations, "N0CAL"), -1);
  EXPECT_EQ(FindStation(rig.state.stations, "N0CALL\x01"), 0);
}

// With room for three records the fourth callsign is refused, yet "B" still gives index 1. A known
// callsign must therefore be looked up before the table is judged full; the other order would lose
// reports from stations already listed.
TEST(StationTable, FullTableStillFindsKnownCallsigns) {
  ReceptionRig rig(ReceptionCapacities{3, kDefaultPacketHistoryBytes});
  EXPECT_EQ(Add(rig, "A"), 0);
  EXPECT_EQ(Add(rig, "B"), 1);
  EXPECT_EQ(Add(rig, "C"), 2);
  EXPECT_EQ(Add(rig, "D"), kStationTableFull);
  EXPECT_EQ(Add(rig, "B"), 1);
  EXPECT_EQ(rig.state.stations.usedCount(), 3u);
}

// Index 65535 is the largest unsigned 16-bit value and 40000 is beyond the signed 16-bit range, so
// an index narrowed to 16 bits anywhere on the way would be caught here. FromPort::Program keeps
// the additions quiet, without sounds or log lines.
TEST(StationTable, WorksUnchangedAtSixtyFiveThousandStations) {
  ReceptionRig rig(ReceptionCapacities{65536, kDefaultPacketHistoryBytes});
  for (int i = 0; i < 65536; ++i) {
    ASSERT_EQ(Add(rig, "S" + std::to_string(i), FromPort::Program), i);
  }
  EXPECT_EQ(Add(rig, "ONE-MORE"), kStationTableFull);
  EXPECT_EQ(Add(rig, "S40000"), 40000);
  EXPECT_EQ(FindStation(rig.state.stations, "S65535"), 65535);
}

// Record memory grows in blocks of kStationBlockRecords, not up front for the whole capacity. The
// first block exists even in an empty table, so record 0 can be read before any station is added.
TEST(StationTable, RecordsAreBuiltOnlyAsStationsArrive) {
  ReceptionRig rig(ReceptionCapacities{kLargestStationCapacity, kDefaultPacketHistoryBytes});
  const std::size_t oneBlock = kStationBlockRecords * sizeof(Station);
  EXPECT_EQ(rig.state.stations.RecordBytes(), oneBlock) << "only the first block before any station";
  EXPECT_EQ(Add(rig, "FIRST"), 0);
  EXPECT_EQ(rig.state.stations.RecordBytes(), oneBlock);
  // Starts at 1 because "FIRST" already holds record 0. The loop then fills the block exactly, and
  // the next station is the one that needs a second block.
  for (std::size_t i = 1; i < kStationBlockRecords; ++i) Add(rig, "S" + std::to_string(i), FromPort::Program);
  EXPECT_EQ(rig.state.stations.RecordBytes(), oneBlock);
  Add(rig, "NEXT-BLOCK");
  EXPECT_EQ(rig.state.stations.RecordBytes(), 2 * oneBlock);
}

// Code may hold a Station reference while other stations are added, so growth must not move
// existing records. A single array that reallocates would leave `own` dangling; this test compares
// the address and the text after 5000 more additions.
TEST(StationTable, ARecordStaysPutWhileTheTableGrows) {
  ReceptionRig rig(ReceptionCapacities{100000, kDefaultPacketHistoryBytes});
  Add(rig, "K0OWN");
  Station& own = rig.state.stations[0];
  own.statusText = "kept";
  for (int i = 0; i < 5000; ++i) Add(rig, "S" + std::to_string(i), FromPort::Program);
  EXPECT_EQ(&own, &rig.state.stations[0]);
  EXPECT_EQ(own.statusText.view(), "kept");
  // Iteration covers the 5001 used records, K0OWN and the 5000 added after it, not the capacity of
  // 100000.
  EXPECT_EQ(std::distance(rig.state.stations.begin(), rig.state.stations.end()), 5001);
}

// Calls Claim directly, without the clock, sound and log work of FindOrAddStation, so the claim
// itself must hand out consecutive indices up to the capacity.
TEST(StationTable, AMillionStationsEachFoundAtItsIndex) {
  ReceptionRig rig(ReceptionCapacities{kLargestStationCapacity, kDefaultPacketHistoryBytes});
  StationTable& table = rig.state.stations;
  for (int i = 0; i < static_cast<int>(kLargestStationCapacity); ++i) {
    ASSERT_EQ(table.Claim("S" + std::to_string(i)), i);
  }
  EXPECT_EQ(table.Claim("ONE-MORE"), kStationTableFull);
  // Samples the first and last records and both sides of 65536, where an index cut to 16 bits
  // would wrap to 0. The callsign in the record is checked as well as the lookup, because the
  // index and the records are separate stores that have to agree.
  for (int i : {0, 65535, 65536, 70000, 999999}) {
    EXPECT_EQ(FindStation(table, "S" + std::to_string(i)), i);
    EXPECT_EQ(table[i].callsign.view(), "S" + std::to_string(i));
  }
  // Clearing goes back to the one block an empty table owns and resets record 0 in it, so table[0]
  // stays readable and reads as Free. The index must forget its callsigns and shrink too;
  // otherwise one busy session would keep its memory for good.
  table.ClearAll();
  EXPECT_EQ(table.RecordBytes(), kStationBlockRecords * sizeof(Station));
  EXPECT_EQ(table[0].status, StationStatus::Free);
  EXPECT_TRUE(table[0].callsign.view().empty());
  EXPECT_EQ(FindStation(table, "S70000"), -1);
  EXPECT_LT(table.IndexBytes(), 4096u) << "a cleared index gives its slots back";
}

TEST(CallsignIndex, EraseKeepsEveryOtherCallsignFindable) {
  // Many callsigns in a small index make long probe runs, so erasing inside
  // a run must move the later entries back into the hole.
  CallsignIndex index;
  constexpr int kCount = 3000;
  // Each callsign is stored with its own number as value, so a lookup that ends on the wrong entry
  // shows up as a wrong number and not merely as a hit.
  for (int i = 0; i < kCount; ++i) index.Insert("C" + std::to_string(i), i);
  for (int i = 0; i < kCount; i += 3) index.Erase("C" + std::to_string(i));
  // Erasing a callsign that is not there must change nothing: 3000 inserted less 1000 erased
  // leaves 2000.
  index.Erase("ABSENT");
  EXPECT_EQ(index.size(), static_cast<std::size_t>(kCount - kCount / 3));
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(index.Find("C" + std::to_string(i)), i % 3 == 0 ? -1 : i) << i;
  }
  // Puts the erased callsigns back with values raised by 3000, so a leftover entry that still
  // answered with the old value would fail the check.
  for (int i = 0; i < kCount; i += 3) index.Insert("C" + std::to_string(i), i + kCount);
  for (int i = 0; i < kCount; i += 3) ASSERT_EQ(index.Find("C" + std::to_string(i)), i + kCount);
}

// Follows one new station through its side effects: the log line, the sound, the list notices and
// the starting values of the record. Then the same callsign and a station from the program itself
// show when those effects must stay away.
TEST(StationTable, NewStationRaisesSoundLogsAndNoticesLists) {
  ReceptionRig rig;
  // The log is open for the whole test, so the empty log after the program's own addition comes
  // from its source and not from a closed log.
  rig.effects.stationLogOpen = true;
  DateTimeRecord date;
  date.year = 2026; date.month = 12; date.day = 18;
  rig.clock.Set(DateToSeconds(date));
  EXPECT_EQ(Add(rig, "N0CALL", FromPort::TncPort, software_code::kMac), 0);
  // The log fields are separated by tabs: callsign, port letter, platform name and the date as
  // month/day/year, taken from the clock set above.
  EXPECT_EQ(rig.effects.stationLog, std::vector<std::string>{"N0CALL\tT\tMac\t12/18/2026"});
  EXPECT_EQ(rig.effects.SoundEvents(), std::vector<int>{sound_event::kNewStation});
  // Compares the whole vector, so the order of the eleven notices counts as well as their
  // presence.
  EXPECT_EQ(rig.effects.ListNoticeTexts(),
            (std::vector<std::string>{"STAL", "POSL", "WHNL", "WXXL", "SHTL", "HURL", "TRKL", "TCPL",
                                      "MICL", "RDFL", "PTHL"}));
  const Station& s = rig.state.stations[0];
  EXPECT_EQ(s.status, StationStatus::InUse);
  EXPECT_EQ(s.symbolCode, ' ');
  EXPECT_EQ(s.firstUse, 1);
  EXPECT_EQ(s.viewValue, -1);
  EXPECT_EQ(s.firstHeard, DateToSeconds(date));

  // Empties the recorded effects, so that what follows belongs to the repeated callsign alone.
  rig.effects.Forget();
  EXPECT_EQ(Add(rig, "N0CALL"), 0);
  EXPECT_TRUE(rig.effects.sounds.empty());
  EXPECT_TRUE(rig.effects.listNotices.empty());
  // The program's own lines add quietly.
  EXPECT_EQ(Add(rig, "N1CALL", FromPort::Program), 1);
  EXPECT_TRUE(rig.effects.sounds.empty());
  EXPECT_TRUE(rig.effects.stationLog.empty());
}

// Only the Mac switch is turned on, so the Windows station shows that the flag follows the
// software code and is not set on new stations in general.
TEST(StationTable, AutomaticFlaggingBySoftwareCode) {
  ReceptionRig rig;
  rig.state.settings.autoFlagMacs = Switch::On;
  Add(rig, "MAC", FromPort::TncPort, software_code::kMac);
  Add(rig, "WIN", FromPort::TncPort, software_code::kWindows);
  EXPECT_EQ(rig.state.stations[0].flaggedFlag, 'F');
  EXPECT_EQ(rig.state.stations[1].flaggedFlag, 0);
}

// The software code is replaced on each call, but a visible badge is kept: kGame overwrites the
// code while the Java badge stays.
TEST(StationTable, SoftwareCodeSetsTheBadgeOnlyWhenNoneIsShown) {
  ReceptionRig rig;
  Add(rig, "A");
  SetSoftwareCode(rig.state.stations, software_code::kJava, 0);
  EXPECT_EQ(rig.state.stations[0].badgeCode, badge::kJava);
  SetSoftwareCode(rig.state.stations, software_code::kGame, 0);
  EXPECT_EQ(rig.state.stations[0].badgeCode, badge::kJava);
  EXPECT_EQ(rig.state.stations[0].softwareCode, software_code::kGame);
  // kHidden makes the int8 value negative, so a hidden badge is recognised by its sign. kKenwood
  // leaves it hidden, while kStAtlas then replaces it, since a hidden badge counts as none shown.
  rig.state.stations[0].badgeCode = static_cast<std::int8_t>(badge::kJava | badge::kHidden);
  SetSoftwareCode(rig.state.stations, software_code::kKenwood, 0);
  EXPECT_LT(rig.state.stations[0].badgeCode, 0);
  SetSoftwareCode(rig.state.stations, software_code::kStAtlas, 0);
  EXPECT_EQ(rig.state.stations[0].badgeCode, badge::kStAtlas);
}

// Sets a limit of two hours and puts the own station in record 0, so stations added by the tests
// begin at index 1. Automatic tracking is off, so a track exists only where a test calls
// StartTrack.
class TimeOut : public ::testing::Test {
 protected:
  TimeOut() {
    rig.state.settings.stationTimeOutHours = 2;
    rig.state.settings.autoTrackMovingStations = Switch::Off;
    rig.state.settings.ownCallsign = "N0CALL";
    Add(rig, "N0CALL");  // record 0, the own station, as at start-up
  }
  ReceptionRig rig;
};

TEST_F(TimeOut, DeletesQuietStationsAndReleasesTheirBuffers) {
  Add(rig, "OLD");
  Add(rig, "NEW");
  Station& old = rig.state.stations[1];
  old.longitude = 38869500;
  old.latitude = 14739000;
  old.positionText = "kept";
  StartTrack(rig.context, 1);
  old.buffers.weatherHistory.assign(100, 1);
  rig.clock.Advance(2 * 3600);
  // Add finds the existing record 2 and returns its index, which is what MarkStationHeard needs;
  // its last-heard time is now 7200 seconds later than that of OLD.
  MarkStationHeard(rig.state.stations, Add(rig, "NEW"), rig.clock.CurrentSeconds(), 0);  // heard again now
  // One second more makes OLD 7201 seconds old, just past the limit of 7200, while NEW is one
  // second old. The own station is as old as OLD and is spared for its callsign.
  rig.clock.Advance(1);
  rig.effects.Forget();
  TimeOutStations(rig.context);
  // Deletion keeps the record and its index and frees only the buffers. The track flag and count
  // must be cleared along with the track buffer, or later code would count points that are gone.
  EXPECT_EQ(old.status, StationStatus::Deleted);
  EXPECT_LT(old.badgeCode, 0);
  EXPECT_FALSE(old.buffers.hasTrack());
  EXPECT_TRUE(old.buffers.weatherHistory.empty());
  EXPECT_EQ(old.trackFlag, 0);  // the track went with its buffer
  EXPECT_EQ(old.trackCount, 0);
  EXPECT_EQ(rig.state.stations[2].status, StationStatus::InUse);
  EXPECT_EQ(rig.state.stations[0].status, StationStatus::InUse);  // the own station stays
  EXPECT_EQ(rig.effects.listNotices.size(), 12u);

  // Heard again: the old record, its position and texts, a new track.
  EXPECT_EQ(Add(rig, "OLD"), 1);
  EXPECT_EQ(old.status, StationStatus::InUse);
  EXPECT_EQ(old.longitude, 38869500);
  EXPECT_EQ(old.positionText, "kept");
  StartTrack(rig.context, 1);
  EXPECT_EQ(old.trackFlag, 'T');
  EXPECT_TRUE(old.buffers.hasTrack());
}

TEST_F(TimeOut, IgnoresNeverHeardAndDeletedRecordsAndTheExactLimit) {
  Add(rig, "ZERO");
  Add(rig, "GONE");
  Add(rig, "EDGE");
  // Zero stands for never heard. Taken as a time it would be far older than the limit, so the
  // time-out has to skip it.
  rig.state.stations[1].lastHeard = 0;
  DeleteStation(rig.state.stations, 2);
  rig.clock.Advance(2 * 3600);  // exactly the limit: kept
  rig.effects.Forget();
  TimeOutStations(rig.context);
  EXPECT_EQ(rig.state.stations[1].status, StationStatus::InUse);
  EXPECT_EQ(rig.state.stations[3].status, StationStatus::InUse);
  // A pass that deletes nothing sends no list notices, so the lists are not refreshed for no
  // reason.
  EXPECT_TRUE(rig.effects.listNotices.empty());
  // Zero hours switches the time-out off. Without that rule the 100000 seconds added next, nearly
  // 28 hours, would delete EDGE.
  rig.state.settings.stationTimeOutHours = 0;
  rig.clock.Advance(100000);
  TimeOutStations(rig.context);
  EXPECT_EQ(rig.state.stations[3].status, StationStatus::InUse);
}

// A record with the kDeletedObjectFrom badge changes to kDeletedObjectTo and its state goes from
// '+' to '*'. The other badge keeps its value and gains the kHidden bit, so the badge itself is
// not lost. Adding "X" again revives record 1.
TEST(StationTable, DeleteStationMarksBadgeAndObjectState) {
  ReceptionRig rig;
  Add(rig, "OBJ");
  Add(rig, "X");
  rig.state.stations[0].badgeCode = badge::kDeletedObjectFrom;
  rig.state.stations[0].objectState = '+';
  rig.state.stations[1].badgeCode = badge::kObject;
  DeleteStation(rig.state.stations, 0);
  DeleteStation(rig.state.stations, 1);
  EXPECT_EQ(rig.state.stations[0].badgeCode, badge::kDeletedObjectTo);
  EXPECT_EQ(rig.state.stations[0].objectState, '*');
  EXPECT_EQ(rig.state.stations[1].badgeCode, static_cast<std::int8_t>(badge::kObject | badge::kHidden));
  EXPECT_EQ(Add(rig, "X"), 1);
  EXPECT_EQ(rig.state.stations[1].status, StationStatus::InUse);
}

TEST(StationTable, StartTrackTakesThePositionAndRoundsTheColours) {
  ReceptionRig rig;
  Add(rig, "NOPOS");
  Add(rig, "POS");
  Station& pos = rig.state.stations[1];
  pos.longitude = 100;
  pos.latitude = 200;
  pos.altitude = 300;
  // Record 0 has no position, so it gets a track with room for 500 points but no first point, and
  // still uses up colour 1.
  StartTrack(rig.context, 0);
  StartTrack(rig.context, 1);
  EXPECT_EQ(rig.state.stations[0].trackCount, 0);
  EXPECT_EQ(rig.state.stations[0].trackCapacity, 500);
  EXPECT_EQ(rig.state.stations[0].trackColour, 1);
  ASSERT_EQ(pos.trackCount, 1);
  // TrackPoint lists latitude before longitude, hence 200 before 100.
  EXPECT_EQ(pos.buffers.track[0], (TrackPoint{200, 100, 300, 0, 0, 0}));
  EXPECT_EQ(pos.trackColour, 2);
  StartTrack(rig.context, 1);  // has one: nothing, no colour used
  EXPECT_EQ(rig.state.nextTrackColour, 3);
  // Colours run from 1 to 14: the station takes 14 and the next value goes back to 1, not on to
  // 15.
  rig.state.nextTrackColour = 14;
  Add(rig, "C14");
  StartTrack(rig.context, 2);
  EXPECT_EQ(rig.state.stations[2].trackColour, 14);
  EXPECT_EQ(rig.state.nextTrackColour, 1);
}

// With zero points to save no buffer is made and the flag stays 0, so the station never looks
// tracked while it has nowhere to store a point.
TEST(StationTable, TrackSettingOfZeroLeavesTheStationUntracked) {
  ReceptionRig rig;
  rig.state.settings.trackPointsToSave = 0;
  Add(rig, "A");
  StartTrack(rig.context, 0);
  EXPECT_EQ(rig.state.stations[0].trackFlag, 0);
  EXPECT_FALSE(rig.state.stations[0].buffers.hasTrack());
}

// Each mark overwrites lastHeard and adds one to the count of the given hour. Index -1, which a
// failed lookup returns, and hour 24, one past the last hour 23, must be ignored, since either
// would reach outside its array.
TEST(StationTable, ClearHourCountAndMarkHeard) {
  ReceptionRig rig;
  Add(rig, "A");
  MarkStationHeard(rig.state.stations, 0, 1234, 7);
  MarkStationHeard(rig.state.stations, 0, 1235, 7);
  MarkStationHeard(rig.state.stations, -1, 1235, 7);  // no record: nothing
  EXPECT_EQ(rig.state.stations[0].hourlyCounts[7], 2);
  EXPECT_EQ(rig.state.stations[0].lastHeard, 1235u);
  ClearHourCount(rig.state.stations, 7);
  EXPECT_EQ(rig.state.stations[0].hourlyCounts[7], 0);
  ClearHourCount(rig.state.stations, 24);  // out of range: nothing
}

TEST(StationTable, ClearStationsMakesTheOwnStationRecordZeroAgain) {
  ReceptionRig rig;
  // OTHER takes record 0 first and puts N0CALL in record 1, so finding N0CALL in record 0
  // afterwards proves that the table was rebuilt.
  Add(rig, "OTHER");
  Add(rig, "N0CALL");
  rig.state.history.Append("OTHER>APRS:>x", 0, 128, 'T', 1);
  ClearStations(rig.context, "N0CALL>APRS:!4903.50N/07201.75W-");
  EXPECT_EQ(rig.state.stations.usedCount(), 1u);
  EXPECT_EQ(rig.state.stations[0].callsign, "N0CALL");
  // The line given to ClearStations is decoded like a received one: 72 degrees 01.75 minutes west
  // is 107.9708333 degrees east of 180 W, times 360000 gives 38869500.
  EXPECT_EQ(rig.state.stations[0].longitude, 38869500);
  EXPECT_EQ(FindStation(rig.state.stations, "OTHER"), -1);
  PacketHistoryRecord record;
  // The history is cleared as well, so the own line is its record 0 in place of the one appended
  // above, with port code '0'.
  ASSERT_TRUE(rig.state.history.RecordAt(0, record));
  EXPECT_EQ(record.text, "N0CALL>APRS:!4903.50N/07201.75W-");
  EXPECT_EQ(record.portCode, '0');
}

TEST(StationTable, PlatformNamesForTheStationLog) {
  EXPECT_EQ(PlatformName(software_code::kMac), "Mac");
  EXPECT_EQ(PlatformName(software_code::kWindows), "Win");
  EXPECT_EQ(PlatformName(software_code::kStAtlas), "St Atlas");
  EXPECT_EQ(PlatformName(software_code::kXWindows), "X-Win");
  EXPECT_EQ(PlatformName(software_code::kDos), "DOS");
  EXPECT_EQ(PlatformName(software_code::kJava), "????");
}

}  // namespace
}  // namespace korvane
