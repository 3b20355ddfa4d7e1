// Storing a received weather sample in its station: the weather alarms, the
// pressure and temperature trends and the station's weather values.
#pragma once

#include <cstdint>

#include "core/reception_effects.hpp"
#include "core/station.hpp"
#include "core/weather_sample.hpp"

namespace korvane {

// Symbol code the program gives a station whose weather raised an alarm.
inline constexpr char kWeatherAlarmSymbol = 11;
// Symbol code of a station that relays a raw weather-station string.
inline constexpr char kWeatherStationSymbol = 10;

// The operator's weather alarm limits; 0 switches an alarm off.
struct WeatherAlarmLimits {
  std::int32_t lowTemperature = 0;    // whole degrees F ("Low")
  std::int32_t highTemperature = 0;   // whole degrees F ("Hi")
  std::int32_t highWind = 0;          // miles per hour
  std::int32_t deltaTemperature = 0;  // degrees F per minute ("Delta")
};

enum class AlarmMessages { No, Yes };

// Alarms first, each tested on its own and in this order: high wind (8000),
// delta temperature (6003), high temperature (6002), low temperature
// (6001). Each that fires gives the station the alarm symbol and counts
// it; with AlarmMessages::Yes it also raises its sound with the callsign.
// Then the trends, then the values; the weather list is told to refresh.
void StoreWeatherSample(Station& station, const WeatherSample& sample, ClockSeconds now,
                        AlarmMessages messages, const WeatherAlarmLimits& limits,
                        ReceptionEffects& effects);

}  // namespace korvane
