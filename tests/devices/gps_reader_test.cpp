// The live reader: what a GPS source's sentence changes in the GPS state
// and the own station, what a replayed one may change, the start-up
// dialogue and its rate limit, and the initialisation sentence.
#include <gtest/gtest.h>

#include "devices/gps/nmea_checksum.hpp"
#include "devices/gps_fakes.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {
namespace {

using testing::GpsReaderRig;

constexpr std::string_view kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";
const InternalPoint kMunich{XFromDms(11, 31, 0, 0, 'E'), YFromDms(48, 7, 2, 28, 'N')};

std::string Checked(std::string_view body) {
  std::string s = WithNmeaChecksum(body);
  s.resize(s.size() - 2);
  return s;
}

TEST(GpsReader, LiveFixMovesTheOwnStation) {
  GpsReaderRig rig;
  const NmeaReadResult result = rig.reader.Read(kGga, NmeaCaller::GpsSource);
  EXPECT_EQ(result.kind, NmeaLineKind::Sentence);
  ASSERT_TRUE(result.reading.has_value());
  EXPECT_EQ(rig.state.position, kMunich);
  EXPECT_EQ(rig.state.fixPosition, kMunich);
  EXPECT_EQ(rig.state.altitudeFeet, 1788);
  EXPECT_EQ(rig.state.sentenceCount, 1u);
  EXPECT_EQ(rig.state.fixCount, 1u);
  EXPECT_EQ(rig.effects.linesHeard, 1);
  const std::string at = std::to_string(kMunich.x) + "/" + std::to_string(kMunich.y);
  EXPECT_EQ(rig.effects.transcript,
            (std::vector<std::string>{"own " + at, "altitude 1788", "draw " + at,
                                      "display " + std::string(kGga) + " status 3100"}));
}

TEST(GpsReader, TrustRulesAndCounts) {
  GpsReaderRig rig;
  // A void RMC moves the position but is no fix; its course at 9 mph is
  // not trusted.
  rig.reader.Read(Checked("$GPRMC,123519,V,4807.038,N,01131.000,E,8.0,271.0,230394,,"), NmeaCaller::GpsSource);
  EXPECT_EQ(rig.state.position, kMunich);
  EXPECT_FALSE(rig.state.fixPosition.known());
  EXPECT_EQ(rig.state.course, 271);
  EXPECT_EQ(rig.state.speedMph, 9);
  EXPECT_EQ(rig.state.trustedCourse, 0);
  EXPECT_EQ(rig.state.sentenceCount, 1u);
  EXPECT_EQ(rig.state.fixCount, 0u);
  EXPECT_EQ(rig.state.statusCode, 3115);

  // At 12 mph the course is trusted.
  rig.reader.Read(Checked("$GPRMC,123520,A,4807.038,N,01131.000,E,10.9,95.0,230394,,"), NmeaCaller::GpsSource);
  EXPECT_EQ(rig.state.trustedCourse, 95);
  EXPECT_EQ(rig.state.fixPosition, kMunich);

  // A slower course replaces the GPS course, not the trusted one.
  rig.reader.Read(Checked("$GPVTG,180.0,T,,M,2.0,N,,K"), NmeaCaller::GpsSource);
  EXPECT_EQ(rig.state.course, 180);
  EXPECT_EQ(rig.state.trustedCourse, 95);

  // A GGA without a fix changes only the counts (and its altitude).
  rig.reader.Read(Checked("$GPGGA,123521,4900.000,N,01200.000,E,0,00,,545.4,M,,,,"), NmeaCaller::GpsSource);
  EXPECT_EQ(rig.state.position, kMunich);
  EXPECT_EQ(rig.state.sentenceCount, 3u);
  EXPECT_EQ(rig.state.fixCount, 1u);

  EXPECT_EQ(rig.state.statusCode, 3101);

  // Sentences the counts do not know leave them, and the status code.
  rig.reader.Read("$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39", NmeaCaller::GpsSource);
  EXPECT_EQ(rig.state.sentenceCount, 3u);
  EXPECT_EQ(rig.state.statusCode, 3101);
  rig.state.ResetCounts();
  EXPECT_EQ(rig.state.sentenceCount + rig.state.fixCount, 0u);
}

TEST(GpsReader, ClimbRateFromAltitudeAndTime) {
  GpsReaderRig rig;
  rig.reader.Read(Checked("$GPGGA,120000,4807.038,N,01131.000,E,1,08,0.9,100,F,,,,"), NmeaCaller::GpsSource);
  rig.reader.Read(Checked("$GPGGA,120030,4807.038,N,01131.000,E,1,08,0.9,150,F,,,,"), NmeaCaller::GpsSource);
  EXPECT_EQ(rig.state.timeDifference, 30);
  EXPECT_EQ(rig.state.climbRate, 100) << "50 feet in 30 seconds";
  rig.reader.Read(Checked("$PMGLB,2,160,F"), NmeaCaller::GpsSource);  // no time: the difference stays
  EXPECT_EQ(rig.state.climbRate, 20);
  rig.reader.Read(Checked("$GPZDA,120030,04,07,2002,00,00"), NmeaCaller::GpsSource);
  rig.reader.Read(Checked("$PMGLB,2,170,F"), NmeaCaller::GpsSource);
  EXPECT_EQ(rig.state.climbRate, 600) << "a time difference of 0 counts the change per second";
}

TEST(GpsReader, AWrongChecksumIsCountedAndNotUsed) {
  GpsReaderRig rig;
  std::string garbled(kGga);
  garbled[20] = '9';  // a latitude digit changed in transit
  EXPECT_EQ(rig.reader.Read(garbled, NmeaCaller::GpsSource).kind, NmeaLineKind::ChecksumWrong);
  EXPECT_FALSE(rig.state.position.known());
  EXPECT_EQ(rig.state.sentenceCount, 0u);
  EXPECT_EQ(rig.state.checksumRejected, 1u);
  EXPECT_EQ(rig.effects.linesHeard, 1) << "the receiver is alive all the same";
  EXPECT_TRUE(rig.effects.transcript.empty());
}

TEST(GpsReader, ReplayedSentencesOnlyDraw) {
  GpsReaderRig rig;
  const NmeaReadResult result = rig.reader.Read(kGga, NmeaCaller::Replay);
  ASSERT_TRUE(result.reading.has_value());
  EXPECT_EQ(result.reading->position, kMunich);
  EXPECT_FALSE(rig.state.position.known());
  EXPECT_EQ(rig.state.sentenceCount, 0u);
  EXPECT_EQ(rig.effects.linesHeard, 0);
  ASSERT_EQ(rig.effects.transcript.size(), 2u);
  EXPECT_TRUE(rig.effects.transcript[0].starts_with("draw "));
  EXPECT_TRUE(rig.effects.transcript[1].starts_with("display "));
  // A replayed announcement starts no dialogue.
  EXPECT_EQ(rig.reader.Read("ASTRAL", NmeaCaller::Replay).kind, NmeaLineKind::Astral);
  EXPECT_TRUE(rig.effects.written.empty());
}

TEST(GpsReader, StartupDialogueAtMostOnceIn100Seconds) {
  GpsReaderRig rig;
  rig.effects.initialisation = {{42, 30, 0, 'N'}, {71, 15, 0, 'W'}, SecondsToDate(DateToSeconds({2000, 1, 1}))};
  rig.reader.Read("ASTRAL", NmeaCaller::GpsSource);
  const std::vector<std::string> dialogue = {
      "$IIGPQ,ASTRAL\r\n",
      InitialisationSentence(rig.effects.initialisation),
      "$PWRIILOG,GGA,A,T,2,0\r\n",
      "$PWRIILOG,VTG,A,T,10,0\r\n",
      "$PWRIILOG,GSA,A,T,60,0\r\n",
      "$PWRIILOG,GSV,A,T,60,0\r\n",
      "$PWRIILOG,RMC,V,,,\r\n",
  };
  EXPECT_EQ(rig.effects.written, dialogue);
  EXPECT_EQ(rig.clock.delayedTicks(), 100 + 7 * 20) << "the query's pause and one per write";
  EXPECT_EQ(rig.effects.transcript[1], "raw $IIGPQ,ASTRAL\r\n") << "each write is offered to the raw-line display";

  // Within 100 seconds the announcement is only counted.
  rig.clock.Advance(100);
  rig.reader.Read("\nASTRAL", NmeaCaller::GpsSource);
  EXPECT_EQ(rig.effects.written.size(), dialogue.size());
  EXPECT_EQ(rig.state.astralLines, 2u);

  rig.clock.Advance(1);
  rig.reader.Read("ASTRAL", NmeaCaller::GpsSource);
  EXPECT_EQ(rig.effects.written.size(), 2 * dialogue.size()) << "101 seconds after the first";
}

TEST(GpsReader, NothingIsWrittenToAClosedGpsPort) {
  GpsReaderRig rig;
  rig.effects.portOpen = false;
  rig.reader.InitialiseGps();
  EXPECT_TRUE(rig.effects.written.empty());
  EXPECT_EQ(rig.clock.delayedTicks(), 0);
}

TEST(GpsInitialisation, SentenceOnTheFirstOfJanuary2000) {
  // 42 30' 36" N is 42 30.60', 71 15' 0" W; 00:00:00 on 1 January 2000.
  const GpsInitialisationValues values{
      {42, 30, 36, 'N'}, {71, 15, 0, 'w'}, SecondsToDate(DateToSeconds({2000, 1, 1, 0, 0, 0}))};
  const std::string body = "$PRWIINIT,V,,,4230.60,N,07115.00,W,100.0,0.0,M,0.0,T,000000,010100";
  const std::string sentence = InitialisationSentence(values);
  EXPECT_EQ(sentence, WithNmeaChecksum(body));
  // Upper-case digits ("%2x" wrote "4e"); a value below 16 keeps its
  // leading 0, as WithNmeaChecksum's own test shows.
  EXPECT_EQ(sentence.substr(sentence.size() - 5), "*4E\r\n");
  EXPECT_EQ(CheckNmeaChecksum(sentence), NmeaChecksum::Correct);
}

}  // namespace
}  // namespace korvane
