// Readers of the raw data strings of Peet Bros weather stations, as their
// owners relay them on the air. They read a received text into a weather
// sample; nothing here keeps state.
#pragma once

#include <optional>
#include <string_view>

#include "core/weather_sample.hpp"

namespace korvane {

// Valid temperatures of both models, tenths of a degree Fahrenheit.
inline constexpr int kUltimeterLowestTenths = -559;
inline constexpr int kUltimeterHighestTenths = 1489;
inline constexpr std::size_t kUltimeterIILength = 14;
inline constexpr std::size_t kUltimeterLoggerMinimumLength = 42;

// Ultimeter II record: "#" or "*", then hexadecimal digits: direction (one
// digit x 22.5 degrees), speed (two; "#" records in tenths of a km/h x 10 /
// 16), temperature (two; tenths F = (value x 5 - 280) x 2), four unused,
// rain counter (four).
//   "#50B7500820022" -> direction 112, speed 6 mph, temperature 61 F.
// Only the first 14 characters are read; nothing when they do not hold
// hexadecimal digits where values stand or the temperature is out of range.
std::optional<WeatherSample> ReadUltimeterIIRecord(std::string_view text);

// Ultimeter 2000 records of four-hexadecimal-digit fields (a field that is
// not four hexadecimal digits reads 0): the data logger record "!!" (at
// least 42 characters) and the "$ULTW" packet record.
//   "!!00A000BE02EB000027F700000226000000000000"
//   -> 10 mph from 267, 74.7 F (stored 74), 1023.1 mb, humidity 55.
// Wind speeds in tenths of a km/h are divided by 16 (miles per hour),
// directions are the low byte x 1.40625, humidities in tenths of a percent
// are divided by 10, the temperature is a signed field in tenths of a
// degree. Nothing when the record is too short.
std::optional<WeatherSample> ReadUltimeter2000Record(std::string_view text);

}  // namespace korvane
