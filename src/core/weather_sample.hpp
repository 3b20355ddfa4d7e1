// One weather sample as a decoder reads it from a received report, before
// it is stored in the station: thirteen signed 16-bit values, cleared before
// each report. Units are those the station record keeps: whole degrees
// Fahrenheit, miles per hour, degrees, hundredths of an inch of rain,
// tenths of a millibar, percent.
#pragma once

#include <cstdint>
#include <optional>

#include "core/fixed_text.hpp"

namespace korvane {

struct WeatherSample {
  std::int16_t leading1 = 0;
  std::int16_t leading2 = 0;
  std::int16_t rainLastHour = 0;
  std::int16_t rain24Hours = 0;
  std::int16_t rainSinceMidnight = 0;
  std::int16_t temperature = 0;
  std::int16_t temperature2 = 0;
  std::int16_t windDirection = 0;
  std::int16_t windSpeed = 0;
  std::int16_t windGust = 0;
  std::int16_t pressure = 0;  // tenths of a millibar
  std::int16_t humidity = 0;
  std::int16_t last = 0;
  bool operator==(const WeatherSample&) const = default;
};

// A weather report as a decoder read it, before the station update stores
// it (StoreWeatherReading).
enum class WeatherForm : std::uint8_t {
  Raw,      // a weather station's data string relayed by its owner ("!!", "$ULTW", "#", "*")
  Bracket,  // the fixed-column "[" report
  Comment,  // weather values in a comment ("_" without a position)
};

struct WeatherReading {
  WeatherForm form = WeatherForm::Raw;
  std::optional<WeatherSample> sample;  // none: a raw string its reader could not read
  std::optional<FixedText<4>> stationType;
  std::int32_t minuteOfDay = 0;            // of the report's stamp (Bracket, Comment)
  std::optional<std::int32_t> altitude;    // a comment's "A=" value
  bool platformJ = false;                  // a comment's "j" code
};

}  // namespace korvane
