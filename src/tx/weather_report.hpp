// The own weather report: a positionless weather report of the own
// weather values, laid out by the type of the weather station.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tx/report_time.hpp"

namespace korvane {

// Weather station types of the settings (0 is none).
namespace weather_station_type {
inline constexpr int kManualEntry = 1;
inline constexpr int kRainWise = 10;
}  // namespace weather_station_type

// The own weather values the report is built from, in the units the
// weather readers keep.
struct WeatherReportValues {
  int stationType = 0;
  std::int16_t windDirection = 0;  // degrees
  std::int16_t windSpeed = 0;      // miles per hour
  std::int16_t gust = 0;           // miles per hour
  std::int16_t temperature = 0;    // tenths of a degree Fahrenheit
  std::int16_t rainLastHour = 0;   // hundredths of an inch
  std::int16_t rain24Hours = 0;    // hundredths of an inch
  std::int16_t rainCounter = 0;    // hundredths of an inch, running total
  std::int16_t rainCounterAtMidnight = -1;  // -1 after a reset
  std::int16_t humidity = 0;       // percent
  std::int16_t pressure = 0;       // tenths of a millibar
  bool operator==(const WeatherReportValues&) const = default;
};

// «_10090556c220s004g005t077r000p000P000h50b10132kDAV» and the carriage
// return: "_", the month-form time stamp of now, then "c" direction, "s"
// speed, "g" gust, "t" temperature (whole degrees, truncated toward zero),
// "r" rain last hour, "p" rain last 24 hours, "P" rain since midnight, each
// "%03d"; "h" humidity "%02d"; "b" pressure "%05d"; and the station type's
// four-character tail. Values out of range go out as the report rules
// say: a direction outside 0..360 as 0, negative speed, gust, rain and
// pressure as 0, a humidity outside 0..100 as 0 and 100 as 99, rain since
// midnight as 0 unless the counter has grown since midnight; a value too
// large for its field is sent as the field's largest value, so that every
// field keeps its width. Per type (weather_report_templates.hpp) some
// fields are dotted out. Nothing for type 10 (RainWise), for a type
// without a template, and for manual entry (type 1) while no value is set.
std::optional<std::string> WeatherReport(const WeatherReportValues& weather, const ReportTime& now);

}  // namespace korvane
