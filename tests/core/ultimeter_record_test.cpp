#include "core/ultimeter_record.hpp"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

TEST(UltimeterIIRecord, Fields) {
  struct Case {
    const char* name;
    const char* text;
    std::int16_t direction, speed, temperature;
  };
  const Case cases[] = {
      // "#": speed in tenths of km/h x 10 / 16; temperature (0x75 x 5 - 280) x 2 = 610 tenths.
      {"hash record", "#50B7500820022", 112, 6, 61},
      {"star record keeps the speed", "*50B7500820022", 112, 11, 61},
      {"trailing characters ignored", "#F10800000000001234", 337, 10, 72},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto s = ReadUltimeterIIRecord(c.text);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->windDirection, c.direction);
    EXPECT_EQ(s->windSpeed, c.speed);
    EXPECT_EQ(s->temperature, c.temperature);
    EXPECT_EQ(s->windGust, 0);
  }
  EXPECT_FALSE(ReadUltimeterIIRecord("#50B750082002").has_value()) << "13 characters";
  EXPECT_FALSE(ReadUltimeterIIRecord("#5GB7500820022").has_value()) << "not hexadecimal";
  EXPECT_FALSE(ReadUltimeterIIRecord("#50B0000820022").has_value()) << "-56.0 F is out of range";
  EXPECT_FALSE(ReadUltimeterIIRecord("!50B7500820022").has_value());
}

TEST(Ultimeter2000Record, LoggerAndPacketForms) {
  // Logger: speed 0x00A0 = 160 tenths km/h -> 10 mph; direction low byte 0xBE x 1.40625 = 267;
  // temperature 0x02EB = 747 tenths -> 74; pressure 0x27F7 = 10231; humidity 0x0226 = 550 -> 55.
  const std::string logger = "!!00A000BE02EB000027F7000002260000" + std::string(8, '0');
  const auto l = ReadUltimeter2000Record(logger);
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(l->windSpeed, 10);
  EXPECT_EQ(l->windDirection, 267);
  EXPECT_EQ(l->temperature, 74);
  EXPECT_EQ(l->pressure, 10231);
  EXPECT_EQ(l->humidity, 55);
  EXPECT_EQ(l->windGust, 0);
  EXPECT_FALSE(ReadUltimeter2000Record(logger.substr(0, 41)).has_value());

  // Packet: peak 0x0140 = 320 -> 20 mph gust; direction 0x005A -> 126; temperature 0xFFEC = -20
  // tenths -> -2; pressure at 21; humidity at 37; the speed at 57 on long records.
  std::string packet = "$ULTW0140005AFFEC0000" "27F7" "000000000000" "03E8";
  EXPECT_EQ(packet.size(), 41u);
  auto p = ReadUltimeter2000Record(packet);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->windGust, 20);
  EXPECT_EQ(p->windDirection, 126);
  EXPECT_EQ(p->temperature, -2);
  EXPECT_EQ(p->pressure, 10231);
  EXPECT_EQ(p->humidity, 100);
  EXPECT_EQ(p->windSpeed, 20) << "short record: the speed is the peak";
  packet += std::string(57 - packet.size(), '0') + "00A0";
  p = ReadUltimeter2000Record(packet);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->windSpeed, 10);

  // A field that is not four hexadecimal digits reads 0; out-of-range temperatures are absent.
  const auto bad = ReadUltimeter2000Record("$ULTW----005A7FFF0000");
  ASSERT_TRUE(bad.has_value());
  EXPECT_EQ(bad->windGust, 0);
  EXPECT_EQ(bad->temperature, 0);
  EXPECT_FALSE(ReadUltimeter2000Record("$ULT").has_value());
}

// Today's rain total (hundredths of an inch) is field 11 of a logging-mode
// record (at 42) and field 12 of a packet-mode record (at 49); records of
// instruments that leave it out read no rain.
TEST(Ultimeter2000Record, TodaysRainIsRainSinceMidnight) {
  struct Case {
    const char* name;
    std::string text;
    std::int16_t rainSinceMidnight;
  };
  const std::string logger10 = "!!00A000BE02EB0123" "27F7" "02A8" "0226" "0000" "00A6" "0393";
  const Case cases[] = {
      {"logger record of 10 fields", logger10, 0},
      {"logger record of 11 fields", logger10 + "001E", 30},
      {"logger record of 12 fields", logger10 + "012C" + "0050", 300},
      {"logger field not hexadecimal", logger10 + "----", 0},
      {"packet record of 11 fields", "$ULTW0031003702CE0069----000086A00001----011901CC", 0},
      {"packet record of 12 fields", "$ULTW0031003702CE0069----000086A00001----011901CC0032", 50},
      {"packet record of 13 fields", "$ULTW0031003702CE0069----000086A00001----011901CC00000005", 0},
      {"packet record, rain of 13 fields", "$ULTW0031003702CE0069----000086A00001----011901CC01F40005", 500},
      {"packet record cut in the rain field", "$ULTW0031003702CE0069----000086A00001----011901CC003", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto s = ReadUltimeter2000Record(c.text);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->rainSinceMidnight, c.rainSinceMidnight);
    EXPECT_EQ(s->rainLastHour, 0);
    EXPECT_EQ(s->rain24Hours, 0);
  }
}

}  // namespace
}  // namespace korvane
