// Every weather station reader fed with what a station on the wrong baud
// rate, a cut cable or line noise gives: every prefix of a valid line and
// of a Davis block, and seeded random bytes. Each piece lies in a buffer of
// exactly its size, so that a read past its end is a heap overflow that the
// sanitiser build reports. Nothing may refresh the weather but a reading
// that decoded.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "devices/weather/weather_station_reader.hpp"
#include "devices/weather_fakes.hpp"

namespace korvane {
namespace {

using testing::RecordingWeatherEffects;

std::string Complete2000() {
  std::string line = "&C00";
  line.resize(448, '0');
  return line;
}

struct Sample {
  int type;
  std::string line;
};

std::vector<Sample> ValidSamples() {
  std::string texas(60, ' ');
  texas.replace(0, 5, "12:34");
  texas.replace(15, 3, "WSW");
  texas.replace(35, 2, "65");
  texas.replace(45, 5, "29.92");
  texas.replace(52, 4, "1.23");
  return {
      {weather_type::kUltimeterII, "*C0A7E00000064"},
      {weather_type::kUltimeter2000, "!!00A000BE02EB000027F700000226000000000000"},
      {weather_type::kUltimeter2000, "$ULTW0140" "00BE" "02EB" "0010" "27F7" "0000" "0000" "0000" "0226" "0000000000000000" "00A0"},
      {weather_type::kUltimeter2000, Complete2000()},
      {weather_type::kTexas, texas},
      {weather_type::kCapricorn, "OUTSIDE TEMP 20.0 DEG C"},
      {weather_type::kCapricorn, "WIND DIRECTION WSW"},
      {weather_type::kHeathkit, "W032K270"},
      {weather_type::kHeathkit, "B2992"},
      {weather_type::kWeatherMax, "12:34:56    +-"},
  };
}

void FeedExact(WeatherStationReader& reader, int type, std::string_view bytes, ClockSeconds now) {
  std::vector<char> exact(bytes.begin(), bytes.end());
  reader.Read(WeatherStationSettings{.stationType = type}, std::string_view(exact.data(), exact.size()), now);
}

TEST(WeatherReaderRobustness, EveryPrefixOfAValidLineIsReadWithinIt) {
  for (const Sample& sample : ValidSamples()) {
    OwnWeatherValues weather;
    RecordingWeatherEffects effects;
    WeatherStationReader reader(weather, effects);
    for (std::size_t n = 0; n <= sample.line.size(); ++n) {
      FeedExact(reader, sample.type, std::string_view(sample.line).substr(0, n), 100);
    }
  }
}

TEST(WeatherReaderRobustness, DavisBlockCutAnywhereAndNoiseAround) {
  const unsigned char b[] = {0x01, 0xd0, 0x02, 0x8a, 0x02, 0x05, 0x0e, 0x01, 0xe0,
                             0x74, 0x28, 0x37, 0x7b, 0x00, 0x00, 0x00, 0x95, 0xd8};
  const std::string block(reinterpret_cast<const char*>(b), sizeof b);
  for (std::size_t cut = 1; cut < block.size(); ++cut) {
    OwnWeatherValues weather;
    RecordingWeatherEffects effects;
    WeatherStationReader reader(weather, effects);
    FeedExact(reader, weather_type::kDavis, block.substr(0, cut), 10);
    EXPECT_EQ(weather.lastRefresh, 0u) << cut;
    FeedExact(reader, weather_type::kDavis, "\x01\x01\x01", 11);
    EXPECT_EQ(weather.lastRefresh, 0u) << cut;
    FeedExact(reader, weather_type::kDavis, block, 12);
    EXPECT_EQ(weather.lastRefresh, 12u) << "a whole block after the noise decodes (cut " << cut << ")";
    EXPECT_EQ(weather.temperature, 650);
  }
}

TEST(WeatherReaderRobustness, RandomBytesNeverRefreshTheWeather) {
  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 600);
  for (const int type : {weather_type::kUltimeterII, weather_type::kUltimeter2000, weather_type::kHeathkit,
                         weather_type::kDavis, weather_type::kTexas, weather_type::kWeatherMax,
                         weather_type::kCapricorn, weather_type::kWx200, weather_type::kNone}) {
    OwnWeatherValues weather;
    RecordingWeatherEffects effects;
    WeatherStationReader reader(weather, effects);
    for (int i = 0; i < 300; ++i) {
      std::string bytes(static_cast<std::size_t>(length(random)), '\0');
      // High bytes only: no digit, letter, "!", "$", "&", "#", "*" or ":"
      // that could make a valid reading by chance.
      for (char& c : bytes) c = static_cast<char>(0x80 | byte(random));
      FeedExact(reader, type, bytes, 50);
    }
    EXPECT_EQ(weather.lastRefresh, 0u) << "type " << type;
    EXPECT_LE(reader.heldBytes(), kWeatherRingBytes);
  }
}

}  // namespace
}  // namespace korvane
