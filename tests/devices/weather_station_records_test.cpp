/*
 * Checks the decoding of binary station data: Davis blocks guarded by a CRC, and WX-200 records
 * guarded by a one-byte sum. The tests build byte strings in memory, damage or shorten them, and
 * compare what the readers still accept. For Davis data the path is scan, block, then
 * DavisReading, which converts to the internal units and applies limits. The WX-200 reader merges
 * several records into one reading and counts what it could not use.
 */
#include "devices/weather/weather_station_records.hpp"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

// Takes integers because values above 0x7F do not fit a signed char without a cast. Adding them
// one at a time keeps zero bytes, at which a string built from a plain literal would end.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

// The block of the Davis example.
std::string DavisExample() {
  return Bytes({0x01, 0xd0, 0x02, 0x8a, 0x02, 0x05, 0x0e, 0x01, 0xe0, 0x74, 0x28, 0x37, 0x7b, 0x00, 0x00, 0x00,
                0x95, 0xd8});
}

// 0x31C3 is the well-known check value of CRC-16/XMODEM for these nine digits. The empty text
// gives the starting value 0; a variant that starts at 0xFFFF would fail both lines.
TEST(DavisCrc, CheckValueOfTheXmodemForm) {
  EXPECT_EQ(DavisCrc("123456789"), 0x31C3);
  EXPECT_EQ(DavisCrc(""), 0);
}

TEST(DavisBlocks, ExampleBlockDecodes) {
  const auto block = ReadDavisBlock(DavisExample());
  ASSERT_TRUE(block);
  EXPECT_EQ(*block, (DavisBlock{.insideTemperature = 720,
                                .temperature = 650,
                                .windSpeed = 5,
                                .windDirection = 270,
                                .pressureThousandthsInch = 29920,
                                .insideHumidity = 40,
                                .humidity = 55,
                                .rainCounter = 123}));
  // The two zeros are the pressure offset and the last accepted temperature. 29920 thousandths of
  // an inch become 10132 tenths of a millibar.
  const StationReading r = DavisReading(*block, 0, 0);
  EXPECT_EQ(r.temperature, 650);
  EXPECT_EQ(r.insideTemperature, 720);
  EXPECT_EQ(r.pressure, 10132);
  EXPECT_EQ(r.humidity, 55);
  EXPECT_EQ(r.insideHumidity, 40);
  EXPECT_EQ(r.rainCounter, 123);
  EXPECT_EQ(r.windSpeed, 5);
  EXPECT_EQ(r.windDirection, 270);
  EXPECT_EQ(r.gust, -1);
}

TEST(DavisBlocks, EveryCorruptedByteIsCaughtByTheCrc) {
  for (std::size_t i = 1; i < kDavisBlockBytes; ++i) {
    std::string block = DavisExample();
    // Flips a single bit, which a 16-bit CRC is sure to notice. The loop leaves out the start byte
    // and includes the two CRC bytes at the end.
    block[i] = static_cast<char>(block[i] ^ 0x10);
    EXPECT_EQ(ReadDavisBlock(block), std::nullopt) << "byte " << i;
  }
}

// The temperature of 2001 falls back to the third argument, 655. Directions of 360 and -1 both end
// up as 0, which keeps the result within 0 to 359. With the offset the pressure is 10132 - 32 =
// 10100.
TEST(DavisBlocks, ConversionsOfTheReading) {
  DavisBlock b{.temperature = 2001, .windDirection = 360, .pressureThousandthsInch = 20000};
  StationReading r = DavisReading(b, 0, 655);
  EXPECT_EQ(r.temperature, 655);    // out of range: the last accepted one
  EXPECT_EQ(r.windDirection, 0);
  EXPECT_EQ(r.pressure, 0);         // 6772 is below 8000: none
  b.windDirection = -1;
  b.pressureThousandthsInch = 29920;
  r = DavisReading(b, -32, 0);
  EXPECT_EQ(r.windDirection, 0);
  EXPECT_EQ(r.pressure, 10100);     // the offset added
}

// The scan has to go on after a failed CRC. The value 0x01 also occurs inside the block, so a
// start byte alone proves nothing; the CRC decides.
TEST(DavisScan, StreamWithOneCorruptedBlockGivesTheNextValidOne) {
  std::string corrupted = DavisExample();
  corrupted[4] = 0x03;
  std::string second = DavisExample();
  const std::string stream = corrupted + second;
  const std::vector<DavisBlock> blocks = ScanDavisBlocks(stream);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].temperature, 650);
}

TEST(DavisScan, StopsEighteenBytesBeforeTheEnd) {
  // A start byte 17 bytes from the end cannot begin a whole block: the scan
  // must not read its CRC from beyond what is held.
  std::string held = DavisExample().substr(0, 17);
  // Brings the total back to 18 bytes while the start byte has just 17 from itself to the end. A
  // check of the total length alone would let the read run over.
  held.insert(held.begin(), 0x00);
  EXPECT_TRUE(ScanDavisBlocks(held).empty());
  EXPECT_TRUE(ScanDavisBlocks(DavisExample().substr(0, 17)).empty());
  EXPECT_EQ(ScanDavisBlocks(DavisExample()).size(), 1u);
  EXPECT_EQ(ScanDavisBlocks("\x05" + DavisExample()).size(), 1u);
}

// The record with its checksum in its last byte.
std::string Summed(std::string record) {
  // Adds up the bytes before the last and keeps the low eight bits. The record must not be empty,
  // since back() needs a byte to write to.
  unsigned sum = 0;
  for (std::size_t i = 0; i + 1 < record.size(); ++i) sum += static_cast<unsigned char>(record[i]);
  record.back() = static_cast<char>(sum & 0xFF);
  return record;
}

// The five WX-200 records, 141 bytes.
std::string Wx200Records() {
  // Bytes hold two decimal digits, the low pair first: 0x20 followed by 0x02 reads 0220, or 22.0
  // degrees. In the outside temperature the 8 in the second byte is the minus sign. The last byte
  // of a record is left free, because Summed overwrites it.
  std::string humidity(35, '\0');
  humidity[0] = static_cast<char>(0x8F);
  humidity[8] = 0x40;
  humidity[20] = 0x55;
  std::string temperature(34, '\0');
  temperature[0] = static_cast<char>(0x9F);
  temperature[1] = 0x20;  // 22.0 C inside
  temperature[2] = 0x02;
  temperature[16] = 0x50;  // -5.0 C outside
  temperature[17] = 0x08;
  std::string barometer(31, '\0');
  barometer[0] = static_cast<char>(0xAF);
  barometer[3] = 0x32;  // 1013.2 mb
  barometer[4] = 0x01;
  barometer[5] = 0x01;
  std::string rain(14, '\0');
  rain[0] = static_cast<char>(0xBF);
  rain[5] = 0x10;  // 10 mm
  std::string wind(27, '\0');
  wind[0] = static_cast<char>(0xCF);
  wind[4] = 0x45;  // 4.5 m/s
  wind[6] = 0x27;  // from 270
  return Summed(humidity) + Summed(temperature) + Summed(barometer) + Summed(rain) + Summed(wind);
}

TEST(Wx200Records, FiveRecordsGiveOneReading) {
  const Wx200Result result = ReadWx200Records(Wx200Records(), 5);
  ASSERT_TRUE(result.reading);
  const StationReading& r = *result.reading;
  EXPECT_EQ(r.humidity, 55);
  EXPECT_EQ(r.insideHumidity, 40);
  EXPECT_EQ(r.insideTemperature, 716);
  EXPECT_EQ(r.temperature, 230);
  EXPECT_EQ(r.pressure, 10137);
  EXPECT_EQ(r.rainCounter, 39);  // 10 mm is 0.39 inch: 39 hundredths
  EXPECT_EQ(r.windSpeed, 10);
  EXPECT_EQ(r.windDirection, 270);
  EXPECT_EQ(r.gust, -1);
  EXPECT_EQ(result.errors, 0);
}

TEST(Wx200Records, OtherBytesCountedAndRecordsThatDoNotFitSkipped) {
  const std::string records = Wx200Records();
  // Two stray bytes, the whole humidity record, then 20 of the 27 bytes of the wind record. The
  // cut record must not be read past its end, so the wind speed stays empty.
  const Wx200Result result = ReadWx200Records("\x01\x02" + records.substr(0, 35) + records.substr(141 - 27, 20), 0);
  ASSERT_TRUE(result.reading);
  EXPECT_EQ(result.reading->humidity, 55);
  EXPECT_EQ(result.reading->windSpeed, std::nullopt);
  EXPECT_GE(result.errors, 2);
  EXPECT_FALSE(ReadWx200Records("\x01\x02\x03", 0).reading);
}

TEST(Wx200Records, FailedChecksumOrDigitsRefuseTheRecord) {
  std::string records = Wx200Records();
  records[8] = 0x41;  // humidity 41: the checksum no longer matches
  Wx200Result result = ReadWx200Records(records, 0);
  ASSERT_TRUE(result.reading);
  // The outside humidity reads 0 although its own byte is unchanged: a wrong sum refuses the whole
  // record, not the damaged value alone.
  EXPECT_EQ(result.reading->humidity, 0);
  EXPECT_EQ(result.reading->temperature, 230);  // the other records still read
  EXPECT_GE(result.errors, 1);
  std::string rain(14, '\0');
  rain[0] = static_cast<char>(0xBF);
  rain[5] = 0x1A;  // not two decimal digits
  // The sum is made to match here, so the refusal can come only from the digit A. With no other
  // record there is no reading.
  result = ReadWx200Records(Summed(rain), 0);
  EXPECT_FALSE(result.reading);
}

}  // namespace
}  // namespace korvane
