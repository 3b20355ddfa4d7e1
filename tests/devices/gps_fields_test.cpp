// Splitting a sentence into fields and its checksum: the cuts that keep a
// sentence inside its table, and the checksum written as two upper-case
// hexadecimal digits.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "devices/gps/nmea_checksum.hpp"
#include "devices/gps/nmea_display_record.hpp"
#include "devices/gps/nmea_fields.hpp"
#include "devices/gps/nmea_reading.hpp"

namespace korvane {
namespace {

TEST(NmeaFields, SplitAtCommasUpToTheChecksumOrLineEnd) {
  struct Case {
    const char* name;
    std::string sentence;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"checksum ends the last field", "$HCHDM,238,M*3E", {"$HCHDM", "238", "M"}},
      {"empty fields are kept", "$GPGLL,,,,,001901.00,V,N*43", {"$GPGLL", "", "", "", "", "001901.00", "V", "N"}},
      {"a trailing comma gives an empty last field", "$GPGLL,4916.45,N,", {"$GPGLL", "4916.45", "N", ""}},
      {"carriage return and line feed end it", "$GPHDM,238,M\r\n$GPHDM,1", {"$GPHDM", "238", "M"}},
      {"a line feed alone too", "$GPHDM,238,M\nrest", {"$GPHDM", "238", "M"}},
  };
  for (const Case& c : cases) {
    const NmeaFields f(c.sentence);
    ASSERT_EQ(f.size(), c.fields.size()) << c.name;
    for (std::size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(f[i], c.fields[i]) << c.name << " field " << i;
    EXPECT_EQ(f[c.fields.size()], "") << c.name << ": beyond the last field";
    EXPECT_EQ(f.split(), NmeaSplit::Whole) << c.name;
  }
}

TEST(NmeaFields, LongFieldsAndManyFieldsAreCutNeverOverrun) {
  // A field of 40 characters keeps its first 15; the next field is whole.
  const NmeaFields longField("$GPGGA," + std::string(40, '7') + ",N");
  EXPECT_EQ(longField.size(), 3u);
  EXPECT_EQ(longField[1], std::string(15, '7'));
  EXPECT_EQ(longField[2], "N");
  EXPECT_EQ(longField.split(), NmeaSplit::Cut);

  // Fifteen characters fit exactly.
  const NmeaFields exact("$GPGGA," + std::string(15, 'x'));
  EXPECT_EQ(exact[1].size(), 15u);
  EXPECT_EQ(exact.split(), NmeaSplit::Whole);

  // 40 fields: the first 32 are kept.
  std::string many = "$GPGSV";
  for (int i = 1; i < 40; ++i) many += "," + std::to_string(i);
  const NmeaFields f(many);
  EXPECT_EQ(f.size(), kNmeaFieldLimit);
  EXPECT_EQ(f[31], "31");
  EXPECT_EQ(f[32], "");
  EXPECT_EQ(f.split(), NmeaSplit::Cut);

  // Exactly 32 fields are whole.
  std::string thirtyTwo = "$GPGSV";
  for (int i = 1; i < 32; ++i) thirtyTwo += ",x";
  EXPECT_EQ(NmeaFields(thirtyTwo).size(), 32u);
  EXPECT_EQ(NmeaFields(thirtyTwo).split(), NmeaSplit::Whole);
}

TEST(NmeaFields, AFieldCutToFifteenCharactersStillReads) {
  // A latitude with many decimals is cut, and its first digits still hold
  // the whole position.
  const auto reading = ReadNmeaLine("$GPGLL,4916.450000000000000001,N,12311.120000000000000009,W,225444,A");
  ASSERT_TRUE(reading.has_value());
  ASSERT_TRUE(reading->position.has_value());
  EXPECT_EQ(reading->position->y, YFromDms(49, 16, 27, 0, 'N'));
  EXPECT_EQ(reading->position->x, XFromDms(123, 11, 7, 20, 'W'));
}

TEST(NmeaChecksum, WrittenAsTwoUpperCaseDigits) {
  // "$A,B" sums to 'A' ^ ',' ^ 'B' = 0x2F; "$AB" to 0x03, below 16.
  EXPECT_EQ(WithNmeaChecksum("$A,B"), "$A,B*2F\r\n");
  EXPECT_EQ(WithNmeaChecksum("$AB"), "$AB*03\r\n");
  EXPECT_EQ(WithNmeaChecksum("$HCHDM,238,M"), "$HCHDM,238,M*3E\r\n");
  EXPECT_EQ(CheckNmeaChecksum("$AB*03"), NmeaChecksum::Correct);
  EXPECT_EQ(CheckNmeaChecksum("$AB* 3"), NmeaChecksum::Wrong) << "the width-2 form with a space";
  EXPECT_EQ(CheckNmeaChecksum("$AB*3"), NmeaChecksum::Wrong);
  EXPECT_EQ(CheckNmeaChecksum("$AB"), NmeaChecksum::Absent);
}

TEST(NmeaFields, NoLineReadsPastItsBytes) {
  // Every prefix and a few thousand mutations of real-looking sentences go
  // through the whole reader and its display record without a fault (run
  // under the sanitiser build this is the reader's fuzz test).
  const std::string samples[] = {
      "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
      "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
      "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75",
      "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20",
      "$PMGLB,3,123519,,,,,,,,545,M*3F",
  };
  std::mt19937 random(17);
  std::size_t sentences = 0;
  for (const std::string& sample : samples) {
    for (std::size_t n = 0; n <= sample.size(); ++n) {
      const std::string prefix = sample.substr(0, n);
      if (ReadNmeaLine(prefix)) ++sentences;
      (void)DisplayRecordOf(SentenceTypeOf(prefix), NmeaFields(prefix));
    }
    for (int k = 0; k < 2000; ++k) {
      std::string mutated = sample;
      const std::size_t at = random() % mutated.size();
      const char bytes[] = {',', '*', '\0', '\xFF', '.', '-', '9', '\r'};
      mutated[at] = bytes[random() % sizeof bytes];
      if (random() % 3 == 0) mutated.insert(at, std::string(random() % 40, ','));
      if (ReadNmeaLine(mutated)) ++sentences;
      (void)DisplayRecordOf(SentenceTypeOf(mutated), NmeaFields(mutated));
    }
  }
  EXPECT_GT(sentences, 0u);
}

}  // namespace
}  // namespace korvane
