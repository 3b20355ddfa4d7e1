// The text readers of the home weather stations: one function per line
// form, from the line's bytes to a reading. None reads past the line's
// end; a field the line does not reach in full reads as no value.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "devices/weather/own_weather_store.hpp"

namespace korvane {

// Compass text (its first three characters, padded with spaces) to
// degrees: "N" 0, "NNE" 22 ... "NNW" 337; anything else 0.
int CompassDegrees(std::string_view text);

// Ultimeter II: «*C0A7E00000064» -> 270 degrees, 10 mph, 70.0 F, rain 100.
// "#" or "*" and 13 hexadecimal digits, exactly 14 characters: direction
// (one digit x 22.5), speed (two; "#" lines x 10 / 16), temperature (two;
// tenths F = (v x 5 - 280) x 2, valid -559 to 1489), four unused, rain
// counter (four, x the gauge factor). Stored with inside temperature 0,
// pressure 0, gust -1, humidities 0.
std::optional<StationReading> ReadUltimeterIILine(std::string_view line, int rainGaugeFactor);

// Ultimeter 2000 lines of four-hexadecimal-digit fields: "!!" (at least 42
// characters), "$U" and "&C" (at least 448). A field that is not four
// hexadecimal digits reads 0; a field beyond the line's end reads as no
// value. Nothing for any other line.
//   «!!00A000BE02EB000027F700000226000000000000» -> 10 mph from 267, 74.7 F.
std::optional<StationReading> ReadUltimeter2000Line(std::string_view line, int rainGaugeFactor);

// Texas Weather Instruments: character 2 is ":"; wind direction as
// compass text at 15-17, whole numbers at 18 (speed / 16), 29 (inside
// temperature) and 35 (temperature), decimals at 45 (pressure, inches of
// mercury) and 52 (rain, inches). A column beyond the line reads as no
// value. Stored with gust -1 and humidities 0.
std::optional<StationReading> ReadTexasLine(std::string_view line);

// WeatherMAX: the fourteen lines after a "DRTDA" command, each cut to its
// slot (7 characters, the 14th 15). Read only when every kept line holds
// only spaces, "+", "-", digits and ":"; line 1 speed and its direction
// code from the third character (x 225 / 10), lines 3 and 4 inside and
// outside temperature in tenths of a degree C, line 5 pressure in
// hundredths of an inch of mercury, lines 7 and 8 inside and outside
// humidity, line 10 the rain counter. Stored with gust -1.
inline constexpr std::size_t kWeatherMaxLines = 14;
inline constexpr std::size_t kWeatherMaxSlot = 7;
inline constexpr std::size_t kWeatherMaxLastSlot = 15;
std::optional<StationReading> ReadWeatherMaxLines(const std::array<std::string, kWeatherMaxLines>& lines);

// Capricorn II: a label, then a value, a second word and a unit.
//   «OUTSIDE TEMP 20.0 DEG C» -> 680 tenths F.
enum class CapricornValue {
  InsideTemperature,   // tenths F
  OutsideTemperature,  // tenths F
  WindDirection,       // degrees
  WindSpeed,           // miles per hour
  HighWindSpeed,       // miles per hour (the gust)
  Barometer,           // tenths of a millibar
  Humidity,            // percent
};
struct CapricornReading {
  CapricornValue value = CapricornValue::Humidity;
  int amount = 0;
  bool operator==(const CapricornReading&) const = default;
};
// Temperatures in C are tenths F = v x 18 + 320; wind in km/h ("K" unit)
// is divided by 1.609. Nothing for an unknown label or a missing number.
std::optional<CapricornReading> ReadCapricornLine(std::string_view line);

// Heathkit 5001: one value per line, the first character naming it, the
// number a whole number from character 1 on.
enum class HeathkitValue {
  Barometer,          // "B": tenths of a millibar (from hundredths of an inch)
  Humidity,           // "H"
  Rain,               // "R": the rain counter
  Temperature,        // "T": tenths F (from whole degrees)
  Gust,               // "W": speed and direction
  InsideHumidity,     // "h"
  InsideTemperature,  // "t": tenths F
  Wind,               // "w": speed and direction
};
struct HeathkitReading {
  HeathkitValue value = HeathkitValue::Humidity;
  int amount = 0;
  int direction = 0;  // "W" and "w"
  bool operator==(const HeathkitReading&) const = default;
};
// «W012K270»: a "K" at character 4 means km/h (x 10 / 16); the direction
// from character 5. Nothing for another first character or a missing number.
std::optional<HeathkitReading> ReadHeathkitLine(std::string_view line);

// A whole number with an optional sign at `at`, reading no further than
// the text; nothing without a digit.
std::optional<int> WholeNumberAt(std::string_view text, std::size_t at);

}  // namespace korvane
