// Position decoding end to end and the station update: symbols, comment
// values, alarms at their boundaries and track growth.
#include <gtest/gtest.h>

#include <string>

#include "core/line_intake.hpp"
#include "core/station_update.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

using fakes::ReceptionRig;

// Gives the tests two ways in: Feed sends a text line through the full decoding path, and
// ApplyPosition hands a finished report straight to the station update. Automatic tracking is off,
// so tests that want it turn it on.
class StationUpdate : public ::testing::Test {
 protected:
  StationUpdate() {
    // The line reader reports its result through this pointer, so it has to be set before the
    // first Feed for `outcome` to hold anything.
    rig.context.outcome = &outcome;
    rig.state.settings.autoTrackMovingStations = Switch::Off;
  }
  // Returns a reference into the shared `outcome`, so a report kept from one call shows the next
  // line's values after another Feed.
  const DecodedReport& Feed(std::string_view line, FromPort from = FromPort::TncPort) {
    ProcessMonitoredLine(rig.context, line, from, 'T');
    return outcome.report;
  }
  // Records are numbered in order of arrival: the first callsign fed or added in a test is 0, the
  // second 1.
  Station& S(int i = 0) { return rig.state.stations[i]; }

  // Applies a report carrying a position directly to station `index`.
  void ApplyPosition(int index, std::int32_t x, std::int32_t y) {
    PacketHeader header;
    DestinationInfo destination;
    DecodedReport report;
    report.positionFlag = true;
    report.longitude = x;
    report.latitude = y;
    report.symbolTable = '/';
    report.symbolCode = '>';
    // The index is passed in directly, so no callsign lookup takes place and the station must
    // already be in the table.
    PacketContext packet{rig.context, header, report, {}, index, 'T', FromPort::TncPort, 0, OwnPacket::No,
                         destination};
    // No line is processed on this path, so the state's clock has to be refreshed here; the times
    // stored by the update, such as that of a track point, would otherwise lag behind rig.clock.
    rig.state.RefreshClock(rig.clock);
    ApplyReportToStation(packet);
  }
  // Adds as FromPort::Program, which raises no new-station sound. The alarm tests count sounds
  // from zero and rely on that.
  int AddStation(std::string_view call) {
    rig.state.RefreshClock(rig.clock);
    return FindOrAddStation(rig.context, call, FromPort::Program, 'T', software_code::kNone);
  }

  ReceptionRig rig;
  LineOutcome outcome;
};

TEST_F(StationUpdate, PlainPositionSetsPositionSymbolAndTexts) {
  const DecodedReport& r = Feed("N0CALL>APRS:!4903.50N/07201.75W-Test");
  EXPECT_EQ(outcome.kind, ReportKind::Position);
  EXPECT_EQ(r.longitude, 38869500);
  // Latitude is counted southward from 90 N in steps of 1/360000 degree: 49 degrees 03.50 minutes
  // leaves 40.9416667 degrees, times 360000 gives 14739000. Longitude is counted eastward from 180
  // W in the same steps.
  EXPECT_EQ(r.latitude, 14739000);
  EXPECT_EQ(S().longitude, 38869500);
  EXPECT_EQ(S().latitude, 14739000);
  EXPECT_EQ(S().symbolTable, '/');
  EXPECT_EQ(S().symbolCode, '-');
  EXPECT_EQ(S().reportType, '!');
  EXPECT_EQ(S().positionText, "!4903.50N/07201.75W-Test");
  EXPECT_EQ(r.comment, "Test");
  EXPECT_EQ(rig.effects.redraws, std::vector<int>{0});
}

TEST_F(StationUpdate, AmbiguityIsStored) {
  // The latitude has two blanked digits and the longitude three, counting the last digit of the
  // whole minutes; the stored ambiguity is 3. The position is still placed, so blanks at the end
  // are not an error.
  Feed("N0CALL>APRS:!4903.  N/0720 .  W-");
  EXPECT_EQ(S().ambiguity, 3);
  EXPECT_NE(S().longitude, 0);
}

TEST_F(StationUpdate, UnreadablePositionKeepsTheOldPositionButTakesSymbolAndText) {
  Feed("N0CALL>APRS:!4903.50N/07201.75W-");
  // Here the blank is inside the latitude with digits after it, so it is no ambiguity and the
  // position cannot be read. The symbol table and code and the text are taken all the same, while
  // the earlier longitude remains.
  Feed("N0CALL>APRS:!49 3.50N\\072  .  W>");
  EXPECT_EQ(outcome.kind, ReportKind::None);
  EXPECT_EQ(S().longitude, 38869500);
  EXPECT_EQ(S().symbolTable, '\\');
  EXPECT_EQ(S().symbolCode, '>');
  EXPECT_EQ(S().positionText, "!49 3.50N\\072  .  W>");
}

// Neither the long text nor the one-character field yields a position, so each adds one to the
// count and the coordinates stay 0.
TEST_F(StationUpdate, UndecodableBangFieldOnlyCounts) {
  Feed("N0CALL>APRS:!garbage that is long enough");
  Feed("N0CALL>APRS:!x");
  EXPECT_EQ(S().undecodableCount, 2u);
  EXPECT_EQ(S().longitude, 0);
  EXPECT_EQ(outcome.kind, ReportKind::None);
}

// A time stamp is accepted after '!' as well. The report type stays '!', whereas after '@' it
// becomes the letter that ends the stamp.
TEST_F(StationUpdate, TimeStampedBodyAfterBang) {
  Feed("N0CALL>APRS:!092345z4903.50N/07201.75W>");
  EXPECT_EQ(S().longitude, 38869500);
  EXPECT_EQ(S().reportType, '!');
}

TEST_F(StationUpdate, MessagingPositionSetsCourseAndSpeedToZero) {
  // Gives the station a motion first, so that the zeros after the next line come from that line
  // and not from a new record.
  Feed("N0CALL>APRS:!4903.50N/07201.75W>100/050");
  EXPECT_EQ(S().course, 100);
  Feed("N0CALL>APRS:=4903.50N/07201.75W-Parked");
  EXPECT_EQ(S().course, 0);
  EXPECT_EQ(S().speed, 0);
  EXPECT_EQ(S().reportType, '=');
  // With the course/speed extension the station keeps the motion it reports.
  Feed("N0CALL>APRS:=4903.50N/07201.75W-088/036");
  EXPECT_EQ(S().course, 88);
  EXPECT_EQ(S().speed, 36);
}

TEST_F(StationUpdate, TimeStampedPositionWithCourseSpeedAndAltitude) {
  const DecodedReport& r = Feed("N0CALL>APRS:@092345z4903.50N/07201.75W>088/036/A=001234");
  EXPECT_EQ(S().course, 88);
  EXPECT_EQ(S().speed, 36);
  EXPECT_EQ(S().altitude, 1234);
  // The report type is the stamp's closing letter, not the '@' that starts the field.
  EXPECT_EQ(S().reportType, 'z');
  EXPECT_EQ(r.minuteOfDay, 23 * 60 + 45);
  // A day, hour and minute stamp fills reportTime but leaves timeFlag false; the hour, minute and
  // second form ending in 'h' sets it.
  EXPECT_FALSE(r.timeFlag);
  EXPECT_NE(r.reportTime, 0u);
}

TEST_F(StationUpdate, TimeStampsTakeTodaysMonthAndUtcStampsMoveToLocalTime) {
  const auto at = [](int month, int day, int hour, int minute) {
    DateTimeRecord d;
    d.year = 2026;
    d.month = static_cast<std::int16_t>(month);
    d.day = static_cast<std::int16_t>(day);
    d.hour = static_cast<std::int16_t>(hour);
    d.minute = static_cast<std::int16_t>(minute);
    return DateToSeconds(d);
  };
  // Local time is 18 December 15:00, five hours behind UTC, and the stamps below are resolved
  // against it.
  rig.clock.Set(at(12, 18, 15, 0));
  rig.state.settings.utcOffsetHours = -5;
  Feed("N0CALL>APRS:@092345z4903.50N/07201.75W>");
  // Day 9 at 23:45 UTC becomes 18:45 local on 9 December.
  EXPECT_EQ(outcome.report.reportTime, at(12, 9, 18, 45));
  Feed("N0CALL>APRS:/252345/4903.50N/07201.75W>");
  // A stamp ending in '/' is already local, so no offset applies. Day 25 in December would lie
  // ahead of the 18th, so it is taken as 25 November.
  EXPECT_EQ(outcome.report.reportTime, at(11, 25, 23, 45));
  Feed("N0CALL>APRS:@201510h4903.50N/07201.75W>");
  // 20:15:10 UTC is 15:15:10 local. That is a quarter of an hour ahead of the clock and is still
  // taken as today, not moved back a day.
  EXPECT_EQ(S().reportTime, at(12, 18, 15, 15) + 10);
}

TEST_F(StationUpdate, LocalTimeStampIsAccepted) {
  Feed("N0CALL>APRS:/092345/4903.50N/07201.75W>");
  EXPECT_EQ(S().longitude, 38869500);
  EXPECT_EQ(S().reportType, '/');
}

TEST_F(StationUpdate, HourMinuteSecondStampSetsTheReportTime) {
  Feed("N0CALL>APRS:@101112h4903.50N/07201.75W>");
  EXPECT_TRUE(outcome.report.timeFlag);
  // The station takes over the time of the report, not the time at which the line was heard.
  EXPECT_EQ(S().reportTime, outcome.report.reportTime);
  EXPECT_EQ(outcome.report.stampTime.minute, 11);
}

// After the table character come three characters of latitude, three of longitude and the symbol
// code 'e'. The second line shows the same form behind a time stamp.
TEST_F(StationUpdate, CompressedForms) {
  Feed("N0CALL>APRS:!/5L!!<*e");
  EXPECT_EQ(S().longitude, 129175735);
  EXPECT_EQ(S().latitude, 50219956);
  EXPECT_EQ(S().symbolCode, 'e');
  Feed("N1CALL>APRS:@092345z/5L!!<*e");
  EXPECT_EQ(S(1).longitude, 129175735);
}

// The short seven-character form is the readers' last resort: only six
// base-91 characters and a printable symbol code make it, and a standard
// compressed form cut short is neither form.
TEST_F(StationUpdate, ShortCompressedFormOnlyWhereItsBytesFit) {
  struct Case {
    const char* name;
    std::string field;
    bool placed;
    NotDecodedReason reason;
  };
  // A standard compressed form has thirteen characters, so "/5L!!<*e7>{?" is one short. Its first
  // eight would make a valid short form, and reading them as such would place the station wrongly,
  // so the field must end right after the symbol code. Base-91 runs from '!' to '{', values 0 to
  // 90; '}' would be 92 and is refused with a different reason than a field that is too short.
  const Case cases[] = {
      {"the short form", "!/5L!!<*e", true, NotDecodedReason::None},
      {"the short form, time-stamped", "@092345z/5L!!<*e", true, NotDecodedReason::None},
      {"a standard form cut before its type byte", "!/5L!!<*e7>{?", false, NotDecodedReason::TooShort},
      {"a standard form cut after its symbol code", "!/5L!!<*e7>{", false, NotDecodedReason::TooShort},
      {"a standard form cut in its longitude", "!/5L!!<*e7", false, NotDecodedReason::TooShort},
      {"time-stamped, a standard form cut short", "@092345z/5L!!<*e7>{?", false, NotDecodedReason::TooShort},
      {"fewer than seven characters", "!/5L!!<*", false, NotDecodedReason::TooShort},
      {"a control byte", "!/5L!\x01<*e", false, NotDecodedReason::ByteOutOfRange},
      {"a byte above the base-91 range", "!/5L!!}*e", false, NotDecodedReason::ByteOutOfRange},
      {"DEL as symbol code", "!/5L!!<*\x7f", false, NotDecodedReason::ByteOutOfRange},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A callsign of its own for each case, so a position stored by an earlier case cannot pass for
    // a decoded one.
    const std::string call = "C" + std::to_string(n++) + "CALL";
    const DecodedReport& r = Feed(call + ">APRS:" + c.field);
    const int i = FindStation(rig.state.stations, call);
    // The station is listed even when its position cannot be read, so the lookup has to succeed in
    // the failing cases too.
    ASSERT_GE(i, 0);
    // Longitude 0 means that no position has been stored.
    EXPECT_EQ(S(i).longitude != 0, c.placed);
    EXPECT_EQ(r.notDecoded, c.reason);
  }
}

TEST_F(StationUpdate, AltitudeAnywhereInTheComment) {
  Feed("N0CALL>APRS:!4903.50N/07201.75W-Hello /A=000500 there");
  EXPECT_EQ(S().altitude, 500);
  // The minus takes one of the six places, so "-00012" is complete and gives -12.
  Feed("N0CALL>APRS:!4903.50N/07201.75W-/A=-00012");
  EXPECT_EQ(S().altitude, -12);
}

// "/A=" takes exactly six characters of feet (digits, or a minus and five
// digits); "ccc/sss" only six digits (or "..."/spaces for unknown); "PHG"
// exactly four digits. Anything else is comment text.
TEST_F(StationUpdate, CommentExtensionsNeedTheirExactDigits) {
  struct Case {
    const char* name;
    const char* comment;
    std::int32_t altitude;
    std::int16_t course, speed;
    const char* phg;
  };
  // In "/A=00100012" the first six digits give 1000 and "12" is text. Course and speed are read
  // together: a letter or a half-blank field in either spoils both, so "222/33a" leaves the course
  // at 0 too. A wholly unknown half counts as 0 and keeps the other, as in "123/...". A fifth
  // digit after PHG is left out of the stored four.
  const Case cases[] = {
      {"altitude of six digits then text", "/A=00100012", 1000, 0, 0, ""},
      {"altitude of six digits", "/A=001234", 1234, 0, 0, ""},
      {"negative altitude", "/A=-00012 low", -12, 0, 0, ""},
      {"altitude of five digits is text", "/A=12345", 0, 0, 0, ""},
      {"altitude with a letter is text", "Hi /A=00a100", 0, 0, 0, ""},
      {"a later well-formed altitude counts", "x/A=12 y/A=000777", 777, 0, 0, ""},
      {"course, speed and altitude", "088/036/A=00100099", 1000, 88, 36, ""},
      {"course, speed, altitude of five digits", "088/036/A=01000", 0, 88, 36, ""},
      {"course with a letter", "22a/333", 0, 0, 0, ""},
      {"speed with a letter", "222/33a", 0, 0, 0, ""},
      {"course and speed half blank", "22./33 ", 0, 0, 0, ""},
      {"course and speed unknown", ".../...", 0, 0, 0, ""},
      {"course known, speed unknown", "123/...", 0, 123, 0, ""},
      {"course of spaces", "   /012", 0, 0, 12, ""},
      {"PHG of four digits", "PHG5132", 0, 0, 0, "5132"},
      {"PHG with the beacon rate digit", "PHG51324/W2", 0, 0, 0, "5132"},
      {"PHG of three digits is text", "PHG7/20", 0, 0, 0, ""},
      {"PHG with a letter is text", "PHG51a2 club", 0, 0, 0, ""},
      {"DFS of four digits", "DFS2360", 0, 0, 0, "2360"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new station for each case starts with zero values and an empty phg, so an expected 0 shows
    // that nothing was read.
    const std::string call = "N" + std::to_string(n++) + "CALL";
    Feed(call + ">APRS:!4903.50N/07201.75W>" + c.comment);
    const int i = FindStation(rig.state.stations, call);
    ASSERT_GE(i, 0);
    EXPECT_EQ(S(i).altitude, c.altitude);
    EXPECT_EQ(S(i).course, c.course);
    EXPECT_EQ(S(i).speed, c.speed);
    EXPECT_EQ(S(i).phg, c.phg);
  }
}

// Once PHG is recognised the rest of the comment is not searched for an altitude, although
// "/A=000100" is well formed.
TEST_F(StationUpdate, PhgCommentStoresPhgAndNothingElse) {
  Feed("N0CALL>APRS:!4903.50N/07201.75W-PHG5132/A=000100");
  EXPECT_EQ(S().phg, "5132");
  EXPECT_EQ(S().altitude, 0);
}

// The symbol code here is a single backslash, written doubled in the source. With it the same
// ddd/ddd shape is stored as bearing and quality, so the course must stay 0.
TEST_F(StationUpdate, DirectionFindingSymbolReadsBearingAndQuality) {
  Feed("N0CALL>APRS:!4903.50N/07201.75W\\090/007");
  EXPECT_EQ(S().dfBearing, 90);
  EXPECT_EQ(S().dfQuality, 7);
  EXPECT_EQ(S().course, 0);
}

TEST_F(StationUpdate, CommentTrailerFillsStateCountyCityVersionPlatform) {
  // The trailer is read by fixed widths: two letters of state, three of county and eight of city,
  // then the version. The platform code between the angle brackets is hexadecimal: 0A3 is 10 * 16
  // + 3 = 163.
  Feed("N0CALL>APRS:!4903.50N/07201.75W-Hi-CALAXLOSANGEL-227-<0A3>");
  EXPECT_EQ(S().state, "CA");
  EXPECT_EQ(S().county, "LAX");
  EXPECT_EQ(S().city, "LOSANGEL");
  EXPECT_EQ(S().version, 227);
  EXPECT_EQ(S().platformCode, 163);
  // Short comments decode what they can and never read outside the text.
  for (const char* comment : {"x", "<0A3>", "-227-<0A3>", "<", ">"}) {
    Feed(std::string("N1CALL>APRS:!4903.50N/07201.75W-") + comment);
  }
  EXPECT_EQ(S(1).version, 227);
  EXPECT_EQ(S(1).platformCode, 163);
}

// EM29 names a square two degrees wide and one high. E and 2 give 100 - 4 = 96 W as its western
// edge, M and 9 give 30 + 9 = 39 N as its southern edge; the station is put in the middle, at 95 W
// and 39.5 N.
TEST_F(StationUpdate, LocatorAfterUnderscore) {
  Feed("N0CALL>APRS:_EM29]");
  EXPECT_EQ(outcome.kind, ReportKind::Position);
  EXPECT_EQ(S().longitude, XFromLongitude(-95.0));
  EXPECT_EQ(S().latitude, YFromLatitude(39.5));
  EXPECT_EQ(S().symbolTable, '/');
  EXPECT_EQ(S().symbolCode, 'G');
  // The same '_' also starts a weather field. Digits where the locator's letters belong keep it
  // from being read as a position.
  Feed("N1CALL>APRS:_10090556c220s004g005t077");  // a weather "_" field: no locator
  EXPECT_EQ(S(1).longitude, 0);
}

TEST_F(StationUpdate, LocatorDestination) {
  // The text after the colon holds no position, so the coordinates can come only from the locator
  // in the destination.
  Feed("N0CALL>EM29QE:anything");
  EXPECT_EQ(outcome.destination.destinationClass, destination_class::kLocator);
  EXPECT_EQ(S().symbolCode, 'G');
  EXPECT_NE(S().longitude, 0);
}

TEST_F(StationUpdate, SymbolFromAGpsDestination) {
  // The destination's symbol is the weakest source: a position brings its own symbol and a locator
  // sets 'G', and both replace it. It remains in the last line, whose NMEA sentence carries no
  // symbol.
  Feed("N0CALL>GPSC12:!4903.50N/07201.75W-");  // the position's own symbol replaces it
  EXPECT_EQ(S().symbolCode, '-');
  Feed("N1CALL>GPSC12:_EM29]");
  EXPECT_EQ(S(1).symbolCode, 'G');
  Feed("N2CALL>GPSBB:$GPRMC,1");
  EXPECT_TRUE(outcome.report.symbolFromDestination);
  EXPECT_EQ(outcome.report.symbolCode, '!');
}

// A compressed position after a "!" among the first 40 characters of free
// text is found as the text form is; later, or with bytes that do not fit
// the compressed form, it is not.
TEST_F(StationUpdate, FreeTextFindsACompressedPositionAfterABang) {
  struct Case {
    const char* name;
    std::string field;
    bool placed;
  };
  const std::string compressed = "!/5L!!<*e7>7P[";  // 49.5 N, 72.75 W, symbol ">"
  // The '!' may be at most the fortieth character: 39 letters before it are accepted, 40 are not.
  // In the fifth case a space stands where the symbol code belongs. The last case is the short
  // form, which is accepted at the start of a field but not inside free text, where ordinary words
  // could match it too easily.
  const Case cases[] = {
      {"after a word", "hello" + compressed, true},
      {"with a comment after it", "Net tonight " + compressed + "Ray", true},
      {"the bang at character 40", std::string(39, 'x') + compressed, true},
      {"the bang after character 40", std::string(40, 'x') + compressed, false},
      {"bytes that are no compressed form", "hello!/5L!!<*e7 7P[", false},
      {"cut short", "hello!/5L!!<*e", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string call = "F" + std::to_string(n++) + "CALL";
    Feed(call + ">APRS:" + c.field);
    const int i = FindStation(rig.state.stations, call);
    ASSERT_GE(i, 0);
    if (c.placed) {
      // Compressed positions are rounded. One step of the last longitude character is 360000 /
      // 190463, about 1.9 of the stored units, so the result is compared within 5 units and not
      // exactly.
      EXPECT_NEAR(S(i).latitude, YFromLatitude(49.5), 5);
      EXPECT_NEAR(S(i).longitude, XFromLongitude(-72.75), 5);
      EXPECT_EQ(S(i).symbolCode, '>');
    } else {
      EXPECT_EQ(S(i).longitude, 0);
    }
  }
}

TEST_F(StationUpdate, FreeTextFindsLocatorAndBangPosition) {
  Feed("N0CALL>APRS:Hello there [EM29] friends");
  EXPECT_EQ(S().symbolCode, 'G');
  // The bracketed locator gives the middle of its square, as the '_' form does.
  EXPECT_EQ(S().longitude, XFromLongitude(-95.0));
  Feed("N1CALL>APRS:Hello world !4903.50N/07201.75W-here");
  EXPECT_EQ(S(1).longitude, 38869500);
  // The stored text begins at the '!', without the words before it.
  EXPECT_EQ(S(1).positionText, "!4903.50N/07201.75W-here");
  Feed("N2CALL>APRS:short");
  EXPECT_EQ(outcome.kind, ReportKind::None);
}

TEST_F(StationUpdate, NmeaThroughTheDeviceReader) {
  // The fake reader returns these values whatever the sentence says, so the test covers how the
  // update uses a reader's result and not the parsing of NMEA.
  rig.readers.nmeaReport.longitude = 38869500;
  rig.readers.nmeaReport.latitude = 14739000;
  rig.readers.nmeaReport.altitude = 50;
  rig.readers.nmeaReport.course = 10;
  rig.readers.nmeaReport.speed = 20;
  rig.readers.nmeaFix = 2;
  rig.state.settings.autoTrackMovingStations = Switch::On;
  Feed("N0CALL-9>APRS:$GPGGA,whatever");
  EXPECT_EQ(outcome.kind, ReportKind::Nmea);
  // The sentence has to reach the reader whole, including its leading '$'.
  EXPECT_EQ(rig.readers.nmeaSentences, std::vector<std::string>{"$GPGGA,whatever"});
  EXPECT_EQ(S().badgeCode, badge::kNmeaNoFix);
  EXPECT_EQ(S().course, 10);
  EXPECT_EQ(S().altitude, 50);
  EXPECT_EQ(S().longitude, 38869500);
  // The sentence has no symbol, so the SSID supplies it. The track started below depends on the
  // switch turned on above, as the fixture turns it off.
  EXPECT_EQ(S().symbolCode, '>');  // the SSID-9 symbol
  EXPECT_EQ(S().trackFlag, 'T');
}

TEST_F(StationUpdate, DirectionFindingReportThroughTheDeviceReader) {
  rig.readers.dfBearing = 123;
  rig.readers.dfQuality = 4;
  Feed("N0CALL>APRS:%stuff");
  EXPECT_EQ(outcome.kind, ReportKind::DirectionFinding);
  EXPECT_EQ(S().dfBearing, 123);
  // The bearing is stored with the time at which it was heard, taken from the clock.
  EXPECT_EQ(S().dfTime, rig.clock.CurrentSeconds());
}

// Alarm distances: own position at 40 N 100 W; stations due north of it.
class Alarms : public StationUpdate {
 protected:
  // The own position has to be set before the first ApplyPosition, since the distances are
  // measured from it.
  Alarms() {
    rig.state.settings.ownPosition = PointFromDegrees(40.0, -100.0);
    index = AddStation("CLOSE");
  }
  // y of a point `miles` due north of the own position.
  std::int32_t North(double miles) const {
    // Subtracts because y grows southward. One degree is 69.10 miles and 360000 units, so 9.5
    // miles gives 49493 units after the fraction is dropped.
    return rig.state.settings.ownPosition.y - static_cast<std::int32_t>(miles / 69.10 * 360000);
  }
  std::int32_t ownX() const { return rig.state.settings.ownPosition.x; }
  int index = 0;
};

TEST_F(Alarms, DangerAtNineMilesNotAtTen) {
  // The danger alarm needs this flag on the station as well as a radius above zero.
  S(index).dangerFlag = 'D';
  rig.state.settings.dangerRadiusMiles = 10;
  ApplyPosition(index, ownX(), North(10.5));
  // Distances are cut to whole miles before the comparison, and the alarm needs a distance below
  // the radius. So 10.5 miles counts as 10 and stays silent at radius 10, while 9.5 counts as 9
  // and sounds.
  EXPECT_EQ(S(index).distance, 10);
  EXPECT_TRUE(rig.effects.sounds.empty());
  ApplyPosition(index, ownX(), North(9.5));
  EXPECT_EQ(S(index).distance, 9);
  ASSERT_EQ(rig.effects.sounds.size(), 1u);
  EXPECT_EQ(rig.effects.sounds[0], (fakes::SoundRecord{sound_event::kProximityDanger, "CLOSE"}));
}

TEST_F(Alarms, WarningAtNineMilesNotAtTenAndDangerComesFirst) {
  S(index).warningFlag = 'W';
  rig.state.settings.warningRadiusMiles = 10;
  ApplyPosition(index, ownX(), North(10.5));
  ApplyPosition(index, ownX(), North(9.5));
  EXPECT_EQ(rig.effects.SoundEvents(), std::vector<int>{sound_event::kProximityWarning});
  // Both alarms now apply at nine miles, and the danger sound is the last one recorded. With a
  // danger radius of zero the same position falls through to the warning.
  S(index).dangerFlag = 'D';
  rig.state.settings.dangerRadiusMiles = 10;
  ApplyPosition(index, ownX(), North(9.0));
  EXPECT_EQ(rig.effects.SoundEvents().back(), sound_event::kProximityDanger);
  rig.state.settings.dangerRadiusMiles = 0;  // off: the warning applies
  ApplyPosition(index, ownX(), North(9.0));
  EXPECT_EQ(rig.effects.SoundEvents().back(), sound_event::kProximityWarning);
}

TEST_F(Alarms, MovementAlarmOnlyBeyondTheDeltaAndOnce) {
  rig.state.settings.alarmDelta = 30;
  ApplyPosition(index, 1000000, 2000000);
  // Armed only after the first position is stored; otherwise the jump from zero to that position
  // would already count as movement.
  S(index).movementAlarm = 'A';
  // Moves by exactly the delta of 30, which is not enough.
  ApplyPosition(index, 1000030, 2000000);
  EXPECT_TRUE(rig.effects.sounds.empty());
  ApplyPosition(index, 1000030, 2000061);
  EXPECT_EQ(rig.effects.SoundEvents(), std::vector<int>{sound_event::kStationMoved});
  // The alarm disarms itself by changing 'A' to '*', so the much larger move that follows adds no
  // second sound.
  EXPECT_EQ(S(index).movementAlarm, '*');
  ApplyPosition(index, 1100000, 2000061);
  EXPECT_EQ(rig.effects.sounds.size(), 1u);
}

// Uses a track delta of 10 units. With automatic tracking still off from the base fixture, each
// test decides when the track starts.
class Tracks : public StationUpdate {
 protected:
  Tracks() {
    rig.state.settings.trackDelta = 10;
    index = AddStation("MOVER");
  }
  int index = 0;
};

TEST_F(Tracks, SamePositionTwiceAddsOnePoint) {
  // The station has no position yet, so the track starts empty and its first point comes from the
  // first report.
  StartTrack(rig.context, index);
  ApplyPosition(index, 30000000, 15000000);
  ApplyPosition(index, 30000000, 15000000);
  EXPECT_EQ(S(index).trackCount, 1);
  ApplyPosition(index, 30000010, 15000000);  // not beyond the delta from the stored position
  EXPECT_EQ(S(index).trackCount, 1);
  // This is 11 units from the previous report and 21 from the last track point, so it is beyond
  // the delta by either measure.
  ApplyPosition(index, 30000021, 15000000);
  EXPECT_EQ(S(index).trackCount, 2);
  EXPECT_GT(S(index).trackDistance, 0.0);
  EXPECT_EQ(S(index).buffers.track[1].longitude, 30000021);
  EXPECT_EQ(S(index).buffers.track[1].time, rig.clock.CurrentSeconds());
}

TEST_F(Tracks, DistanceAddsUpAlongTheTrack) {
  StartTrack(rig.context, index);
  ApplyPosition(index, 30000000, 15000000);
  ApplyPosition(index, 30000000, 15360000);  // one degree south: 69.1 miles
  ApplyPosition(index, 30000000, 15720000);
  // Two steps of 360000 units are two degrees, so the distance is the sum of both legs and not
  // only the last one.
  EXPECT_NEAR(S(index).trackDistance, 2 * 69.10, 1e-6);
}

TEST_F(Tracks, FullTrackStopsGrowingAndBadPositionsAreNeverAdded) {
  rig.state.settings.trackPointsToSave = 3;
  StartTrack(rig.context, index);
  // A position with either coordinate on a zero line is treated as bad and not tracked, which
  // keeps a faulty fix from drawing a line across the map.
  ApplyPosition(index, 30000000, kYAtEquator);  // on the equator
  ApplyPosition(index, kXAtGreenwich, 15000000);  // on the prime meridian
  EXPECT_EQ(S(index).trackCount, 0);
  // The steps of 1000 units are far beyond the delta, so only the limit of three points can stop
  // the track. The last two positions still update the station, ending at 30000000 + 5000.
  for (int i = 1; i <= 5; ++i) ApplyPosition(index, 30000000 + i * 1000, 15000000);
  EXPECT_EQ(S(index).trackCount, 3);
  EXPECT_EQ(S(index).buffers.track.size(), 3u);
  EXPECT_EQ(S(index).longitude, 30005000);  // the station still moves
}

TEST_F(Tracks, MovingStationStartsATrackAutomatically) {
  rig.state.settings.autoTrackMovingStations = Switch::On;
  Feed("MOVER>APRS:!4903.50N/07201.75W>");
  EXPECT_EQ(S(index).trackFlag, 'T');
  // Exactly one point: starting the track and storing the position must not both record the same
  // report.
  ASSERT_EQ(S(index).trackCount, 1);
  EXPECT_EQ(S(index).buffers.track[0].longitude, 38869500);
  EXPECT_EQ(rig.effects.ListNoticeTexts().back(), "TRKL");
  Feed("HOUSE>APRS:!4903.50N/07201.75W-");  // not a moving symbol
  EXPECT_EQ(S(1).trackFlag, 0);
}

TEST_F(StationUpdate, ResendCheckForStationsWithPendingMessages) {
  Feed("N0CALL>APRS:!4903.50N/07201.75W-");
  S().messagesPending = 1;
  // A line from the program itself says nothing about whether the station can be heard, so it must
  // not trigger a resend. The same line from the TNC port does, with the station's index 0.
  Feed("N0CALL>APRS:>status", FromPort::Program);
  EXPECT_TRUE(rig.effects.resendChecks.empty());
  Feed("N0CALL>APRS:>status");
  EXPECT_EQ(rig.effects.resendChecks, std::vector<int>{0});
}

}  // namespace
}  // namespace korvane
