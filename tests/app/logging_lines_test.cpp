// The exact text of every log line, from plain values.
#include <gtest/gtest.h>

#include "app/logging/log_lines.hpp"
#include "app/logging/log_set.hpp"

namespace korvane {
namespace {

DateTimeRecord At(int year, int month, int day, int hour, int minute, int second) {
  DateTimeRecord now;
  now.year = static_cast<std::int16_t>(year);
  now.month = static_cast<std::int16_t>(month);
  now.day = static_cast<std::int16_t>(day);
  now.hour = static_cast<std::int16_t>(hour);
  now.minute = static_cast<std::int16_t>(minute);
  now.second = static_cast<std::int16_t>(second);
  return now;
}

TEST(LogLines, StationLogHeaderNamesTheVersionAndRelease) {
  EXPECT_EQ(StationLogHeaderLine(At(1999, 4, 2, 7, 5, 9)),
            "04/02/1999\t07:05:09\tPelmark Version\t2.2.7\tNTS msgs");
}

TEST(LogLines, MessageLogLineKeepsTheFieldAsReceived) {
  // No seconds in this line; the field keeps its spaces, braces and bytes.
  EXPECT_EQ(MessageLogLine(At(1999, 4, 2, 9, 3, 41), "K1ABC", ":N0CALL   :hi\xF8{12"),
            "04/02/1999\t09:03\tK1ABC\t:N0CALL   :hi\xF8{12");
}

TEST(LogLines, StatisticsLineNamesTheHourThatStarts) {
  EXPECT_EQ(StatisticsLogLine(At(1999, 4, 2, 0, 0, 1), 1234, 5, 0), "1999\t04\t02\t00\t1234\t5\t0");
}

TEST(LogLines, LogFileNamesCarryTheLocalDate) {
  const DateTimeRecord day = At(1999, 4, 2, 23, 0, 0);
  EXPECT_EQ(LogFileName(LogKind::Station, day), ":Logs:Station.log");
  EXPECT_EQ(LogFileName(LogKind::Aprs, day), ":Logs:APRS19990402.log");
  EXPECT_EQ(LogFileName(LogKind::Nmea, day), ":Logs:NMEA19990402.log");
  EXPECT_EQ(LogFileName(LogKind::Weather, day), ":Logs:WXData.log");
  EXPECT_EQ(LogFileName(LogKind::Message, day), ":Logs:Message.log");
  EXPECT_EQ(LogFileName(LogKind::Rdf, day), ":Logs:RDF19990402.log");
  EXPECT_EQ(LogFileName(LogKind::Statistics, day), ":Logs:PacketStats.log");
  EXPECT_EQ(LogFileName(LogKind::Aprs, At(2026, 12, 18, 0, 0, 0)), ":Logs:APRS20261218.log");
}

TEST(LogLines, WeatherRecordIsLittleEndianWithItsPadding) {
  WeatherLogSample sample;
  sample.temperature = 725;       // 72.5 F
  sample.rainFiveMinutes = 3;
  sample.pressure = 10132;
  sample.windSpeed = 12;
  sample.windDirection = 270;
  sample.gust = 21;
  sample.gustDirection = 280;
  sample.humidity = -1;           // a negative reading keeps its bits
  const std::string record = EncodeWeatherLogRecord(0x11223344u, sample);
  const std::string expected(
      "\x44\x33\x22\x11"
      "\xD5\x02" "\x03\x00" "\x94\x27" "\x0C\x00" "\x0E\x01" "\x15\x00" "\x18\x01" "\xFF\xFF"
      "\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
      34);
  ASSERT_EQ(record.size(), kWeatherLogRecordBytes);
  EXPECT_EQ(record, expected);
}

}  // namespace
}  // namespace korvane
