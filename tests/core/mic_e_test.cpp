#include "core/mic_e.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/coordinates.hpp"
#include "core/line_intake.hpp"
#include "core/telemetry.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

// Builds a current-form field from the decoded values it should carry.
std::string Field(char type, int lonDegreesByte, int minutes, int hundredths, int sp, int dc, int se,
                  char code, char table, std::string_view rest = {}) {
  std::string f;
  f += type;
  f += static_cast<char>(lonDegreesByte + 28);
  f += static_cast<char>(minutes + 28);
  f += static_cast<char>(hundredths + 28);
  f += static_cast<char>(sp + 28);
  f += static_cast<char>(dc + 28);
  f += static_cast<char>(se + 28);
  f += code;
  f += table;
  f += rest;
  return f;
}

TEST(MicEDecode, DestinationS32U6T) {
  const auto p = DecodeMicEFields("S32U6T", "`d+Dr0I>/car>home");
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->form, MicEForm::Current);
  EXPECT_EQ(p->latitudeDegrees, 33);
  EXPECT_EQ(p->latitudeMinutes, 25);
  EXPECT_EQ(p->latitudeHundredths, 64);
  EXPECT_EQ(p->latitudeHemisphere, 'N');
  EXPECT_EQ(p->longitudeHemisphere, 'W');
  EXPECT_EQ(p->status, 3);
  EXPECT_EQ(MicEStatusName(p->status), "Returning");
  EXPECT_EQ(p->longitudeDegrees, 72);
  EXPECT_EQ(p->longitudeMinutes, 15);
  EXPECT_EQ(p->longitudeHundredths, 40);
  // Seconds are hundredths x 60 / 100 in whole numbers: 64 -> 38, 40 -> 24.
  EXPECT_EQ(p->y, kYAtEquator - (33 * 360000 + 25 * 6000 + 64 * 60));
  EXPECT_EQ(p->x, kXAtGreenwich - (72 * 360000 + 15 * 6000 + 40 * 60));
  EXPECT_EQ(p->speed, 62);
  EXPECT_EQ(p->course, 45);
  EXPECT_EQ(p->symbolCode, '>');
  EXPECT_EQ(p->symbolTable, '/');
  EXPECT_FALSE(p->telemetry.has_value());
  ASSERT_TRUE(p->statusText.has_value());
  EXPECT_EQ(*p->statusText, ">home");
}

TEST(MicEDecode, LongitudeSpeedAndCourseCorrections) {
  struct Case {
    const char* name;
    const char* destination;
    std::string field;
    int degrees, minutes, speed, course;
  };
  const Case cases[] = {
      {"88 with the offset flag: 188 -> 108", "S32UVT", Field('`', 88, 10, 0, 1, 0, 0, '>', '/'),
       108, 10, 10, 0},
      {"92 with the offset flag: 192 -> 2", "S32UVT", Field('`', 92, 10, 0, 1, 0, 0, '>', '/'), 2,
       10, 10, 0},
      {"10 without the flag stays 10", "S32U6T", Field('`', 10, 10, 0, 1, 0, 0, '>', '/'), 10, 10,
       10, 0},
      {"minutes 65 become 5", "S32U6T", Field('\'', 10, 65, 0, 1, 0, 0, '>', '/'), 10, 5, 10, 0},
      {"speed 862 -> 62, course 45", "S32U6T", Field('`', 10, 0, 0, 86, 20, 45, '>', '/'), 10, 0,
       62, 45},
      {"course 105 from DC 41, SE 5", "S32U6T", Field('`', 10, 0, 0, 0, 41, 5, '>', '/'), 10, 0, 4,
       105},
      {"course 445 -> 45", "S32U6T", Field('`', 10, 0, 0, 0, 4, 45, '>', '/'), 10, 0, 0, 445 - 400},
      {"older form keeps 188 and minutes 65", "S32UVT",
       Field('\x1c', 88, 65, 0, 86, 24, 45, '>', '/'), 188, 65, 862, 445},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto p = DecodeMicEFields(c.destination, c.field);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->longitudeDegrees, c.degrees);
    EXPECT_EQ(p->longitudeMinutes, c.minutes);
    EXPECT_EQ(p->speed, c.speed);
    EXPECT_EQ(p->course, c.course);
  }
}

TEST(MicEDecode, StatusCodesFromTheMessageBits) {
  struct Case {
    const char* destination;
    int status;
    const char* name;
  };
  const Case cases[] = {
      {"PPPU6T", 0, "Off duty"},  {"PP2U6T", 1, "Enroute"},   {"P22U6T", 3, "Returning"},
      {"2PPU6T", 4, "Committed"}, {"2P2U6T", 5, "Special"},   {"22PU6T", 6, "PRIORITY"},
      {"123U6T", 7, "EMERGENCY!"}, {"P2PU6T", 2, "In Service"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.destination);
    const auto p = DecodeMicEFields(c.destination, Field('`', 10, 0, 0, 0, 0, 0, '>', '/'));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->status, c.status);
    EXPECT_EQ(MicEStatusName(p->status), c.name);
  }
  EXPECT_EQ(MicEStatusName(15), "EMERGENCY!");
}

TEST(MicEDecode, RejectsWhatIsNotReadable) {
  const std::string good = Field('`', 10, 0, 0, 0, 0, 0, '>', '/');
  struct Case {
    const char* name;
    std::string destination;
    std::string field;
  };
  const Case cases[] = {
      {"eight-byte field", "S32U6T", good.substr(0, 8)},
      {"empty field", "S32U6T", ""},
      {"five-character destination", "S32U6", good},
      {"seven-character destination", "S32U6TX", good},
      {"not a Mic-E data type", "S32U6T", "!" + good.substr(1)},
      // Each destination character from the table of its place.
      {"'M' is in no place", "SX1MS6", good},
      {"'N' is in no place", "N32U6T", good},
      {"'O' is in no place", "S32O6T", good},
      {"lower case", "s32u6t", good},
      {"punctuation", "S32U6.", good},
      {"'A'..'K' only in the first three: fourth", "S32A6T", good},
      {"'A'..'K' only in the first three: fifth", "S32UK T", good},
      {"'A'..'K' only in the first three: sixth", "S32U6J", good},
      {"a space", "S3 U6T", good},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DecodeMicEFields(c.destination, c.field).has_value());
    EXPECT_EQ(MicEFieldsRefusal(c.destination, c.field) == NotDecodedReason::None, false);
  }
  // Every character of the table, in each of its places.
  for (const char* destination : {"ABCUPT", "DEFLLL", "GHIZZZ", "JKL0PY", "PQRSTU", "VWXYZ9", "0K9LPZ"}) {
    SCOPED_TRACE(destination);
    EXPECT_TRUE(DecodeMicEFields(destination, good).has_value());
  }
  EXPECT_TRUE(DecodeMicEFields("S32U6T-9", good).has_value()) << "an SSID after six characters";
  EXPECT_TRUE(DecodeMicEFields("S32U6T", good).has_value());
}

TEST(MicEDecode, StatusTextIsNeverReadFromTheBinaryBytes) {
  struct Case {
    const char* name;
    std::string field;
    std::optional<std::string> status;
  };
  const Case cases[] = {
      {"'>' only as speed byte and symbol code", Field('`', 10, 0, 0, '>' - 28, 0, 0, '>', '/'),
       std::nullopt},
      {"'>' as the tenth byte", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', ">x"), ">x"},
      {"the last '>' wins", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', " a>b>c"), ">c"},
      {"cut to 127", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', ">" + std::string(200, 'q')),
       ">" + std::string(126, 'q')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto p = DecodeMicEFields("S32U6T", c.field);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->statusText, c.status);
  }
}

TEST(MicEDecode, TelemetryChannels) {
  using Channels = std::array<std::int16_t, 6>;
  struct Case {
    const char* name;
    std::string field;
    std::optional<Channels> channels;
    std::string_view comment;  // what is left of the comment
  };
  const Case cases[] = {
      // The values are hexadecimal pairs: "1a" is 26, "2b" 43, "FF" 255.
      {"two values after a grave", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', "`1a2b"),
       Channels{0x1a, 0, 0x2b, 0, 0, 0}, ""},
      {"upper-case hex", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', "`FF0A"), Channels{255, 0, 10, 0, 0, 0}, ""},
      {"five values after an apostrophe", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', "'0102030405"),
       Channels{1, 2, 3, 4, 5, 0}, ""},
      {"five hex values", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', "'FFfe1aB2c3"),
       Channels{255, 254, 26, 178, 195, 0}, ""},
      {"the telemetry leaves the comment", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', "`1a2bOn the road"),
       Channels{0x1a, 0, 0x2b, 0, 0, 0}, "On the road"},
      {"two values cut short", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', "`1a2"), std::nullopt, "1a2"},
      {"a pair that is not hex is text", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', "`1g2b"), std::nullopt, "1g2b"},
      {"text after an apostrophe", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', "'Hello there"), std::nullopt,
       "Hello there"},
      {"four hex pairs of five are text", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', "'01020304xy"), std::nullopt,
       "01020304xy"},
      {"a grave with a device suffix is a radio's type byte", Field('`', 10, 0, 0, 0, 0, 0, '>', '/', "`On the road_%"),
       std::nullopt, "On the road"},
      {"older form, six values after byte 29",
       Field('\x1c', 10, 0, 0, 0, 0, 0, '>', '\x1d', std::string("\x1d\x1e\x1f !\"", 6)),
       Channels{1, 2, 3, 4, 5, 6}, ""},
      {"older form without the marker", Field('\x1c', 10, 0, 0, 0, 0, 0, '>', 'x', "123456"),
       std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto p = DecodeMicEFields("S32U6T", c.field);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->telemetry, c.channels);
    EXPECT_EQ(p->comment, c.comment);
  }
  const auto older = DecodeMicEFields("S32U6T", Field('\x1c', 10, 0, 0, 0, 0, 0, '>', 'x'));
  ASSERT_TRUE(older.has_value());
  EXPECT_EQ(older->symbolTable, 0) << "the older form carries no symbol table";
}

TEST(MicEPositionText, LayoutAndCut) {
  const auto p = DecodeMicEFields("S32U6T", "`d+Dr0I>/car>home");
  ASSERT_TRUE(p.has_value());
  DateTimeRecord t;
  t.day = 18;
  t.hour = 15;
  t.minute = 23;
  EXPECT_EQ(MicEPositionText(*p, t), "@181523z3325.63N/07215.40W>045/062/Mic-E/M3/Returning>home\r");

  const auto bare = DecodeMicEFields("S32U6T", "`d+Dr0I>/");
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(MicEPositionText(*bare, t), "@181523z3325.63N/07215.40W>045/062/Mic-E/M3/Returning>\r");

  // Values outside their usual widths print as printf's "%0Nd" would.
  MicEPosition odd = *bare;
  odd.course = -5;
  odd.speed = 1234;
  odd.longitudeDegrees = 7;
  EXPECT_EQ(MicEPositionText(odd, t), "@181523z3325.63N/00715.40W>-05/1234/Mic-E/M3/Returning>\r");

  const std::string longField = "`d+Dr0I>/>" + std::string(300, 'z');  // the result views it
  const auto longer = DecodeMicEFields("S32U6T", longField);
  ASSERT_TRUE(longer.has_value());
  EXPECT_EQ(MicEPositionText(*longer, t).size(), 127u);
}


class MicEStations : public ::testing::Test {
 protected:
  void Heard(std::string_view line) { ProcessMonitoredLine(rig.context, line, FromPort::TncPort, 'V'); }
  Station& At(std::string_view call) {
    const int i = FindStation(rig.state.stations, call);
    EXPECT_GE(i, 0) << call;
    return rig.state.stations[i < 0 ? 0 : i];
  }
  fakes::ReceptionRig rig;
};

TEST_F(MicEStations, StationTakesTheMicEValues) {
  Heard("N0CALL>S32U6T,WIDE*:`d+Dr0I>/car>home");
  const Station& s = At("N0CALL");
  EXPECT_EQ(s.latitude, kYAtEquator - (33 * 360000 + 25 * 6000 + 64 * 60));
  EXPECT_EQ(s.longitude, kXAtGreenwich - (72 * 360000 + 15 * 6000 + 40 * 60));
  EXPECT_EQ(s.badgeCode, badge::kMicE);
  EXPECT_EQ(s.micEStatus, 3);
  EXPECT_EQ(s.course, 45);
  EXPECT_EQ(s.speed, 62);
  EXPECT_EQ(s.symbolCode, '>');
  EXPECT_EQ(s.symbolTable, '/');
  EXPECT_EQ(s.statusText, ">home");
  EXPECT_EQ(s.capabilitiesText, "`d+Dr0I>/car>home");
  const DateTimeRecord t = SecondsToDate(rig.clock.CurrentSeconds());
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "@%02d%02d%02dz", t.day, t.hour, t.minute);
  EXPECT_EQ(s.positionText, std::string(stamp) + "3325.63N/07215.40W>045/062/Mic-E/M3/Returning>home\r");
  EXPECT_TRUE(s.buffers.hasTrack()) << "auto-tracked as a moving station";
  const auto notices = rig.effects.ListNoticeTexts();
  EXPECT_NE(std::find(notices.begin(), notices.end(), "MICL"), notices.end());
  EXPECT_NE(std::find(notices.begin(), notices.end(), "TRKL"), notices.end());
  EXPECT_TRUE(rig.effects.mapsOpened.empty());

  // A field without ">" leaves the status text as it was.
  Heard("N0CALL>S32U6T,WIDE*:`d+Dr0I>/");
  EXPECT_EQ(At("N0CALL").statusText, ">home");
}

TEST_F(MicEStations, EmergencyOpensTheMapAtTheNewPositionOnce) {
  Heard("N1CALL>APRS:!4100.00N/07300.00W-");
  Heard("N1CALL>123U6T:`d+Dr0I>/");
  const InternalPoint reported{kXAtGreenwich - (72 * 360000 + 15 * 6000 + 40 * 60),
                               kYAtEquator - (12 * 360000 + 35 * 6000 + 64 * 60)};
  ASSERT_EQ(rig.effects.mapsOpened.size(), 1u);
  EXPECT_EQ(rig.effects.mapsOpened[0].first, FindStation(rig.state.stations, "N1CALL"));
  EXPECT_EQ(rig.effects.mapsOpened[0].second, reported);
  EXPECT_EQ(At("N1CALL").micEStatus, kMicEEmergency);
  Heard("N1CALL>123U6T:`d+Dr0I>/");
  EXPECT_EQ(rig.effects.mapsOpened.size(), 1u) << "only on the change";
  Heard("N1CALL>S32U6T:`d+Dr0I>/");
  Heard("N1CALL>123U6T:`d+Dr0I>/");
  EXPECT_EQ(rig.effects.mapsOpened.size(), 2u);
}

TEST_F(MicEStations, TooShortIsNotDecoded) {
  struct Case {
    const char* name;
    const char* line;
  };
  const Case cases[] = {
      {"eight bytes of field", "N2CALL>S32U6T:`d+Dr0I>"},
      {"five-character destination", "N2CALL>S32U6:`d+Dr0I>/"},
      {"just the data type", "N2CALL>S32U6T:`"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Heard(c.line);
    const Station& s = At("N2CALL");
    EXPECT_EQ(s.longitude, 0);
    EXPECT_EQ(s.latitude, 0);
    EXPECT_NE(s.badgeCode, badge::kMicE);
    EXPECT_EQ(s.capabilitiesText, "");
  }
}

TEST_F(MicEStations, TelemetryRingTakesTheClock) {
  rig.clock.Set(3'900'000'777u);
  Heard("N3CALL>S32U6T:`d+Dr0I>/`1a2b");
  const Station& s = At("N3CALL");
  EXPECT_EQ(s.telemetrySlot, 1);
  EXPECT_EQ(ReadTelemetryRecord(s.buffers.telemetry, 0).time, 3'900'000'777u);
  EXPECT_EQ(ReadMicEChannels(s.buffers.telemetry, 0), (std::array<std::int16_t, 6>{0x1a, 0, 0x2b, 0, 0, 0}));
  const auto notices = rig.effects.ListNoticeTexts();
  EXPECT_NE(std::find(notices.begin(), notices.end(), "TELM"), notices.end());
}

}  // namespace
}  // namespace korvane
