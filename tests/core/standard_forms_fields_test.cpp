// Hand-made vectors for the readers of today's standard forms: compressed
// positions, !DAO!, base-91 comment telemetry, "T#" in any width, the Mic-E
// destination table and comment, and the small report fields.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/comment_telemetry.hpp"
#include "core/compressed_position.hpp"
#include "core/coordinates.hpp"
#include "core/dao.hpp"
#include "core/mic_e_standard.hpp"
#include "core/report_fields.hpp"

namespace korvane {
namespace {

// Internal units of a latitude/longitude in degrees (north/east positive).
std::int32_t Y(double north) { return static_cast<std::int32_t>(kYAtEquator - north * kUnitsPerDegree); }
std::int32_t X(double east) { return static_cast<std::int32_t>(kXAtGreenwich + east * kUnitsPerDegree); }

// ---------------------------------------------------------------------------
// Compressed positions.

struct CompressedCase {
  const char* name;
  std::string text;
  double north, east;
  char table, code;
  CompressedExtra extra;
  int course, speed, range, altitude;
};

class CompressedVectors : public ::testing::TestWithParam<CompressedCase> {};

TEST_P(CompressedVectors, ReadsEveryField) {
  const CompressedCase& c = GetParam();
  const auto p = ReadCompressedPosition(c.text, 0);
  ASSERT_TRUE(p.has_value());
  EXPECT_LE(std::abs(p->y - Y(c.north)), 2) << p->y;
  EXPECT_LE(std::abs(p->x - X(c.east)), 2) << p->x;
  EXPECT_EQ(p->symbolTable, c.table);
  EXPECT_EQ(p->symbolCode, c.code);
  EXPECT_EQ(p->extra, c.extra);
  EXPECT_EQ(p->course, c.course);
  EXPECT_EQ(p->speed, c.speed);
  EXPECT_EQ(p->rangeMiles, c.range);
  EXPECT_EQ(p->altitudeFeet, c.altitude);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CompressedVectors,
    ::testing::Values(
        // The protocol's own example: 49 30 N 72 45 W, radio range 20 miles.
        CompressedCase{"ProtocolRange", "/5L!!<*e7>{?!", 49.5, -72.75, '/', '>', CompressedExtra::Range, 0, 0, 20, 0},
        // Course 88 ("7" = 22 x 4), speed 1.08^31 - 1 = 9.9 -> 9 knots.
        CompressedCase{"CourseSpeed", "/5L!!<*e7>7@ ", 49.5, -72.75, '/', '>', CompressedExtra::CourseSpeed, 88, 9,
                       0, 0},
        // "!" as c is course 0 given: stored as 360, north.
        CompressedCase{"CourseNorth", "/5L!!<*e7>!! ", 49.5, -72.75, '/', '>', CompressedExtra::CourseSpeed, 360, 0,
                       0, 0},
        // Type byte "2" (0x32 - 33 = 17: GGA source) -> altitude 1.002^(34*91+31).
        CompressedCase{"GgaAltitude", "/5L!!<*e7>C 2", 49.5, -72.75, '/', '>', CompressedExtra::None, 0, 0, 0, 0},
        CompressedCase{"GgaAltitudeValue", "/5L!!<*e7>S]2", 49.5, -72.75, '/', '>', CompressedExtra::Altitude, 0, 0,
                       0, 10004},
        // No cs: a space as c.
        CompressedCase{"NoExtra", "\\5L!!<*e7#   ", 49.5, -72.75, '\\', '#', CompressedExtra::None, 0, 0, 0, 0},
        // Overlay "a".."j" is the digit "0".."9".
        CompressedCase{"OverlayDigit", "c5L!!<*e7#   ", 49.5, -72.75, '2', '#', CompressedExtra::None, 0, 0, 0, 0},
        // South and east: "{{{{" is the far corner, 90 - 91^4/380926 ... .
        CompressedCase{"SouthEast", "/!!!!!!!!-   ", 90.0, -180.0, '/', '-', CompressedExtra::None, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompressedFit, RejectsWhatIsNotTheForm) {
  struct Bad {
    const char* why;
    std::string text;
  };
  const Bad bad[] = {
      {"short", "/5L!!<*e7>{?"},
      {"bad table", "#5L!!<*e7>{?!"},
      {"overlay beyond j", "k5L!!<*e7>{?!"},
      {"latitude byte above {", "/5L!|<*e7>{?!"},
      {"longitude byte below !", "/5L!!<*e >{?!"},
      {"control byte as symbol", "/5L!!<*e7\x01{?!"},
      {"byte 0x80 in cs", "/5L!!<*e7>\x80?!"},
      // The program's seven-character form after "!/" is no 13-byte form.
      {"text position", "4903.50N/0720"},
  };
  for (const Bad& b : bad) EXPECT_FALSE(FitsCompressedPosition(b.text, 0)) << b.why;
  EXPECT_TRUE(FitsCompressedPosition("xx/5L!!<*e7>{?!", 2));
  EXPECT_FALSE(FitsCompressedPosition("xx/5L!!<*e7>{?!", 3));
  EXPECT_FALSE(FitsCompressedPosition("", 5));
}

// ---------------------------------------------------------------------------
// !DAO!

TEST(DaoVectors, HumanReadableAndBase91) {
  const auto w = FindDao("comment !W33! more");
  ASSERT_TRUE(w.has_value());
  EXPECT_EQ(w->datum, 'W');
  EXPECT_EQ(w->latitudeExtra, 300);
  EXPECT_EQ(w->longitudeExtra, 300);
  EXPECT_EQ(w->at, 8u);
  EXPECT_EQ(CommentWithoutDao("comment !W33! more", *w), "comment  more");

  // Base-91: "!" is 0, "{" is 90/91 of 0.01 minute.
  const auto b = FindDao("!w!{!");
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->latitudeExtra, 0);
  EXPECT_EQ(b->longitudeExtra, 989);  // 90 x 1000 / 91, rounded
  EXPECT_EQ(CommentWithoutDao("!w!{!", *b), "");

  // A space in the human-readable form counts 0.
  EXPECT_EQ(FindDao("!W 5!")->longitudeExtra, 500);
  // The last one that fits wins; bytes that do not fit are no DAO.
  EXPECT_EQ(FindDao("!W11! and !W22!")->latitudeExtra, 200);
  EXPECT_FALSE(FindDao("!WA3!").has_value());
  EXPECT_FALSE(FindDao("!w \x7f!").has_value());
  EXPECT_FALSE(FindDao("!3W3!").has_value());
  EXPECT_FALSE(FindDao("!W3!").has_value());
}

// A "!" inside base-91 comment telemetry is a telemetry value, never the
// start of a !DAO!; a real !DAO! before or after the telemetry still is one.
TEST(DaoVectors, NeverInsideCommentTelemetry) {
  struct Case {
    const char* name;
    const char* comment;
    std::optional<std::size_t> daoAt;
  };
  const Case cases[] = {
      {"base-91 DAO look-alike inside telemetry", "|!wEU!![S|", std::nullopt},
      {"human DAO look-alike inside telemetry", "|!W11!!!!|", std::nullopt},
      {"look-alike at the telemetry's end", "x|!!!!!w!!|", std::nullopt},
      {"DAO before the telemetry", "!W33! |!wEU!![S|", 0},
      {"DAO after the telemetry", "|!wEU!![S|!w\"#!", 10},
      {"no telemetry: the DAO as before", "Hello !wEU! there", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dao = FindDao(c.comment);
    EXPECT_EQ(dao.has_value(), c.daoAt.has_value());
    if (dao && c.daoAt) {
      EXPECT_EQ(dao->at, *c.daoAt);
    }
  }
}

TEST(DaoVectors, ExactUnitsKeepTheExtraDigits) {
  // 49 03.503 minutes: 49 x 360000 + 3 x 6000 + 0.503 x 6000 = 17 661 018.
  EXPECT_EQ(ExactUnits(49, 3, 50, 300), 49 * 360000 + 3 * 6000 + 3018);
  EXPECT_EQ(ExactUnits(0, 0, 99, 989), 5999);
}

// ---------------------------------------------------------------------------
// Base-91 comment telemetry and "T#".

TEST(CommentTelemetryVectors, SequenceValuesAndBits) {
  // «|ss11|»: the shortest form, one value.
  const auto one = FindCommentTelemetry("abc|!\"!#|def");
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->sequence, 1);
  EXPECT_EQ(one->analogCount, 1u);
  EXPECT_EQ(one->analog[0], 2);
  EXPECT_FALSE(one->hasBits);
  EXPECT_EQ(CommentWithoutTelemetry("abc|!\"!#|def", *one), "abcdef");

  // «|ss1122334455!"|»: five values and the bits pair "!\"" = 1.
  const auto full = FindCommentTelemetry("|{{{{!!!\"!#!$!\"|");
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->sequence, 8280);
  EXPECT_EQ(full->analogCount, 5u);
  EXPECT_EQ(full->analog[0], 8280);
  EXPECT_EQ(full->analog[4], 3);
  EXPECT_TRUE(full->hasBits);
  EXPECT_EQ(full->bits, 1);
  const TelemetryText t = TelemetryTextFrom(*full);
  EXPECT_EQ(std::string(t.digital.data(), 8), "00000001");

  EXPECT_FALSE(FindCommentTelemetry("|!!|").has_value());       // no value
  EXPECT_FALSE(FindCommentTelemetry("|!!!|").has_value());      // odd length
  EXPECT_FALSE(FindCommentTelemetry("| !!!|").has_value());     // space
  EXPECT_FALSE(FindCommentTelemetry("|!!!!").has_value());      // unclosed
  EXPECT_TRUE(FindCommentTelemetry("a|b |!!!!|").has_value());  // the second bar pair
}

TEST(TelemetryReportVectors, AnyWidthDecimalsMinusAndMic) {
  const auto classic = ReadTelemetryReport("T#005,199,000,255,073,123,01101001");
  ASSERT_TRUE(classic.has_value());
  EXPECT_EQ(classic->text.sequence, 5);
  EXPECT_EQ(classic->text.analog, (std::array<std::int16_t, 5>{199, 0, 255, 73, 123}));
  EXPECT_EQ(std::string(classic->text.digital.data(), 8), "01101001");

  const auto wide = ReadTelemetryReport("T#1234,1.5,-3.75,40000,,7,1");
  ASSERT_TRUE(wide.has_value());
  EXPECT_EQ(wide->text.sequence, 1234);
  EXPECT_EQ(wide->text.analog, (std::array<std::int16_t, 5>{1, -3, 32767, 0, 7}));
  EXPECT_EQ(wide->text.digital[0], '1');
  EXPECT_EQ(wide->text.digital[1], 0);
  EXPECT_EQ(wide->analogCount, 5u);

  const auto mic = ReadTelemetryReport("T#MIC199,000,255,073,123,01101001");
  ASSERT_TRUE(mic.has_value());
  EXPECT_TRUE(mic->micSequence);
  EXPECT_EQ(mic->text.analog[0], 199);
  EXPECT_EQ(mic->text.analog[4], 123);
  EXPECT_EQ(ReadTelemetryReport("T#MIC,1,2,3,4,5,00000000")->text.analog[0], 1);

  const auto shortOne = ReadTelemetryReport("T#7,.5");
  ASSERT_TRUE(shortOne.has_value());
  EXPECT_EQ(shortOne->text.sequence, 7);
  EXPECT_EQ(shortOne->analogCount, 1u);

  EXPECT_FALSE(ReadTelemetryReport("T#abc,1").has_value());
  EXPECT_FALSE(ReadTelemetryReport("T#-5,1").has_value());
  EXPECT_FALSE(ReadTelemetryReport("T5,1").has_value());
}

// ---------------------------------------------------------------------------
// Mic-E destination and comment.

TEST(MicEDestinationVectors, StandardTable) {
  const auto d = ReadMicEDestination("S32U6T");
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->latitudeDegrees(), 33);
  EXPECT_EQ(d->latitudeMinutes(), 25);
  EXPECT_EQ(d->latitudeHundredths(), 64);
  EXPECT_TRUE(d->north);
  EXPECT_FALSE(d->longitudeOffset);
  EXPECT_TRUE(d->west);
  EXPECT_EQ(d->messageCode(), 3);
  EXPECT_EQ(d->messageKind, MicEMessageKind::Standard);
  EXPECT_EQ(d->ambiguity, 0);

  // Custom bits "A".."J" read as the digits 0..9.
  const auto custom = ReadMicEDestination("ECAR2Z");
  ASSERT_TRUE(custom.has_value());
  EXPECT_EQ(custom->latitudeDegrees(), 42);
  EXPECT_EQ(custom->latitudeMinutes(), 2);
  EXPECT_EQ(custom->ambiguity, 1);
  EXPECT_EQ(custom->messageKind, MicEMessageKind::Custom);
  EXPECT_TRUE(custom->west);
  EXPECT_TRUE(custom->north);

  // "L" is a blank with the flags of a digit: south, no offset, east.
  const auto l = ReadMicEDestination("UPPQ2L");
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(l->ambiguity, 1);
  EXPECT_FALSE(l->west);
  EXPECT_TRUE(l->north);

  // Ambiguity 4 blanks all four digits of the minutes.
  const auto four = ReadMicEDestination("T7ZZZZ");
  ASSERT_TRUE(four.has_value());
  EXPECT_EQ(four->ambiguity, 4);
  EXPECT_EQ(four->latitudeDegrees(), 47);
  EXPECT_EQ(four->latitudeMinutes(), 0);

  EXPECT_FALSE(ReadMicEDestination("S32U6").has_value());   // short
  EXPECT_FALSE(ReadMicEDestination("S32U6M").has_value());  // "M" is no table character
  EXPECT_FALSE(ReadMicEDestination("S32A6T").has_value());  // custom in place 4
  EXPECT_FALSE(ReadMicEDestination("S3ZU6T").has_value());  // a digit after a blank
  EXPECT_FALSE(ReadMicEDestination("s32u6t").has_value());  // lower case
}

TEST(MicECommentVectors, TypeAltitudeTextSuffix) {
  const MicEComment kenwood = ReadMicEComment(">\"41}146.535 simplex=");
  EXPECT_EQ(kenwood.typeByte, '>');
  ASSERT_TRUE(kenwood.altitudeMetres.has_value());
  EXPECT_EQ(*kenwood.altitudeMetres, (1 * 91 + 19) * 91 + 16 - 10000);
  EXPECT_EQ(kenwood.text, "146.535 simplex");
  EXPECT_EQ(kenwood.suffix, "=");

  const MicEComment yaesu = ReadMicEComment("`\"6*}145.650MHz Toff_\"");
  EXPECT_EQ(yaesu.typeByte, '`');
  EXPECT_TRUE(yaesu.altitudeMetres.has_value());
  EXPECT_EQ(yaesu.text, "145.650MHz Toff");
  EXPECT_EQ(yaesu.suffix, "_\"");

  const MicEComment plain = ReadMicEComment("hello there");
  EXPECT_EQ(plain.typeByte, 0);
  EXPECT_FALSE(plain.altitudeMetres.has_value());
  EXPECT_EQ(plain.text, "hello there");

  // An altitude later in the text is not the Mic-E altitude.
  EXPECT_FALSE(ReadMicEComment(" note abc}").altitudeMetres.has_value());
  EXPECT_EQ(ReadMicEComment("").text, "");
}

// ---------------------------------------------------------------------------
// Report fields.

TEST(ReportFieldVectors, StatusStampWeatherNamesAndCourse) {
  EXPECT_TRUE(HasStatusStamp(">092345zNet tonight"));
  EXPECT_FALSE(HasStatusStamp(">092345/Net tonight"));
  EXPECT_FALSE(HasStatusStamp(">322345zNet"));
  EXPECT_FALSE(HasStatusStamp(">0923z"));

  EXPECT_TRUE(IsPositionlessWeather("_10090556c220s004g005t077r000p000P000h50b09900wRSW"));
  EXPECT_EQ(PositionlessWeatherMinute("_10090556c220s004g005t077"), 5 * 60 + 56);
  EXPECT_FALSE(IsPositionlessWeather("_EM29]"));
  EXPECT_FALSE(IsPositionlessWeather("_1009055c220s004"));

  EXPECT_EQ(ObjectNameOfField("CARS FD  "), "CARS FD");
  EXPECT_EQ(ObjectNameOfField("438.975- "), "438.975-");
  EXPECT_EQ(ObjectNameOfField("LEADER   "), "LEADER");

  const auto item = ReadItemHead(")AID #2!4903.50N/07201.75WA");
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->name, "AID #2");
  EXPECT_EQ(item->state, '!');
  EXPECT_EQ(item->stateAt, 7u);
  EXPECT_EQ(ReadItemHead(")MOBIL_4903.50N/07201.75WA")->state, '_');
  EXPECT_FALSE(ReadItemHead(")AB!4903.50N/07201.75WA").has_value());  // two bytes
  EXPECT_FALSE(ReadItemHead(")ABCDEFGHIJ!4903.50N").has_value());     // ten bytes

  EXPECT_EQ(ReadCourseSpeedExtension("088/036/A=001234")->course, 88);
  EXPECT_EQ(ReadCourseSpeedExtension("088/036")->speed, 36);
  EXPECT_EQ(ReadCourseSpeedExtension(".../...")->course, 0);
  EXPECT_FALSE(ReadCourseSpeedExtension("PHG5360").has_value());
  EXPECT_FALSE(ReadCourseSpeedExtension("400/010").has_value());
  EXPECT_FALSE(ReadCourseSpeedExtension("08/0361").has_value());
}

TEST(ReportFieldVectors, TimeStampsAndDataTypes) {
  EXPECT_TRUE(IsTimeStampAt("@092345z4903", 1));
  EXPECT_TRUE(IsTimeStampAt("@234517h", 1));
  EXPECT_TRUE(IsTimeStampAt("/092345/", 1));
  EXPECT_FALSE(IsTimeStampAt("@030545=4948", 1));  // no stamp letter
  EXPECT_FALSE(IsTimeStampAt("*4403.76N/", 1));     // an object without its stamp
  EXPECT_FALSE(IsTimeStampAt("@0923", 1));
  EXPECT_TRUE(IsStandardDataType("!4903.50N/07201.75W-"));
  EXPECT_TRUE(IsStandardDataType("T#005,1"));
  EXPECT_FALSE(IsStandardDataType("T5"));
  EXPECT_FALSE(IsStandardDataType("Hello"));
  EXPECT_FALSE(IsStandardDataType(""));
}

}  // namespace
}  // namespace korvane
