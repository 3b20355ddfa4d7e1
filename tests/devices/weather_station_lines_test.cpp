/*
 * Checks the parsers that turn one line of station text, or a set of fourteen for the WeatherMax,
 * into a StationReading or a single labelled value. Literal lines go in, and the results are
 * compared with numbers in the internal scales, such as tenths of a millibar, whole miles per hour
 * and hundredths of an inch of rain. A refused line gives std::nullopt, while a field missing from
 * an accepted line gives a marker such as -1, 0 or an empty optional. The tests share no state, so
 * their order does not matter.
 */
#include "devices/weather/weather_station_lines.hpp"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

struct LineCase {
  const char* name;
  std::string line;
  int gauge;
  std::optional<StationReading> expected;
};

// Builds the expected result of an Ultimeter II line. The parser has to report 0 for the inside
// temperature, so that is set here; fields not named keep the defaults of StationReading.
StationReading Reading(std::optional<int> temperature, std::optional<int> speed, std::optional<int> direction,
                       int rain) {
  StationReading r;
  r.temperature = temperature;
  r.windSpeed = speed;
  r.windDirection = direction;
  r.rainCounter = rain;
  r.insideTemperature = 0;
  return r;
}

class UltimeterIILines : public ::testing::TestWithParam<LineCase> {};

TEST_P(UltimeterIILines, ReadAsExpected) {
  const LineCase& c = GetParam();
  EXPECT_EQ(ReadUltimeterIILine(c.line, c.gauge), c.expected);
}

// The star line splits into direction C, speed 0A, temperature 7E and a counter ending in 0064. C
// is 12 steps of 22.5 degrees, so 270; 0x7E is 126, less 56 gives 70 degrees, stored as 700; 0x64
// is 100. In the same way 0x20 gives 32 - 56 = -24 degrees, and 0xFF gives 199, which is refused.
// A leading "#" marks a metric speed, so 10 becomes 6 miles per hour. Thirteen or fifteen
// characters are refused, fourteen are read.
INSTANTIATE_TEST_SUITE_P(
    Table, UltimeterIILines,
    ::testing::Values(
        LineCase{"StarLineInMilesPerHour", "*C0A7E00000064", 1, Reading(700, 10, 270, 100)},
        LineCase{"HashLineInTenthsOfKilometres", "#C0A7E00000064", 1, Reading(700, 6, 270, 100)},
        LineCase{"TenthInchGaugeMultipliesTheCounter", "*C0A7E00000064", 10, Reading(700, 10, 270, 1000)},
        LineCase{"FifteenCharacters", "*C0A7E000000640", 1, std::nullopt},
        LineCase{"BelowZeroNorthAndCalm", "*0002000000000", 1, Reading(-240, 0, 0, 0)},
        LineCase{"TemperatureAboveRange", "*C0AFF00000064", 1, std::nullopt},
        LineCase{"NotHexadecimal", "*C0G7E00000064", 1, std::nullopt},
        LineCase{"OneShort", "*C0A7E0000006", 1, std::nullopt},
        LineCase{"OtherLeader", "!C0A7E00000064", 1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The values behind the "!!" line. 0x00A0 is 160 tenths of a kilometre per hour, 9.9 miles,
// rounded to 10. 0x00BE is 190 of 256 steps round the compass, so 267 degrees. 0x02EB is 747 and
// 0x27F7 is 10231, both taken as they are, and 0x0226 is 550 tenths of a percent, so 55.
StationReading Logger() {
  StationReading r;
  r.windSpeed = 10;
  r.windDirection = 267;
  r.temperature = 747;
  r.rainCounter = 0;
  r.pressure = 10231;
  r.insideTemperature = 0;
  r.humidity = 55;
  r.insideHumidity = 0;
  return r;
}

TEST(Ultimeter2000Lines, DataLoggerLineGivesEveryField) {
  EXPECT_EQ(ReadUltimeter2000Line("!!00A000BE02EB000027F700000226000000000000", 1), Logger());
}

// The same line with 41 characters instead of 42. A data logger line is refused as a whole when it
// is short, unlike the packet line further down.
TEST(Ultimeter2000Lines, DataLoggerLineOneShortIsRefused) {
  EXPECT_EQ(ReadUltimeter2000Line("!!00A000BE02EB000027F70000022600000000000", 1), std::nullopt);
}

// One bad field does not cost the rest of the line here, whereas an Ultimeter II line with a bad
// digit is refused. The 0 it leaves cannot be told from a wind from the north.
TEST(Ultimeter2000Lines, FieldThatIsNotHexadecimalReadsZero) {
  const auto r = ReadUltimeter2000Line("!!00A0ZZZZ02EB000027F700000226000000000000", 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->windDirection, 0);
}

TEST(Ultimeter2000Lines, RainCounterIsMaskedAndScaledByTheGauge) {
  // 0x1234 & 0x0FFF = 0x234 = 564.
  const std::string line = "!!00A000BE02EB123427F700000226000000000000";
  EXPECT_EQ(ReadUltimeter2000Line(line, 1)->rainCounter, 564);
  // The mask comes before the gauge factor: 564 * 10 = 5640. Scaling first would let the mask cut
  // the product.
  EXPECT_EQ(ReadUltimeter2000Line(line, 10)->rainCounter, 5640);
}

TEST(Ultimeter2000Lines, PacketLineFieldsBeyondTheLineReadAsNoValue) {
  // Peak speed, direction and a temperature cut after two digits.
  const auto r = ReadUltimeter2000Line("$ULTW00A000BE02", 1);
  // A packet line may stop early, and the fields it lacks get different markers: an empty optional
  // for the temperature, -1 for the rain counter, 0 for pressure and humidity. Code that uses the
  // reading has to know which marker belongs to which field.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->gust, 10);
  EXPECT_EQ(r->windSpeed, 10);  // short line: the peak speed
  EXPECT_EQ(r->windDirection, 267);
  EXPECT_EQ(r->temperature, std::nullopt);
  EXPECT_EQ(r->rainCounter, -1);
  EXPECT_EQ(r->pressure, 0);
  EXPECT_EQ(r->humidity, 0);
}

TEST(Ultimeter2000Lines, PacketLineWithCurrentSpeed) {
  std::string line = "$ULTW0140" "00BE" "02EB" "0010" "27F7" "0000" "0000" "0000" "0226";
  // The nine fields end at character 41, and the zeros fill the line up to column 57, where the
  // current speed stands. With that field there, 0x0140 (32 km/h, 20 miles) is the gust alone, and
  // 0x00A0 gives the wind speed of 10.
  line += std::string(57 - line.size(), '0') + "00A0";
  const auto r = ReadUltimeter2000Line(line, 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->gust, 20);
  EXPECT_EQ(r->windSpeed, 10);
  EXPECT_EQ(r->rainCounter, 16);
  EXPECT_EQ(r->pressure, 10231);
  EXPECT_EQ(r->humidity, 55);
}

TEST(Ultimeter2000Lines, CompleteRecordNeeds448Characters) {
  std::string line = "&C00" "00A0" "00BE" "0000" "0800" "0000" "02EB" "0010" "27F7";
  // The header and eight fields take 36 characters. The filling puts the inside temperature at
  // column 48 (0x02D0 = 720), the humidity at 52 and the inside humidity at 56 (0x0190 = 400
  // tenths, so 40).
  line += std::string(48 - line.size(), '0') + "02D0" "0226" "0190";
  line.resize(447, '0');
  EXPECT_EQ(ReadUltimeter2000Line(line, 1), std::nullopt);
  line.push_back('0');
  const auto r = ReadUltimeter2000Line(line, 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->windSpeed, 10);
  EXPECT_EQ(r->windDirection, 267);
  EXPECT_EQ(r->gust, 0);  // the low byte 0x00 of 0x0800 taken as a direction, / 16
  EXPECT_EQ(r->temperature, 747);
  EXPECT_EQ(r->insideTemperature, 720);
  EXPECT_EQ(r->humidity, 55);
  EXPECT_EQ(r->insideHumidity, 40);
}

// A Texas line with texts at their columns.
std::string TexasLine(std::size_t length) {
  std::string line(60, ' ');
  // Replaces as many characters as the text has, so the later columns do not shift.
  auto put = [&line](std::size_t at, std::string_view text) { line.replace(at, text.size(), text); };
  put(0, "12:34");
  put(15, "WSW");
  put(18, "160");
  put(29, "72");
  put(35, "65");
  put(45, "29.92");
  put(52, "1.23");
  line.resize(length);
  return line;
}

// Speed "160" is tenths of a kilometre per hour and gives 10 miles. "29.92" inches becomes 10132
// tenths of a millibar, and "1.23" inches becomes 123 hundredths. The station sends no gust, which
// is reported as -1.
TEST(TexasLines, EveryColumnRead) {
  const auto r = ReadTexasLine(TexasLine(60));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->windDirection, 247);
  EXPECT_EQ(r->windSpeed, 10);
  EXPECT_EQ(r->insideTemperature, 72);
  EXPECT_EQ(r->temperature, 65);
  EXPECT_EQ(r->pressure, 10132);
  EXPECT_EQ(r->rainCounter, 123);
  EXPECT_EQ(r->gust, -1);
}

TEST(TexasLines, ColumnsBeyondTheLineReadAsNoValue) {
  const auto r = ReadTexasLine(TexasLine(40));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->temperature, 65);
  EXPECT_EQ(r->pressure, 0);
  EXPECT_EQ(r->rainCounter, -1);
  // The temperature starts at column 35, so a line of 36 characters still holds its "6". A number
  // cut by the end of the line is read from the digits that are left, not dropped.
  const auto cut = ReadTexasLine(TexasLine(36));  // the temperature's first digit only
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->temperature, 6);
  EXPECT_EQ(ReadTexasLine(TexasLine(16)), std::nullopt);  // nothing but a time
  EXPECT_EQ(ReadTexasLine("12-34"), std::nullopt);
}

// Points lie 22.5 degrees apart and the half is cut off: NNE is 22, WSW 247, NNW 337. Padding and
// a fourth character are ignored. Unknown or empty text gives 0, the same as north.
TEST(CompassTexts, PointsAndPadding) {
  EXPECT_EQ(CompassDegrees("N"), 0);
  EXPECT_EQ(CompassDegrees("NNE"), 22);
  EXPECT_EQ(CompassDegrees("E  "), 90);
  EXPECT_EQ(CompassDegrees("WSW"), 247);
  EXPECT_EQ(CompassDegrees("NNWX"), 337);
  EXPECT_EQ(CompassDegrees("XYZ"), 0);
  EXPECT_EQ(CompassDegrees(""), 0);
}

std::array<std::string, kWeatherMaxLines> WeatherMaxLines() {
  return {"10 08", "0", "220", "183", "2992", "0", "40", "55", "0", "123", "0", "0", "0", "12:34:56"};
}

// The first line holds the speed and a compass step: 8 * 22.5 = 180. Temperatures arrive in tenths
// of a degree Celsius, so 183 is 18.3 C or 64.94 F, cut to 649. The position in the array alone
// decides what a number means.
TEST(WeatherMaxLines, FourteenLinesRead) {
  const auto r = ReadWeatherMaxLines(WeatherMaxLines());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->windSpeed, 10);
  EXPECT_EQ(r->windDirection, 180);
  EXPECT_EQ(r->insideTemperature, 716);
  EXPECT_EQ(r->temperature, 649);
  EXPECT_EQ(r->pressure, 10132);
  EXPECT_EQ(r->insideHumidity, 40);
  EXPECT_EQ(r->humidity, 55);
  EXPECT_EQ(r->rainCounter, 123);
  EXPECT_EQ(r->gust, -1);
}

// One bad line refuses the whole set; no partial reading comes back.
TEST(WeatherMaxLines, OtherCharactersOrOverlongLinesRefused) {
  auto lines = WeatherMaxLines();
  lines[4] = "29.92";
  EXPECT_EQ(ReadWeatherMaxLines(lines), std::nullopt);
  lines = WeatherMaxLines();
  lines[2] = "12345678";  // longer than its slot of 7
  EXPECT_EQ(ReadWeatherMaxLines(lines), std::nullopt);
}

struct CapricornCase {
  const char* name;
  const char* line;
  std::optional<CapricornReading> expected;
};

class CapricornLines : public ::testing::TestWithParam<CapricornCase> {};

TEST_P(CapricornLines, ReadAsExpected) { EXPECT_EQ(ReadCapricornLine(GetParam().line), GetParam().expected); }

// The last letter gives the unit: 20.0 C becomes 68.0 F, stored as 680, and 16.09 K divided by
// 1.609 is 10 miles. "HIGH WIND SPEED" contains "WIND SPEED", so the labels have to be told apart
// by more than a search for the shorter text.
INSTANTIATE_TEST_SUITE_P(
    Table, CapricornLines,
    ::testing::Values(
        CapricornCase{"CelsiusTwentyIsSixtyEight", "OUTSIDE TEMP 20.0 DEG C",
                      CapricornReading{CapricornValue::OutsideTemperature, 680}},
        CapricornCase{"CelsiusBelowZero", "OUTSIDE TEMP -10.0 DEG C",
                      CapricornReading{CapricornValue::OutsideTemperature, 140}},
        CapricornCase{"Fahrenheit", "INSIDE TEMP 72.5 DEG F",
                      CapricornReading{CapricornValue::InsideTemperature, 725}},
        CapricornCase{"KilometresDividedToMiles", "WIND SPEED 16.09 AVG K",
                      CapricornReading{CapricornValue::WindSpeed, 10}},
        CapricornCase{"MilesAsThey Are", "WIND SPEED 12 AVG M", CapricornReading{CapricornValue::WindSpeed, 12}},
        CapricornCase{"GustInKilometres", "HIGH WIND SPEED 32.18 MAX K",
                      CapricornReading{CapricornValue::HighWindSpeed, 20}},
        CapricornCase{"Direction", "WIND DIRECTION WSW", CapricornReading{CapricornValue::WindDirection, 247}},
        CapricornCase{"Barometer", "BAROMETER 29.92 IN HG", CapricornReading{CapricornValue::Barometer, 10132}},
        CapricornCase{"Humidity", "HUMIDITY 55 PCT %", CapricornReading{CapricornValue::Humidity, 55}},
        CapricornCase{"NoNumber", "OUTSIDE TEMP", std::nullopt},
        CapricornCase{"UnknownLabel", "RAIN 1.00 IN", std::nullopt}),
    [](const auto& info) {
      std::string name = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in the name of a parameterised
      // test, and one case name above holds a space.
      std::erase(name, ' ');
      return name;
    });

struct HeathkitCase {
  const char* name;
  const char* line;
  std::optional<HeathkitReading> expected;
};

class HeathkitLines : public ::testing::TestWithParam<HeathkitCase> {};

TEST_P(HeathkitLines, ReadAsExpected) { EXPECT_EQ(ReadHeathkitLine(GetParam().line), GetParam().expected); }

// The case of the first letter matters: "T" is the outside temperature and "t" the inside one, "W"
// the gust and "w" the wind. After the speed, "K" means kilometres (32 / 1.609 = 19.9, so 20) and
// a blank means miles. The third member carries the wind direction and is 0 for the other kinds.
INSTANTIATE_TEST_SUITE_P(
    Table, HeathkitLines,
    ::testing::Values(HeathkitCase{"Barometer", "B2992", HeathkitReading{HeathkitValue::Barometer, 10132, 0}},
                      HeathkitCase{"Temperature", "T70", HeathkitReading{HeathkitValue::Temperature, 700, 0}},
                      HeathkitCase{"InsideTemperature", "t68", HeathkitReading{HeathkitValue::InsideTemperature, 680, 0}},
                      HeathkitCase{"Humidity", "H55", HeathkitReading{HeathkitValue::Humidity, 55, 0}},
                      HeathkitCase{"Rain", "R123", HeathkitReading{HeathkitValue::Rain, 123, 0}},
                      HeathkitCase{"GustInKilometres", "W032K270", HeathkitReading{HeathkitValue::Gust, 20, 270}},
                      HeathkitCase{"WindInMiles", "w010 180", HeathkitReading{HeathkitValue::Wind, 10, 180}},
                      HeathkitCase{"NoNumber", "B", std::nullopt},
                      HeathkitCase{"OtherLetter", "X12", std::nullopt},
                      HeathkitCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvane
