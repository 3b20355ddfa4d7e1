// The home weather station's values: the current readings, the daily
// extremes, the rain and pressure histories, the freshness time, and the
// 24-hour chart history that the five-minute sample fills. Every reader
// stores into these; the weather report, the weather display and the charts
// read them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/clock_seconds.hpp"

namespace korvane {

// Weather station types of the settings record.
namespace weather_type {
inline constexpr int kNone = 0;
inline constexpr int kManual = 1;
inline constexpr int kUltimeterII = 2;
inline constexpr int kUltimeter2000 = 3;
inline constexpr int kHeathkit = 4;
inline constexpr int kDavis = 5;
inline constexpr int kTexas = 6;
inline constexpr int kWeatherMax = 7;
inline constexpr int kCapricorn = 8;
inline constexpr int kWx200 = 9;
inline constexpr int kRainWise = 10;
inline constexpr int kDavisNoPressure = 11;
}  // namespace weather_type

// A weather report goes out only while the last accepted reading is younger.
inline constexpr std::uint32_t kWeatherFreshSeconds = 5400;

inline constexpr std::size_t kRainMinuteSlots = 60;
inline constexpr std::size_t kRainHourSlots = 24;
inline constexpr std::size_t kPressureHourSlots = 3;

// Temperature extremes after a reset, tenths of a degree F: any reading
// passes them.
inline constexpr std::int16_t kTemperatureLowUnset = 999;
inline constexpr std::int16_t kTemperatureHighUnset = -999;

struct OwnWeatherValues {
  std::int16_t rainCounter = 0;            // hundredths of an inch, as reported
  std::int16_t rainLastHour = 0;
  std::int16_t rain24Hours = 0;
  std::int16_t rainSinceMidnight = 0;
  std::int16_t rainCounterAtMidnight = -1;  // -1 after a reset
  std::int16_t rainFiveMinutes = 0;         // cleared at each five-minute sample
  std::int16_t windDirection = 0;           // degrees
  std::int16_t windSpeed = 0;               // miles per hour
  std::int16_t gust = 0;                    // highest speed of this five minutes
  std::int16_t gustDirection = 0;
  std::int16_t temperature = 0;             // tenths of a degree F
  std::int16_t temperatureCandidate = 0;    // the spike filter's running value
  std::int16_t insideTemperature = 0;
  std::int16_t humidity = 0;                // percent
  std::int16_t insideHumidity = 0;
  std::int16_t humidityLow = 0;
  std::int16_t humidityHigh = 0;
  std::int16_t pressure = 0;                // tenths of a millibar
  std::int16_t pressureLow = 0;
  std::int16_t pressureHigh = 0;
  ClockSeconds pressureLowTime = 0;
  ClockSeconds pressureHighTime = 0;
  std::int32_t pressureTrend = 0;           // -1 falling, 0 steady, 1 rising
  std::int16_t temperatureLow = kTemperatureLowUnset;
  std::int16_t temperatureHigh = kTemperatureHighUnset;
  ClockSeconds temperatureLowTime = 0;
  ClockSeconds temperatureHighTime = 0;
  std::int16_t windPeak = 0;
  std::int16_t windPeakDirection = 0;
  ClockSeconds windPeakTime = 0;
  bool historiesStarted = false;
  // Set only by a reading that decoded; 0 while none has.
  ClockSeconds lastRefresh = 0;
  ClockSeconds rainStartTime = 0;
  std::array<std::int16_t, kRainMinuteSlots> rainPerMinute{};  // oldest first
  std::array<std::int16_t, kRainHourSlots> rainPerHour{};      // oldest first
  std::array<std::int16_t, kPressureHourSlots> pressurePerHour{};
  // The chart slot the last five-minute sample wrote; a slot sampled for
  // the first time today starts its extremes afresh.
  std::optional<std::size_t> lastSampledSlot;
  // The slot sampled before that one: the alarms compare a sample with the
  // one ten minutes before only when this run took it (else the slot
  // holds yesterday's values, or none).
  std::optional<std::size_t> slotSampledBefore;
  bool operator==(const OwnWeatherValues&) const = default;
};

// Whether the values were refreshed less than 5400 seconds before `now`.
bool OwnWeatherFresh(const OwnWeatherValues& weather, ClockSeconds now);

// The 24-hour chart history: 288 five-minute slots of 32 words.
inline constexpr std::size_t kChartSlots = 288;
inline constexpr std::size_t kChartWords = 32;
using WeatherChartSlot = std::array<std::int16_t, kChartWords>;
using WeatherChartSlots = std::array<WeatherChartSlot, kChartSlots>;

// The words of a chart slot.
namespace chart_word {
inline constexpr std::size_t kTemperature = 0;
inline constexpr std::size_t kTemperatureLow = 1;
inline constexpr std::size_t kTemperatureHigh = 2;
inline constexpr std::size_t kTemperatureYesterday = 3;
inline constexpr std::size_t kInsideTemperature = 4;
inline constexpr std::size_t kRainCounter = 5;
inline constexpr std::size_t kRainFiveMinutes = 6;
inline constexpr std::size_t kWindSpeed = 7;
inline constexpr std::size_t kWindDirection = 8;
inline constexpr std::size_t kGust = 9;
inline constexpr std::size_t kGustDirection = 10;
inline constexpr std::size_t kHighestGust = 11;
inline constexpr std::size_t kPressure = 12;
inline constexpr std::size_t kPressureLow = 13;
inline constexpr std::size_t kPressureHigh = 14;
inline constexpr std::size_t kPressureYesterday = 15;
inline constexpr std::size_t kHumidity = 16;
inline constexpr std::size_t kInsideHumidity = 17;
inline constexpr std::size_t kHumidityBelowLow = 18;
inline constexpr std::size_t kHumidityAboveHigh = 19;
inline constexpr std::size_t kHumidityYesterday = 20;
}  // namespace chart_word

// The chart slot of a local time: hour x 12 + minute / 5 (0 to 287).
inline std::size_t ChartSlotOf(int hour, int minute) {
  return static_cast<std::size_t>(std::clamp(hour, 0, 23) * 12 + std::clamp(minute, 0, 59) / 5);
}

// The weather settings the readers and the store use.
struct WeatherStationSettings {
  int stationType = 0;
  int rainGaugeFactor = 1;      // "0.10 Inch" 10, "0.01 Inch" 1
  int pressureOffset = 0;       // tenths of a millibar (Davis, WX-200)
  int lowTemperatureAlarm = 0;  // whole degrees F, 0 off
  int highTemperatureAlarm = 0;
  int highWindAlarm = 0;        // miles per hour, 0 off
  int deltaTemperatureAlarm = 0;  // degrees F per 10 minutes, 0 off
};

// Sound events the weather station raises.
namespace weather_sound {
inline constexpr int kLowTemperature = 6001;
inline constexpr int kHighTemperature = 6002;
inline constexpr int kWeatherChange = 6003;
}  // namespace weather_sound

// Which transmit destinations a weather-now request names.
enum class WeatherNowPorts { HfVhfTcpIp, HfVhf };

// What the weather station's readings do outside its values.
class WeatherEffects {
 public:
  virtual ~WeatherEffects() = default;
  // Asks the transmit schedule for a weather report at the next minute.
  virtual void SetWeatherNow(WeatherNowPorts ports) = 0;
  virtual void PlaySound(int event) = 0;
  // The whole-degree temperature, rain counter, pressure or wind speed changed.
  virtual void WeatherDisplayChanged() = 0;
  // Model detection found the station's type.
  virtual void StationTypeDetected(int stationType) = 0;
};

// A 16-bit value from a wider computation, held at the type's limits.
inline std::int16_t ClampToInt16(long long value) {
  return static_cast<std::int16_t>(std::clamp<long long>(value, std::numeric_limits<std::int16_t>::min(),
                                                         std::numeric_limits<std::int16_t>::max()));
}

}  // namespace korvane
