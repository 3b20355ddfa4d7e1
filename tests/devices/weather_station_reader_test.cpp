/*
 * Drives WeatherStationReader the way the program does: pieces of input with a station type and a
 * time go in, and the tests look at the weather values, the recorded effects and the number of
 * bytes held back. Stations that send lines are decoded line by line, while the Davis, WX-200 and
 * WeatherMax inputs gather inside the reader until a whole block, enough bytes or fourteen lines
 * are there. The time of a piece reaches lastRefresh only when something in it decoded. Feeding
 * order therefore matters within a test, and a new reader is made for each fixture test.
 */
#include "devices/weather/weather_station_reader.hpp"

#include <gtest/gtest.h>

#include "devices/weather_fakes.hpp"

namespace korvane {
namespace {

using testing::RecordingWeatherEffects;

std::string DavisBlockBytes() {
  const unsigned char b[] = {0x01, 0xd0, 0x02, 0x8a, 0x02, 0x05, 0x0e, 0x01, 0xe0,
                             0x74, 0x28, 0x37, 0x7b, 0x00, 0x00, 0x00, 0x95, 0xd8};
  return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

// The reader works on the weather and effects objects given to it, so both have to be declared
// before it: members are built in the order of their declaration.
struct WeatherReader : ::testing::Test {
  OwnWeatherValues weather;
  RecordingWeatherEffects effects;
  WeatherStationReader reader{weather, effects};
  WeatherStationSettings settings;
  void Feed(int type, std::string_view data, ClockSeconds now = 5000) {
    settings.stationType = type;
    reader.Read(settings, data, now);
  }
};

// The second, equal line gives no further display notice, because the notice depends on a changed
// value and not on the arrival of a line.
TEST_F(WeatherReader, UltimeterIILineReachesTheValues) {
  Feed(weather_type::kUltimeterII, "*C0A7E00000064", 5000);
  EXPECT_EQ(weather.temperature, 700);
  EXPECT_EQ(weather.windSpeed, 10);
  EXPECT_EQ(weather.windDirection, 270);
  EXPECT_EQ(weather.rainCounter, 100);
  EXPECT_EQ(weather.lastRefresh, 5000u);
  EXPECT_EQ(effects.displayNotices, 1);
  Feed(weather_type::kUltimeterII, "*C0A7E00000064", 5001);
  EXPECT_EQ(effects.displayNotices, 1);  // nothing shown changed
}

// A first good line sets lastRefresh to 1000, so a later refresh by mistake would show. The
// garbage covers several station types on one reader, which also shows that switching the type
// does not refresh the weather.
TEST_F(WeatherReader, GarbageNeverRefreshesStaleWeather) {
  Feed(weather_type::kUltimeterII, "*C0A7E00000064", 1000);
  ASSERT_EQ(weather.lastRefresh, 1000u);
  // A wrong baud rate: bytes that are no line of the station.
  Feed(weather_type::kUltimeterII, "\xf3\x9e*\x80\x11\x0f\xfe\xe0", 6000);
  Feed(weather_type::kUltimeter2000, "!!garbage", 6001);
  Feed(weather_type::kTexas, "xx", 6002);
  Feed(weather_type::kCapricorn, "NOT A LABEL 12", 6003);
  Feed(weather_type::kHeathkit, "Zzz", 6004);
  // Davis bytes in plenty, but no block with a matching CRC.
  std::string davis = DavisBlockBytes();
  // Changes one byte and leaves the CRC as it was, so none of the forty copies matches. Undecoded
  // bytes pile up in the reader, and the last check holds them to the size of its ring.
  davis[5] = 0x06;
  for (int i = 0; i < 40; ++i) Feed(weather_type::kDavis, davis, 6005);
  EXPECT_EQ(weather.lastRefresh, 1000u);
  EXPECT_LE(reader.heldBytes(), kWeatherRingBytes);
}

TEST_F(WeatherReader, DavisStreamWithOneCorruptedBlock) {
  std::string corrupted = DavisBlockBytes();
  corrupted[9] = 0x75;
  Feed(weather_type::kDavis, corrupted, 2000);
  EXPECT_EQ(weather.lastRefresh, 0u);
  // A block that fails its CRC stays in the buffer, as its bytes could still belong to a block
  // that is not complete.
  EXPECT_EQ(reader.heldBytes(), 18u);
  // The next block arrives in two pieces.
  const std::string good = DavisBlockBytes();
  Feed(weather_type::kDavis, good.substr(0, 7), 2001);
  EXPECT_EQ(weather.lastRefresh, 0u);
  Feed(weather_type::kDavis, good.substr(7), 2002);
  EXPECT_EQ(weather.lastRefresh, 2002u);
  EXPECT_EQ(weather.temperature, 650);
  EXPECT_EQ(weather.insideTemperature, 720);
  EXPECT_EQ(weather.pressure, 10132);
  EXPECT_EQ(weather.humidity, 55);
  EXPECT_EQ(weather.insideHumidity, 40);
  EXPECT_EQ(weather.rainCounter, 123);
  EXPECT_EQ(weather.windDirection, 270);
  // Decoding the good block empties the buffer, including the 18 corrupted bytes in front of it.
  EXPECT_EQ(reader.heldBytes(), 0u);
}

// Both Davis types take the same bytes and the same CRC; the type alone decides whether the
// pressure is stored.
TEST_F(WeatherReader, DavisWithoutPressureReadsTheBlockButNoPressure) {
  Feed(weather_type::kDavisNoPressure, DavisBlockBytes());
  EXPECT_EQ(weather.temperature, 650);
  EXPECT_EQ(weather.pressure, 0);
}

// The first counter is a starting point and not rain, so 100 adds nothing to the hourly sum. The
// step from 100 to 104 counts as 4, asks for one report and sets the start of the rain to the time
// of that line.
TEST_F(WeatherReader, HeathkitRainLineAsksForAReportOnlyWhenItRises) {
  Feed(weather_type::kHeathkit, "R100", 100);
  Feed(weather_type::kHeathkit, "R100", 160);
  Feed(weather_type::kHeathkit, "R100", 220);
  EXPECT_TRUE(effects.weatherNow.empty());
  EXPECT_EQ(weather.rainCounter, 100);
  EXPECT_EQ(weather.rainLastHour, 0);
  Feed(weather_type::kHeathkit, "R104", 280);
  EXPECT_EQ(effects.weatherNow.size(), 1u);
  EXPECT_EQ(weather.rainFiveMinutes, 4);
  EXPECT_EQ(weather.rainLastHour, 4);
  EXPECT_EQ(weather.rainStartTime, 280u);
}

// Each line carries one kind of value, so the state builds up over five calls. The jump from 70 to
// 95 degrees is accepted and moves the high mark, leaving the low at 700. The later wind of 10
// replaces the speed and direction but not the peak of 20 from 270 degrees.
TEST_F(WeatherReader, HeathkitValuesWithExtremes) {
  Feed(weather_type::kHeathkit, "T70", 10);
  Feed(weather_type::kHeathkit, "T95", 20);  // no spike filter on this station
  Feed(weather_type::kHeathkit, "B2992", 30);
  Feed(weather_type::kHeathkit, "W032K270", 40);
  Feed(weather_type::kHeathkit, "w010 180", 50);
  EXPECT_EQ(weather.temperature, 950);
  EXPECT_EQ(weather.temperatureLow, 700);
  EXPECT_EQ(weather.temperatureHigh, 950);
  EXPECT_EQ(weather.pressure, 10132);
  EXPECT_EQ(weather.gust, 20);
  EXPECT_EQ(weather.windPeak, 20);
  EXPECT_EQ(weather.windPeakDirection, 270);
  EXPECT_EQ(weather.windSpeed, 10);
  EXPECT_EQ(weather.windDirection, 180);
  EXPECT_EQ(weather.lastRefresh, 50u);
}

// The direction is fed before the speed on purpose of the last check: the new peak speed takes the
// direction held at that moment, 225.
TEST_F(WeatherReader, CapricornLinesUpdateTheValues) {
  Feed(weather_type::kCapricorn, "OUTSIDE TEMP 20.0 DEG C", 10);
  Feed(weather_type::kCapricorn, "WIND DIRECTION SW", 11);
  Feed(weather_type::kCapricorn, "WIND SPEED 16.09 AVG K", 12);
  EXPECT_EQ(weather.temperature, 680);
  EXPECT_EQ(weather.windDirection, 225);
  EXPECT_EQ(weather.windSpeed, 10);
  EXPECT_EQ(weather.windPeakDirection, 225);
  EXPECT_EQ(weather.lastRefresh, 12u);
}

// The poll notice starts the count of lines. Thirteen lines are held without touching the weather,
// and the fourteenth triggers the decoding of the set. Its text past fifteen characters has to be
// cut off first, because an overlong line would refuse the whole set.
TEST_F(WeatherReader, WeatherMaxReadsTheFourteenthLineAfterThePoll) {
  const char* lines[] = {"10 08", "0", "220", "183", "2992", "0", "40", "55", "0", "123", "0", "0", "0"};
  reader.WeatherMaxPollSent();
  for (const char* line : lines) Feed(weather_type::kWeatherMax, line);
  EXPECT_EQ(weather.lastRefresh, 0u);
  Feed(weather_type::kWeatherMax, "12:34:56    +- past its slot of fifteen", 900);
  EXPECT_EQ(weather.lastRefresh, 900u);
  EXPECT_EQ(weather.pressure, 10132);
  EXPECT_EQ(weather.temperature, 649);
}

TEST_F(WeatherReader, WeatherMaxLinesAreCutToTheirSlots) {
  reader.WeatherMaxPollSent();
  Feed(weather_type::kWeatherMax, "10 08  ?? text past the slot is not kept");
  for (int i = 2; i <= 14; ++i) Feed(weather_type::kWeatherMax, "0");
  EXPECT_EQ(weather.windSpeed, 10);
  EXPECT_EQ(weather.windDirection, 180);
}

// The refusal text drops the five lines held and is not counted itself. If it were, the thirteen
// lines after it would already complete a set; if the five were kept, nine would.
TEST_F(WeatherReader, WeatherMaxRefusalStartsTheCountAgain) {
  reader.WeatherMaxPollSent();
  for (int i = 0; i < 5; ++i) Feed(weather_type::kWeatherMax, "1");
  Feed(weather_type::kWeatherMax, "INVALID COMMAND!  BUFFERS CLEARED");
  for (int i = 0; i < 13; ++i) Feed(weather_type::kWeatherMax, "0");
  EXPECT_EQ(weather.lastRefresh, 0u);
  Feed(weather_type::kWeatherMax, "0", 77);
  EXPECT_EQ(weather.lastRefresh, 77u);
}

// The five records of this station add up to 141 bytes, which is why 140 are left waiting. Zero
// bytes start no record, so each of the 141 counts as an error, and the buffer is emptied although
// nothing decoded.
TEST_F(WeatherReader, Wx200ParsesOnlyWithMoreThan140Held) {
  std::string records(140, '\0');
  Feed(weather_type::kWx200, records, 10);
  EXPECT_EQ(reader.heldBytes(), 140u);
  Feed(weather_type::kWx200, std::string(1, '\0'), 11);
  EXPECT_EQ(reader.heldBytes(), 0u);
  EXPECT_EQ(weather.lastRefresh, 0u);  // nothing decoded
  EXPECT_EQ(reader.wx200Errors(), 141);
}

struct DetectionCase {
  const char* name;
  const char* line;
  std::vector<int> detected;
};

class ModelDetection : public ::testing::TestWithParam<DetectionCase> {};

// A line that shows its model is reported through the effects and goes no further. Both types in
// the loop run through the same reader, so the recorded types are cleared before each read.
TEST_P(ModelDetection, SwitchesTheStationType) {
  OwnWeatherValues weather;
  RecordingWeatherEffects effects;
  WeatherStationReader reader(weather, effects);
  for (const int type : {weather_type::kNone, weather_type::kRainWise}) {
    effects.detectedTypes.clear();
    reader.Read(WeatherStationSettings{.stationType = type}, GetParam().line, 10);
    EXPECT_EQ(effects.detectedTypes, GetParam().detected);
  }
  EXPECT_EQ(weather, OwnWeatherValues{});  // the line itself is not stored
}

// The star and hash lines need their full fourteen characters to be recognised; thirteen give
// nothing. For the other models the first characters are enough, as "$ULTW" without a single field
// shows.
INSTANTIATE_TEST_SUITE_P(Table, ModelDetection,
                         ::testing::Values(DetectionCase{"UltimeterIIStar", "*C0A7E00000064", {2}},
                                           DetectionCase{"UltimeterIIHash", "#C0A7E00000064", {2}},
                                           DetectionCase{"ThirteenCharacters", "*C0A7E0000006", {}},
                                           DetectionCase{"Logger", "!!00A0", {3}},
                                           DetectionCase{"Packet", "$ULTW", {3}},
                                           DetectionCase{"Complete", "&CR", {3}},
                                           DetectionCase{"Other", "hello", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Commands end in a carriage return, and "LOOP" is followed by two blanks that belong to the
// command. A station that sends without being asked gives std::nullopt, not an empty text.
TEST(WeatherStartCommands, ByStationType) {
  EXPECT_EQ(WeatherStartCommand(weather_type::kHeathkit), "ATXSA\r");
  EXPECT_EQ(WeatherStartCommand(weather_type::kDavis), "LOOP  \r");
  EXPECT_EQ(WeatherStartCommand(weather_type::kDavisNoPressure), "LOOP  \r");
  EXPECT_EQ(WeatherStartCommand(weather_type::kWeatherMax), "DRTDA\r");
  EXPECT_EQ(WeatherStartCommand(weather_type::kUltimeterII), std::nullopt);
}

}  // namespace
}  // namespace korvane
