// Today's standard forms through the whole line intake: each numbered form
// of the reception of current stations, with the station fields it fills,
// and the program's own forms that must still read as before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/coordinates.hpp"
#include "core/line_intake.hpp"
#include "core/station_table.hpp"
#include "core/telemetry.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

std::int32_t Y(double north) { return static_cast<std::int32_t>(kYAtEquator - north * kUnitsPerDegree); }
std::int32_t X(double east) { return static_cast<std::int32_t>(kXAtGreenwich + east * kUnitsPerDegree); }
// 49 03.50 N 072 01.75 W by the program's own text rule (seconds truncated).
constexpr std::int32_t kTextX = 64800000 - (72 * 360000 + 1 * 6000 + 45 * 100);
constexpr std::int32_t kTextY = 32400000 - (49 * 360000 + 3 * 6000 + 30 * 100);

class StandardForms : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.state.settings.ownCallsign = "OWN";
    rig.context.outcome = &outcome;
    // The own station is record 0, as after start-up.
    ProcessMonitoredLine(rig.context, "OWN>APRS:!4800.00N/07000.00W-", FromPort::Program, '0');
  }
  void Heard(std::string_view line) { ProcessMonitoredLine(rig.context, line, FromPort::TncPort, 'V'); }
  // Object and item names may hold spaces: looked up by the object rule.
  int Find(std::string_view name) {
    const int i = FindStation(rig.state.stations, name);
    return i >= 0 ? i : FindObjectStation(rig.state.stations, name);
  }
  bool Exists(std::string_view name) { return Find(name) >= 0; }
  Station& At(std::string_view name) {
    const int i = Find(name);
    EXPECT_GE(i, 0) << name;
    return rig.state.stations[i < 0 ? 0 : i];
  }
  void ExpectNear(const Station& s, double north, double east, std::int32_t units = 2) {
    EXPECT_LE(std::abs(s.latitude - Y(north)), units) << LatitudeFromY(s.latitude);
    EXPECT_LE(std::abs(s.longitude - X(east)), units) << LongitudeFromX(s.longitude);
  }

  fakes::ReceptionRig rig;
  LineOutcome outcome;
};

// 1. Compressed positions in "!", "=", "/", "@", objects and items.
TEST_F(StandardForms, CompressedPositionInEveryReport) {
  struct Case {
    const char* line;
    const char* station;
  };
  const Case cases[] = {
      {"N1A>APRS:!/5L!!<*e7>{?!", "N1A"},
      {"N1B>APRS:=/5L!!<*e7>{?!Hello", "N1B"},
      {"N1C>APRS:/092345z/5L!!<*e7>{?!", "N1C"},
      {"N1D>APRS:@092345z/5L!!<*e7>{?!", "N1D"},
      {"N1E>APRS:;LEADER   *092345z/5L!!<*e7>{?!", "LEADER"},
      {"N1F>APRS:)AID #2!/5L!!<*e7>{?!", "AID #2"},
  };
  for (const Case& c : cases) {
    Heard(c.line);
    ASSERT_TRUE(Exists(c.station)) << c.line;
    const Station& s = At(c.station);
    ExpectNear(s, 49.5, -72.75);
    EXPECT_EQ(s.symbolTable, '/') << c.line;
    EXPECT_EQ(s.symbolCode, '>') << c.line;
  }
  EXPECT_EQ(At("N1B").speed, 0);  // range, no motion: "=" stops the station
}

TEST_F(StandardForms, CompressedCourseSpeedAltitudeAndOverlay) {
  Heard("N2A>APRS:=/5L!!<*e7>7@ moving");
  EXPECT_EQ(At("N2A").course, 88);
  EXPECT_EQ(At("N2A").speed, 9);
  EXPECT_EQ(outcome.report.comment.view(), "moving");

  Heard("N2B>APRS:!/5L!!<*e7>S]2");
  EXPECT_EQ(At("N2B").altitude, 10004);

  Heard("N2C>APRS:!c5L!!<*e7#   ");
  EXPECT_EQ(At("N2C").symbolTable, '2');
  EXPECT_EQ(At("N2C").symbolCode, '#');
}

TEST_F(StandardForms, ProgramShortCompressedFormStillReads) {
  // Seven characters after "!/" are not the thirteen of the standard form.
  Heard("N3A>APRS:!/abcdefg");
  const Station& s = At("N3A");
  EXPECT_NE(s.latitude, 0);
  EXPECT_EQ(s.symbolCode, 'g');
}

// 2. Mic-E in full.
TEST_F(StandardForms, MicEAmbiguityAndAltitude) {
  // "S32ULL": 33 25.__ N, the two "L" blank the hundredths (ambiguity 2)
  // and, as digits would, leave the longitude east; "\"4T}" is 61 m.
  Heard("N4A>S32ULL:`d+Dr0I>/\"4T}Hello");
  const Station& s = At("N4A");
  EXPECT_EQ(s.latitude, YFromDms(33, 25, 0, 0, 'N'));
  EXPECT_EQ(s.longitude, XFromDms(72, 15, 0, 0, 'E'));
  EXPECT_EQ(s.ambiguity, 2);
  EXPECT_EQ(s.altitude, 200);  // 61 m in whole feet
  EXPECT_EQ(s.speed, 62);
  EXPECT_EQ(s.course, 45);
  EXPECT_EQ(s.micEStatus, 3);
}

TEST_F(StandardForms, MicETypeByteAltitudeAndDeviceSuffix) {
  // ">" says the radio takes messages; the status is the text after the
  // altitude, without the "=" device suffix.
  Heard("N4D>S32U6T:`d+Dr0I>/>\"4T}Net 146.52=");
  EXPECT_EQ(At("N4D").statusText.view(), ">Net 146.52");
  EXPECT_EQ(At("N4D").altitude, 200);
  EXPECT_EQ(outcome.report.comment.view(), "Net 146.52");
  // A later ">" is the program's own status form.
  Heard("N4E>S32U6T:`d+Dr0I>/car>home");
  EXPECT_EQ(At("N4E").statusText.view(), ">home");
}

TEST_F(StandardForms, MicECustomMessageBitsReadAsDigits) {
  // "ECAR2Z": "E", "C", "A" are the custom digits 4, 2, 0; "Z" a blank.
  Heard("N4B>ECAR2Z:`bI>lHM[/>");
  const Station& s = At("N4B");
  EXPECT_LE(std::abs(LatitudeFromY(s.latitude) - 42.0333), 0.01);
  EXPECT_EQ(s.ambiguity, 1);
  // All three bits set: custom message 0, not "Off duty".
  EXPECT_EQ(s.micEStatus, 0);
  EXPECT_NE(s.positionText.view().find("/Mic-E/C0/Custom-0>"), std::string_view::npos) << s.positionText.view();
}

TEST_F(StandardForms, MicEProgramTelemetryStays) {
  Heard("N4C>S32U6T:`d+Dr0I>/`1234");
  const auto channels = ReadMicEChannels(At("N4C").buffers.telemetry, 0);
  EXPECT_EQ(channels[0], 0x12);
  EXPECT_EQ(channels[2], 0x34);
}

// 3. Items become stations as objects do; 4. nine-character names.
TEST_F(StandardForms, ItemsAndObjectNames) {
  Heard("N5A>APRS:)AID #2!4903.50N/07201.75WA");
  ASSERT_TRUE(Exists("AID #2"));
  Station& item = At("AID #2");
  EXPECT_EQ(item.latitude, kTextY);
  EXPECT_EQ(item.longitude, kTextX);
  EXPECT_EQ(item.badgeCode, badge::kObject);
  EXPECT_EQ(outcome.report.objectName.view(), "AID #2");

  Heard("N5A>APRS:)AID #2_4913.50N/07201.75WA");  // killed: state only, no move
  EXPECT_EQ(At("AID #2").objectState, '_');
  EXPECT_EQ(At("AID #2").latitude, kTextY);

  Heard("N5B>APRS:;CARS FD  *100254z3829.49N/12002.12W;Field Day");
  EXPECT_TRUE(Exists("CARS FD"));
  Heard("N5B>APRS:;438.975- *111111z5357.33N/01148.61Er");
  EXPECT_TRUE(Exists("438.975-"));
  EXPECT_EQ(outcome.report.objectName.view(), "438.975-");
}

// 5. Positionless weather.
TEST_F(StandardForms, PositionlessWeather) {
  Heard("N6A>APRS:_10090556c220s004g005t077r000p000P000h50b09900wRSW");
  const Station& s = At("N6A");
  EXPECT_EQ(s.windDirection, 220);
  EXPECT_EQ(s.windSpeed, 4);
  EXPECT_EQ(s.windGust, 5);
  EXPECT_EQ(s.temperature, 77);
  EXPECT_EQ(s.humidity, 50);
  EXPECT_EQ(s.pressure, 9900);
  EXPECT_EQ(s.latitude, 0);
  EXPECT_EQ(outcome.kind, ReportKind::Weather);
  // The program's locator after "_" still reads.
  Heard("N6B>APRS:_EM29]");
  EXPECT_NE(At("N6B").latitude, 0);
}

TEST_F(StandardForms, CompressedWeatherCarriesItsWindInCs) {
  // A weather symbol's "cs" is wind direction and speed: "7" = 88 degrees,
  // "@" = 9 knots; the comment holds the other values.
  Heard("N6C>APRS:@092345z/5L!!<*e7_7@ g012t077r000p000P000h50b09900");
  const Station& s = At("N6C");
  EXPECT_EQ(s.windDirection, 88);
  EXPECT_EQ(s.windSpeed, 9);
  EXPECT_EQ(s.windGust, 12);
  EXPECT_EQ(s.temperature, 77);
  ExpectNear(s, 49.5, -72.75);
  EXPECT_EQ(s.speed, 0);  // the wind is not the station's motion
}

TEST_F(StandardForms, PositionlessWeatherToAnyDestination) {
  Heard("N6D>N6D:_10090556c180s010g015t060");
  EXPECT_EQ(At("N6D").windDirection, 180);
  EXPECT_EQ(At("N6D").windSpeed, 10);
  EXPECT_EQ(At("N6D").temperature, 60);
}

// 6. "=" and "!" keep a course/speed extension.
TEST_F(StandardForms, MessagingPositionKeepsItsMotion) {
  Heard("N7A>APRS:=4903.50N/07201.75W>088/036");
  EXPECT_EQ(At("N7A").course, 88);
  EXPECT_EQ(At("N7A").speed, 36);
  Heard("N7A>APRS:=4903.50N/07201.75W>Parked");
  EXPECT_EQ(At("N7A").speed, 0);  // no extension: "=" still stops it
  Heard("N7B>APRS:!4903.50N/07201.75W>123/045");
  EXPECT_EQ(At("N7B").course, 123);
  EXPECT_EQ(At("N7B").speed, 45);
}

// 7. Latitude ambiguity 4.
TEST_F(StandardForms, AmbiguityFour) {
  Heard("N8A>APRS:!49  .  N/072  .  W-");
  const Station& s = At("N8A");
  EXPECT_EQ(s.latitude, YFromDms(49, 0, 0, 0, 'N'));
  EXPECT_EQ(s.longitude, XFromDms(72, 0, 0, 0, 'W'));
  EXPECT_EQ(s.ambiguity, 4);
  Heard("N8B>APRS:!49 3.50N/07201.75W-");  // a digit after a blank: no position
  EXPECT_EQ(At("N8B").latitude, 0);
}

// 8. Time stamps and the status stamp.
TEST_F(StandardForms, TimeStampsAndStatusStamp) {
  Heard("N9A>APRS:@092345z4903.50N/07201.75W>");
  EXPECT_EQ(outcome.report.minuteOfDay, 23 * 60 + 45);
  EXPECT_EQ(outcome.report.reportType, 'z');
  Heard("N9B>APRS:/092345/4903.50N/07201.75W>");
  EXPECT_EQ(outcome.report.reportType, '/');
  Heard("N9C>APRS:@234517h4903.50N/07201.75W>");
  EXPECT_TRUE(outcome.report.timeFlag);
  EXPECT_EQ(outcome.report.stampTime.second, 17);
  Heard("N9D>APRS:>092345zNet tonight");
  EXPECT_EQ(At("N9D").statusText.view(), ">Net tonight");
  Heard("N9E>APRS:>Net at 092345z");
  EXPECT_EQ(At("N9E").statusText.view(), ">Net at 092345z");
}

// 9. !DAO! and base-91 comment telemetry.
TEST_F(StandardForms, DaoGivesTheExtraDigits) {
  Heard("N10A>APRS:!4903.50N/07201.75W>Hi !W33!");
  const Station& s = At("N10A");
  EXPECT_EQ(s.latitude, kYAtEquator - (49 * 360000 + 3 * 6000 + 3018));
  EXPECT_EQ(s.longitude, kXAtGreenwich - (72 * 360000 + 1 * 6000 + 4518));
  EXPECT_EQ(outcome.report.comment.view(), "Hi ");
  // Base-91: "!wA2!" adds 32/91 and 17/91 of 0.01 minute.
  Heard("N10B>APRS:!4903.50N/07201.75W>!wA2!");
  EXPECT_EQ(At("N10B").latitude, kYAtEquator - (49 * 360000 + 3 * 6000 + 3000 + 21));
  EXPECT_EQ(At("N10B").longitude, kXAtGreenwich - (72 * 360000 + 1 * 6000 + 4500 + 11));
  EXPECT_TRUE(outcome.report.comment.empty());
}

TEST_F(StandardForms, CommentTelemetryIsStoredAndRemoved) {
  Heard("N11A>APRS:!4903.50N/07201.75W>Solar|!\"!#!$|");
  const TelemetryRecord r = ReadTelemetryRecord(At("N11A").buffers.telemetry, kCurrentTelemetrySet + 1);
  EXPECT_EQ(r.sequence, 1);
  EXPECT_EQ(r.analog[0], 2);
  EXPECT_EQ(r.analog[1], 3);
  EXPECT_EQ(outcome.report.comment.view(), "Solar");
}

// 10. "T#" in any width, and "MIC".
TEST_F(StandardForms, TelemetryAnyWidthAndMic) {
  Heard("N12A>APRS:T#1234,1.5,-3.75,40000,,7,10100000");
  const TelemetryRecord r = ReadTelemetryRecord(At("N12A").buffers.telemetry, kCurrentTelemetrySet + (1234 & 255));
  EXPECT_EQ(r.sequence, 1234);
  EXPECT_EQ(r.analog, (std::array<std::int16_t, 5>{1, -3, 32767, 0, 7}));
  EXPECT_EQ(std::string(r.digital.data(), 8), "10100000");

  Heard("N12B>APRS:T#MIC199,000,255,073,123,01101001");
  const auto channels = ReadMicEChannels(At("N12B").buffers.telemetry, 0);
  EXPECT_EQ(channels[0], 199);
  EXPECT_EQ(channels[4], 123);

  // The program's fixed columns still read.
  Heard("N12C>APRS:T#005,199,000,255,073,123,01101001");
  EXPECT_EQ(ReadTelemetryRecord(At("N12C").buffers.telemetry, kCurrentTelemetrySet + 5).analog[0], 199);
}

// 11. Texts are kept as received bytes.
TEST_F(StandardForms, TextsKeepTheirBytes) {
  const std::string latin = "Gr\xfc\xdf" "e \xc3\xa9t\xc3\xa9";
  Heard("N13A>APRS:!4903.50N/07201.75W-" + latin);
  EXPECT_EQ(outcome.report.comment.view(), latin);
  Heard("N13B>APRS:>" + latin);
  EXPECT_EQ(At("N13B").statusText.view(), ">" + latin);
}

TEST_F(StandardForms, CompressedWhoseBlankCsWasCutOnIntake) {
  // "cs" and the type byte were three spaces, removed with the line's
  // trailing blanks: the ten bytes that are left still read.
  Heard("N15A>APRS:!/5L!!<*e7>   ");
  ExpectNear(At("N15A"), 49.5, -72.75);
  EXPECT_EQ(At("N15A").symbolCode, '>');
}

// Every form keeps the hundredths of a minute it was sent with (60 units
// each) and a !DAO! digit on top (6 units for 0.001 minute): 4903.51N is
// 0.01 minute north of 4903.50N, never the same whole second.
TEST_F(StandardForms, PositionsKeepThePrecisionTheyWereSentWith) {
  struct Case {
    const char* name;
    const char* line;
    const char* station;
    std::int32_t y, x;
  };
  const std::int32_t y51 = YFromMinutes(49, 3, 51, 'N');
  const std::int32_t x77 = XFromMinutes(72, 1, 77, 'W');
  const Case cases[] = {
      {"plain", "P1>APRS:!4903.51N/07201.77W-", "P1", y51, x77},
      {"messaging", "P2>APRS:=4903.51N/07201.77W-", "P2", y51, x77},
      {"time-stamped", "P3>APRS:@092345z4903.51N/07201.77W-", "P3", y51, x77},
      {"object", "P4>APRS:;OBJ4     *092345z4903.51N/07201.77W-", "OBJ4", y51, x77},
      {"item", "P5>APRS:)ITEM5!4903.51N/07201.77W-", "ITEM5", y51, x77},
      {"old-form object", "P6>APRS:OBJ6     *092345z4903.51N/07201.77W-", "OBJ6", y51, x77},
      {"southern and eastern", "P7>APRS:!3351.03S/15112.07E-", "P7", YFromMinutes(33, 51, 3, 'S'),
       XFromMinutes(151, 12, 7, 'E')},
      {"human !DAO!", "P8>APRS:!4903.51N/07201.77W-!W38!", "P8", y51 - 18,
       x77 - 48},
      {"Mic-E", "P9>S32U6T:`d+Dr0I>/", "P9", YFromMinutes(33, 25, 64, 'N'), XFromMinutes(72, 15, 40, 'W')},
      {"Mic-E with !DAO!", "P0>S32U6T:`d+Dr0I>/!W55!", "P0", YFromMinutes(33, 25, 64, 'N') - 30,
       XFromMinutes(72, 15, 40, 'W') - 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Heard(c.line);
    const Station& s = At(c.station);
    EXPECT_EQ(s.latitude, c.y);
    EXPECT_EQ(s.longitude, c.x);
  }
  EXPECT_EQ(YFromMinutes(49, 3, 50, 'N') - y51, 60) << "one hundredth of a minute apart";
}

TEST_F(StandardForms, ObjectNamedAsItsSenderMovesTheSender) {
  Heard("DC4GD>APRS:!4800.00N/00800.00E-");
  Heard("DC4GD>APU25N:;DC4GD    *171810z4803.21N/00832.06E-");
  const Station& s = At("DC4GD");
  EXPECT_EQ(s.latitude, YFromMinutes(48, 3, 21, 'N'));
  EXPECT_NE(s.badgeCode, badge::kObject);
  EXPECT_EQ(s.objectState, 0);
  EXPECT_EQ(outcome.report.objectName.view(), "DC4GD");
  // Anyone else naming that station is still refused by the guard.
  Heard("N1XX>APRS:;DC4GD    *171810z4903.21N/00832.06E-");
  EXPECT_EQ(At("DC4GD").latitude, YFromMinutes(48, 3, 21, 'N'));
}

TEST_F(StandardForms, TodaysDestinationsAndPaths) {
  // Any destination carries APRS today; a starred one is a broken path.
  Heard("N16A>RELAY:=4903.50N/07201.75W-");
  EXPECT_EQ(At("N16A").latitude, kTextY);
  Heard("N16B>TCPIP*,qAS,X:!4903.50N/07201.75W-");
  EXPECT_EQ(At("N16B").latitude, 0);
  Heard("N16C>XYZ:Hello !4903.50N/07201.75W-");  // free text stays undecoded there
  EXPECT_EQ(At("N16C").latitude, 0);
  // An APRS-IS path longer than ten address fields.
  Heard("N16D>APRS,TCPIP*,qAI,A,B,C,D,E,F,G,H,I:!4903.50N/07201.75W-");
  EXPECT_EQ(At("N16D").latitude, kTextY);
}

TEST_F(StandardForms, ImpossiblePositionsPlaceNothing) {
  Heard("N17A>APRS:!5638.42N/01294.19E-");  // 94 minutes
  EXPECT_EQ(At("N17A").latitude, 0);
  Heard("N17B>APRS:!9138.42N/01254.19E-");  // beyond the pole
  EXPECT_EQ(At("N17B").latitude, 0);
  // Mic-E whose symbol table byte is none ("]"), or whose minutes byte is
  // below its range: no position, the Mic-E status still read.
  Heard("N17C>S32U6T:`d+Dr0I>]");
  EXPECT_EQ(At("N17C").latitude, 0);
  EXPECT_EQ(At("N17C").micEStatus, 3);
  Heard("N17D>S32U6T:`d$Dr0I>/");
  EXPECT_EQ(At("N17D").latitude, 0);
  // Found by fuzzing: the program's short compressed form with bytes below
  // the base-91 digits (or cut short) lay beyond 180 degrees or a pole.
  Heard("N17E>APRS:!/3");
  EXPECT_EQ(At("N17E").longitude, 0);
  Heard("N17F>APRS:!/\x01\x01\x01\x01\x01\x01g");
  EXPECT_EQ(At("N17F").latitude, 0);
  // Found by fuzzing: hundredths of a minute past the pole or 180 degrees.
  Heard("N17G>APRS:!9000.92N/00558.20E#");
  EXPECT_EQ(At("N17G").latitude, 0);
  Heard("N17H>APRS:!4903.50N/18000.01W-");
  EXPECT_EQ(At("N17H").longitude, 0);
  Heard("N17I>APRS:!9000.00S/18000.00E-");  // the pole itself is a place
  EXPECT_EQ(At("N17I").latitude, kYMax);
  EXPECT_EQ(At("N17I").longitude, kXMax);
}

// Lines that fit no form place nothing.
TEST_F(StandardForms, BrokenFormsPlaceNothing) {
  const char* lines[] = {
      "N14A>APRS:=/5L!!<*e7",            // compressed, cut short
      "N14B>APRS:=/5L!!<*e\x80>{?!",     // a byte above "{"
      "N14C>APRS:)AB!4903.50N/07201.75WA",  // item name too short
      "N14E>APRS:;SHORT",
      "N14F>APRS:_1009",
  };
  for (const char* line : lines) Heard(line);
  EXPECT_EQ(At("N14A").latitude, 0);
  EXPECT_EQ(At("N14B").latitude, 0);
  EXPECT_FALSE(Exists("AB"));
  EXPECT_EQ(At("N14E").latitude, 0);
  EXPECT_EQ(At("N14F").latitude, 0);
}

}  // namespace
}  // namespace korvane
