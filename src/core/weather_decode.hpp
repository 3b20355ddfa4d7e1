// Weather reports of other stations: the weather values in a position
// comment, storm comments, the fixed-column "[" report and the relayed raw
// data strings. The parsers here are pure; the station update stores what
// they read (StoreWeatherReading, decoder_handoffs.hpp).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/weather_sample.hpp"

namespace korvane {

inline constexpr std::size_t kWeatherValueLength = 15;  // characters of one coded value
inline constexpr std::uint16_t kPlatformCodeJ = 20307;   // "j" code of a comment

struct CommentWeather {
  WeatherSample sample;
  std::optional<std::int32_t> altitude;    // "A=" value
  std::optional<std::string> stationType;  // three characters after a type code
  bool platformJ = false;                  // a "j" code was seen
  bool operator==(const CommentWeather&) const = default;
};

// Weather values in the comment of a position with a weather symbol:
//   "220/004g005t077r000p000P000h50b09900kU2K"
//   -> wind from 220 at 4, gust 5, 77 F, humidity 50, 990.0 mb, type "U2K".
// Nothing unless the fourth character is "/". A value of dots or spaces
// ("..." wind, "g...", "t...") is no value and reads 0, never a number.
std::optional<CommentWeather> ParseCommentWeather(std::string_view comment);
// The comment's values as a reading for the station update, with the
// minute of day of the report's stamp.
WeatherReading CommentWeatherReading(const CommentWeather& weather, std::int32_t minuteOfDay);

struct StormReport {
  std::int16_t course = 0;
  std::int16_t speed = 0;
  std::int16_t stormType = 0;  // first letter in the high byte
  std::int16_t wind = 0;
  std::int16_t gust = 0;
  std::int16_t pressure = 0;  // whole millibars
  std::array<std::int16_t, 3> radii{};
  bool thirdRadius = false;         // "%" and the third radius present
  std::optional<std::string> text;  // up to 12 characters after the third radius
  bool operator==(const StormReport&) const = default;
};

// A storm comment (position with the storm symbol):
//   "090/015/HC/100^120/950>050&100%150"
//   -> course 90, speed 15, type "HC", wind 100, gust 120, 950 mb,
//      radii 50, 100 and 150.
std::optional<StormReport> ParseStormReport(std::string_view comment);

struct BracketWeather {
  WeatherSample sample;
  std::int32_t minuteOfDay = 0;
  std::string stationType;  // the characters 47-50 that the field carries
  bool operator==(const BracketWeather&) const = default;
};

// The fixed-column "[" report (columns from 0): hour at 5, minute at 7,
// direction 10, speed 14, gust 18, temperature 22, rain last hour 26,
// rain 24 hours 30, rain since midnight 34, humidity 38, pressure 41,
// station type 47-50:
//   "[WXR 1542 270 010 015 072 001 002 003 55 10132 DAVS"
// Nothing for a field too short to reach the pressure.
std::optional<BracketWeather> ParseBracketWeather(std::string_view field);

}  // namespace korvane
