// The common store every reader but the Heathkit and Capricorn ones uses,
// the alarm check, and the steps the tick and the settings run on the own
// weather values: reset, clear extremes, day event, minute and hour shifts.
#pragma once

#include <optional>

#include "devices/weather/own_weather.hpp"

namespace korvane {

// One reading as a station gave it. A value the reading did not carry
// (an incomplete field, a column beyond the line) is left out and the
// store passes over it.
struct StationReading {
  std::optional<int> temperature;        // tenths of a degree F
  std::optional<int> insideTemperature;  // as reported
  int pressure = 0;                      // tenths of a millibar; 0 none
  std::optional<int> windSpeed;          // miles per hour
  std::optional<int> windDirection;      // degrees
  int gust = -1;                         // miles per hour; -1 none
  int humidity = 0;                      // percent; outside 1 to 100 none
  int insideHumidity = 0;
  int rainCounter = -1;                  // hundredths of an inch; negative none
  bool operator==(const StationReading&) const = default;
};

// Stores a reading in the order of the spike filter, inside temperature,
// pressure extremes, wind peak and gust, wind, humidities, rain increase
// (weather-now on HF, VHF and TCP/IP), the first-reading history fill, the
// rain totals and the pressure trend. It neither sets the refresh time nor
// runs the alarm check: AcceptReading does both after a reader stored.
void StoreWeatherReading(OwnWeatherValues& weather, const StationReading& reading, ClockSeconds now,
                         WeatherEffects& effects);

// What a reader does after each accepted reading: the refresh time, the
// alarm check, and the display notice when the whole-degree temperature,
// the rain counter, the pressure or the wind speed changed since `before`.
void AcceptReading(OwnWeatherValues& weather, const OwnWeatherValues& before, ClockSeconds now,
                   const WeatherStationSettings& settings, WeatherEffects& effects);

// Weather-now on HF, VHF and TCP/IP when the wind is above the high-wind
// limit or the whole-degree temperature below the low or above the high
// temperature limit (each only when set).
void WeatherAlarmCheck(const OwnWeatherValues& weather, const WeatherStationSettings& settings,
                       WeatherEffects& effects);

// Start-up and a confirmed weather settings dialog: extremes cleared, the
// histories emptied and unstarted, the rain start time cleared and the
// midnight counter -1; the current values stay.
void ResetOwnWeather(OwnWeatherValues& weather);
// "Clear WX Hi/Low": temperature low 999 and high -999, wind peak, its
// direction and the gust 0.
void ClearWeatherExtremes(OwnWeatherValues& weather);
// Day event: the rain counter now is the midnight counter.
void StoreRainBase(OwnWeatherValues& weather);
// Minute event: the per-minute rain list moves one place (oldest out).
void ShiftRainMinuteHistory(OwnWeatherValues& weather);
// Hour event: the hourly rain list and the pressure list move one place.
void ShiftWeatherHourHistories(OwnWeatherValues& weather);

// Manual entry's values as the weather settings dialog gives them.
struct ManualWeatherEntry {
  std::optional<double> temperature;  // degrees F
  std::optional<double> windSpeed;    // miles per hour
  std::optional<int> windDirection;   // degrees
  std::optional<double> rainLastHour;  // hundredths of an inch
  std::optional<double> rainLastDay;
  std::optional<double> pressure;     // tenths of a millibar, or whole millibars below 8000
};

// The dialog's values become the own weather values (temperature at most
// 120.0 F, direction at most 360, a pressure below 8000 taken as whole
// millibars), then the refresh time is set.
void ApplyManualWeather(OwnWeatherValues& weather, const ManualWeatherEntry& entry, ClockSeconds now);

}  // namespace korvane
