// The NMEA reader's sentence table: each row a sentence and the whole
// reading it gives, valid sentences and, chosen as carefully, the ones
// that must give nothing (or less than they seem to carry).
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "devices/gps/nmea_checksum.hpp"
#include "devices/gps/nmea_reading.hpp"

namespace korvane {

void PrintTo(const NmeaReading& r, std::ostream* os) {
  *os << "{type " << static_cast<int>(r.type);
  if (r.time) *os << ", time " << *r.time;
  if (r.position) *os << ", position " << r.position->x << "/" << r.position->y;
  if (r.altitudeFeet) *os << ", altitude " << *r.altitudeFeet;
  if (r.motion) {
    *os << ", motion " << r.motion->course << "/" << r.motion->speedMph
        << (r.motion->trust == CourseTrust::Trusted ? " trusted" : " untrusted");
  }
  if (r.fixQuality) *os << ", quality " << static_cast<int>(*r.fixQuality);
  *os << ", counts " << static_cast<int>(r.counts) << ", status " << r.statusCode << "}";
}

namespace {

using T = NmeaSentenceType;
constexpr auto kSentence = SentenceCounts::Sentence;
constexpr auto kFix = SentenceCounts::SentenceAndFix;

InternalPoint At(int latD, int latM, int latS, int latH, char ns, int lonD, int lonM, int lonS, int lonH, char ew) {
  return {XFromDms(lonD, lonM, lonS, lonH, ew), YFromDms(latD, latM, latS, latH, ns)};
}

// 48 7' 2.28" N, 11 31' E: the classic GGA and RMC example position.
const InternalPoint kMunich = At(48, 7, 2, 28, 'N', 11, 31, 0, 0, 'E');
// 49 16' 27" N, 123 11' 7.2" W.
const InternalPoint kVancouver = At(49, 16, 27, 0, 'N', 123, 11, 7, 20, 'W');
constexpr std::int32_t k123519 = 12 * 3600 + 35 * 60 + 19;

// The sentence with its checksum computed here (so each row states only
// the text that matters).
std::string Checked(std::string_view body) {
  std::string s = WithNmeaChecksum(body);
  s.resize(s.size() - 2);  // no line end: the port hands lines on without it
  return s;
}

struct Row {
  const char* name;
  std::string sentence;
  NmeaReading reading;
};

TEST(NmeaSentenceTable, ValidSentencesGiveTheirWholeReading) {
  const Row rows[] = {
      {"GGA with a GPS fix: 545.4 m is 1788 ft, status 3100",
       "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
       {.type = T::Gga, .time = k123519, .position = kMunich, .altitudeFeet = 1788,
        .fixQuality = GgaFixQuality::Gps, .counts = kFix, .statusCode = 3100}},
      {"GGA with a differential fix, altitude in feet",
       Checked("$GPGGA,123519,4807.038,N,01131.000,E,2,08,0.9,1200,F,46.9,M,,"),
       {.type = T::Gga, .time = k123519, .position = kMunich, .altitudeFeet = 1200,
        .fixQuality = GgaFixQuality::Differential, .counts = kFix, .statusCode = 3102}},
      {"GGA without a fix keeps only its altitude",
       Checked("$GPGGA,123519,4807.038,N,01131.000,E,0,00,99.9,545.4,M,46.9,M,,"),
       {.type = T::Gga, .altitudeFeet = 1788, .fixQuality = GgaFixQuality::None, .counts = kSentence,
        .statusCode = 3101}},
      {"GGA of an estimated (6) fix is no fix",
       Checked("$GPGGA,123519,4807.038,N,01131.000,E,6,00,99.9,545.4,M,46.9,M,,"),
       {.type = T::Gga, .altitudeFeet = 1788, .fixQuality = GgaFixQuality::None, .counts = kSentence,
        .statusCode = 3101}},
      {"GGA with an unknown altitude unit gives 0 feet",
       Checked("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,X,46.9,M,,"),
       {.type = T::Gga, .time = k123519, .position = kMunich, .altitudeFeet = 0,
        .fixQuality = GgaFixQuality::Gps, .counts = kFix, .statusCode = 3100}},
      {"GGA below sea level", Checked("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,-28.0,M,46.9,M,,"),
       {.type = T::Gga, .time = k123519, .position = kMunich, .altitudeFeet = -91,
        .fixQuality = GgaFixQuality::Gps, .counts = kFix, .statusCode = 3100}},
      {"RMC valid: 22.4 knots is 25 mph, course trusted",
       "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
       {.type = T::Rmc, .time = k123519, .position = kMunich,
        .motion = NmeaMotion{84, 25, CourseTrust::Trusted}, .counts = kFix, .statusCode = 3114}},
      {"RMC void still gives its position, status 3115",
       Checked("$GPRMC,123519,V,4807.038,N,01131.000,E,000.0,000.0,230394,,"),
       {.type = T::Rmc, .time = k123519, .position = kMunich,
        .motion = NmeaMotion{0, 0, CourseTrust::Untrusted}, .counts = kSentence, .statusCode = 3115}},
      {"RMC at 10.9 knots (12 mph) trusts the course",
       Checked("$GPRMC,123519,A,4807.038,N,01131.000,E,10.9,271.0,230394,,"),
       {.type = T::Rmc, .time = k123519, .position = kMunich,
        .motion = NmeaMotion{271, 12, CourseTrust::Trusted}, .counts = kFix, .statusCode = 3114}},
      {"RMC at 8 knots (9 mph) does not",
       Checked("$GPRMC,123519,A,4807.038,N,01131.000,E,8,271.0,230394,,"),
       {.type = T::Rmc, .time = k123519, .position = kMunich,
        .motion = NmeaMotion{271, 9, CourseTrust::Untrusted}, .counts = kFix, .statusCode = 3114}},
      {"RMC standing still leaves the course empty",
       Checked("$GPRMC,123519,A,4807.038,N,01131.000,E,0.00,,230394,,"),
       {.type = T::Rmc, .time = k123519, .position = kMunich,
        .motion = NmeaMotion{0, 0, CourseTrust::Untrusted}, .counts = kFix, .statusCode = 3114}},
      {"RMC of a receiver that has nothing yet", Checked("$GPRMC,,V,,,,,,,,,"),
       {.type = T::Rmc, .counts = kSentence, .statusCode = 3115}},
      {"GLL with time and status", "$GPGLL,4916.45,N,12311.12,W,225444,A,*1D",
       {.type = T::Gll, .time = 22 * 3600 + 54 * 60 + 44, .position = kVancouver, .counts = kFix,
        .statusCode = 3103}},
      {"GLL with the four position fields only is a fix", "$GPGLL,4916.45,N,12311.12,W",
       {.type = T::Gll, .position = kVancouver, .counts = kFix, .statusCode = 3103}},
      {"GLL with status V: the position all the same, status 3104",
       Checked("$GPGLL,4916.45,N,12311.12,W,225444,V"),
       {.type = T::Gll, .time = 22 * 3600 + 54 * 60 + 44, .position = kVancouver, .counts = kSentence,
        .statusCode = 3104}},
      {"GLL time of two characters is no time", Checked("$GPGLL,4916.45,N,12311.12,W,22,A"),
       {.type = T::Gll, .position = kVancouver, .counts = kFix, .statusCode = 3103}},
      {"latitude 4916.4 is 49 16.400'", Checked("$GPGLL,4916.4,N,12311.12,W,225444,A"),
       {.type = T::Gll, .time = 22 * 3600 + 54 * 60 + 44, .position = At(49, 16, 24, 0, 'N', 123, 11, 7, 20, 'W'),
        .counts = kFix, .statusCode = 3103}},
      {"digits beyond the thousandths are ignored", Checked("$GPGLL,4916.4509,n,12311.1209,w,225444,A"),
       {.type = T::Gll, .time = 22 * 3600 + 54 * 60 + 44, .position = kVancouver, .counts = kFix,
        .statusCode = 3103}},
      {"southern and eastern hemispheres", Checked("$GPGLL,3351.000,S,15112.500,E,,A"),
       {.type = T::Gll, .position = At(33, 51, 0, 0, 'S', 151, 12, 30, 0, 'E'), .counts = kFix,
        .statusCode = 3103}},
      {"VTG: course and 5.5 knots (6 mph)", "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48",
       {.type = T::Vtg, .motion = NmeaMotion{54, 6, CourseTrust::Untrusted}}},
      {"VTG in km/h: 40 km/h is 24 mph, trusted", Checked("$GPVTG,180.0,T,,M,40.0,K"),
       {.type = T::Vtg, .motion = NmeaMotion{180, 24, CourseTrust::Trusted}}},
      {"VTG with the knots empty: the course alone (the km/h pair is not read)",
       Checked("$GPVTG,180.0,T,,M,,,40.0,K"), {.type = T::Vtg, .motion = NmeaMotion{180, 0, CourseTrust::Untrusted}}},
      {"VTG with an unknown speed unit gives 0 mph", Checked("$GPVTG,180.0,T,,M,40.0,X"),
       {.type = T::Vtg, .motion = NmeaMotion{180, 0, CourseTrust::Untrusted}}},
      {"HDM: the heading is a trusted course at speed 0", "$HCHDM,238,M*3E",
       {.type = T::Hdm, .motion = NmeaMotion{238, 0, CourseTrust::Trusted}}},
      {"RMA: whole numbers without conversion", "$GPRMA,A,4917.24,N,12309.57,W,1000.0,2000.0,12,345,1.5,E*56",
       {.type = T::Rma, .position = At(49, 17, 14, 40, 'N', 123, 9, 34, 20, 'W'),
        .motion = NmeaMotion{345, 12, CourseTrust::Trusted}, .statusCode = 3110}},
      {"RMA without a course has no motion", Checked("$GPRMA,A,4917.24,N,12309.57,W,1000.0,2000.0,12,,1.5,E"),
       {.type = T::Rma, .position = At(49, 17, 14, 40, 'N', 123, 9, 34, 20, 'W'), .statusCode = 3110}},
      {"Loran GLF: time and position, status 3105", "$LCGLF,123519,4807.038,N,01131.000,E*5A",
       {.type = T::GeographicPosition, .time = k123519, .position = kMunich, .statusCode = 3105}},
      {"dead-reckoning GDP", Checked("$GPGDP,123519,4807.038,N,01131.000,E"),
       {.type = T::GeographicPosition, .time = k123519, .position = kMunich, .statusCode = 3105}},
      {"ZDA: time", "$GPZDA,201530.00,04,07,2002,00,00*60", {.type = T::Zda, .time = 20 * 3600 + 15 * 60 + 30}},
      {"BEC: time only", "$GPBEC,220516,5130.02,N,00046.34,W,213.8,T,218.0,M,0004.6,N,EGLM*33",
       {.type = T::Bec, .time = 22 * 3600 + 5 * 60 + 16}},
      {"BWC: time; the waypoint is for the display",
       "$GPBWC,225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004*29",
       {.type = T::Bwc, .time = 22 * 3600 + 54 * 60 + 44}},
      {"RMB: the display and status 3112", "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20",
       {.type = T::Rmb, .statusCode = 3112}},
      {"GSA: the display only", "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39", {.type = T::Gsa}},
      {"GSV: the display only", "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75",
       {.type = T::Gsv}},
      {"APB: the display only", "$GPAPB,A,A,0.10,R,N,V,V,011,M,DEST,011,M,DEST,011,M*16", {.type = T::Apb}},
      {"PMGLB format 2: altitude", "$PMGLB,2,545,M*33", {.type = T::Pmglb, .altitudeFeet = 1788}},
      {"PMGLB format 3: time and altitude", "$PMGLB,3,123519,,,,,,,,545,M*3F",
       {.type = T::Pmglb, .time = k123519, .altitudeFeet = 1788}},
      {"PMGLB of another format", Checked("$PMGLB,7,123519,545,M"), {.type = T::Pmglb}},
      {"without a checksum the sentence is used", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,",
       {.type = T::Gga, .time = k123519, .position = kMunich, .altitudeFeet = 1788,
        .fixQuality = GgaFixQuality::Gps, .counts = kFix, .statusCode = 3100}},
      {"a lower-case checksum is accepted", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6a",
       {.type = T::Rmc, .time = k123519, .position = kMunich,
        .motion = NmeaMotion{84, 25, CourseTrust::Trusted}, .counts = kFix, .statusCode = 3114}},
      {"what follows the checksum is not part of the sentence",
       "$GPZDA,201530.00,04,07,2002,00,00*60 trailing", {.type = T::Zda, .time = 20 * 3600 + 15 * 60 + 30}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ClassifyNmeaLine(row.sentence), NmeaLineKind::Sentence) << row.sentence;
    EXPECT_EQ(ReadNmeaLine(row.sentence), std::optional<NmeaReading>(row.reading)) << row.sentence;
  }
}

TEST(NmeaSentenceTable, OtherTalkersReadAsGps) {
  const char* bodies[] = {
      "GGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,",
      "RMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W",
      "GLL,4807.038,N,01131.000,E,123519,A",
      "VTG,054.7,T,034.4,M,005.5,N,010.2,K",
  };
  for (const char* body : bodies) {
    const auto gps = ReadNmeaLine(Checked(std::string("$GP") + body));
    ASSERT_TRUE(gps.has_value()) << body;
    for (const char* talker : {"GN", "GL", "GA", "GB", "BD", "GQ", "IN"}) {
      EXPECT_EQ(ReadNmeaLine(Checked("$" + std::string(talker) + body)), gps) << talker << body;
    }
  }
}

TEST(NmeaSentenceTable, SentencesThatGiveNothing) {
  struct Refused {
    const char* name;
    std::string line;
    NmeaLineKind kind;
  };
  std::string offByOne = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*48";
  std::string withFF = Checked("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
  withFF[10] = '\xFF';  // a byte garbled after the checksum was made
  const Refused refused[] = {
      {"a checksum off by one", offByOne, NmeaLineKind::ChecksumWrong},
      {"a checksum of one digit", "$GPZDA,201530.00,04,07,2002,00,00*6", NmeaLineKind::ChecksumWrong},
      {"a star and no checksum", "$GPGLL,4916.45,N,12311.12,W,225444,A*", NmeaLineKind::ChecksumWrong},
      {"a checksum that is no hexadecimal number", "$GPGLL,4916.45,N,12311.12,W,225444,A*G1",
       NmeaLineKind::ChecksumWrong},
      {"a 0xFF byte garbled into the sentence", withFF, NmeaLineKind::ChecksumWrong},
      {"two sentences run together",
       "$GPGGA,123519,4807.0$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
       NmeaLineKind::ChecksumWrong},
      {"a doubled dollar", "$$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,",
       NmeaLineKind::NotNmea},
      {"no comma at position 6", "$GPGGA;123519,4807.038,N", NmeaLineKind::NotNmea},
      {"a proprietary address longer than five letters", "$PMTK001,314,3*36", NmeaLineKind::NotNmea},
      {"a three-letter sentence", "$GPGGA", NmeaLineKind::NotNmea},
      {"no dollar", "GPGGA,123519,4807.038,N,01131.000,E,1,08", NmeaLineKind::NotNmea},
      {"a monitored packet", "K1ABC>APRS:!4903.50N/07201.75W-", NmeaLineKind::NotNmea},
      {"the announcement", "ASTRAL", NmeaLineKind::Astral},
      {"the announcement after a line feed", "\nASTRAL", NmeaLineKind::Astral},
      {"the announcement with more", "ASTRAL2", NmeaLineKind::NotNmea},
  };
  for (const Refused& r : refused) {
    EXPECT_EQ(ClassifyNmeaLine(r.line), r.kind) << r.name;
    EXPECT_EQ(ReadNmeaLine(r.line), std::nullopt) << r.name;
  }
}

TEST(NmeaSentenceTable, PositionsThatAreRefused) {
  struct Case {
    const char* name;
    const char* fields;  // latitude, N/S, longitude, E/W
  };
  const Case cases[] = {
      {"exactly 0 N 0 E, which receivers without a fix send", "0000.000,N,00000.000,E"},
      {"0 S 0 W is the same point", "0000.0000000,S,00000.0000000,W"},
      {"no point at index 4 of the latitude", "48070.38,N,01131.000,E"},
      {"no point at index 5 of the longitude", "4807.038,N,1131.000,E"},
      {"a latitude that starts with a sign", "-807.038,N,01131.000,E"},
      {"a letter among the degrees", "4A07.038,N,01131.000,E"},
      {"60 minutes", "4860.000,N,01131.000,E"},
      {"a latitude beyond 90 degrees", "9100.000,N,01131.000,E"},
      {"a longitude beyond 180 degrees", "4807.038,N,18100.000,E"},
      {"an unknown hemisphere letter", "4807.038,X,01131.000,E"},
      {"no hemisphere letter", "4807.038,,01131.000,E"},
      {"empty fields", ",,,"},
  };
  for (const Case& c : cases) {
    const auto reading = ReadNmeaLine(Checked(std::string("$GPGLL,") + c.fields + ",123519,A"));
    ASSERT_TRUE(reading.has_value()) << c.name;
    EXPECT_FALSE(reading->position.has_value()) << c.name;
    EXPECT_EQ(reading->counts, SentenceCounts::SentenceAndFix) << c.name << ": the counts still go up";
    EXPECT_EQ(reading->time, k123519) << c.name;
  }
}

TEST(NmeaSentenceTable, SentencesThatAreIgnored) {
  for (const char* body : {"$PGRME,15.0,M,45.0,M,25.0,M", "$PGRMZ,246,f,3", "$GPTXT,01,01,02,ANTSTATUS=OK",
                           "$GPXTE,A,A,0.67,L,N", "$SDDPT,2.4,,", "$PMGLA,123519,4807.038,N,01131.000,E"}) {
    const std::string line = Checked(body);
    const auto reading = ReadNmeaLine(line);
    ASSERT_TRUE(reading.has_value()) << line;
    EXPECT_EQ(*reading, (NmeaReading{.type = reading->type})) << line;
    EXPECT_TRUE(reading->type == T::OtherProprietary || reading->type == T::Unlisted) << line;
  }
}

TEST(NmeaSentenceTable, GarbledTimeFieldsGiveNoTime) {
  for (const char* time : {"12351", "1235a9", "a23519", ""}) {
    const auto reading = ReadNmeaLine(Checked(std::string("$GPZDA,") + time + ",04,07,2002,00,00"));
    ASSERT_TRUE(reading.has_value()) << time;
    EXPECT_FALSE(reading->time.has_value()) << time;
  }
  const auto longer = ReadNmeaLine(Checked("$GPZDA,235959.999,04,07,2002,00,00"));
  ASSERT_TRUE(longer.has_value());
  EXPECT_EQ(longer->time, 23 * 3600 + 59 * 60 + 59) << "fractions of a second are ignored";
}

}  // namespace
}  // namespace korvane
