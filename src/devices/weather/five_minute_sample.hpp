// The five-minute sample of the own weather (minute mod 5 = 0 while the
// weather port is open): the chart slot of the time is written, the
// pressure and temperature-change alarms tested, the gust and the
// five-minute rain cleared.
#pragma once

#include "devices/weather/own_weather.hpp"

namespace korvane {

// The values the weather log records at the sample, taken before the gust
// and the five-minute rain are cleared.
struct FiveMinuteValues {
  std::int16_t temperature = 0;
  std::int16_t rainFiveMinutes = 0;
  std::int16_t pressure = 0;
  std::int16_t windSpeed = 0;
  std::int16_t windDirection = 0;
  std::int16_t gust = 0;
  std::int16_t gustDirection = 0;
  std::int16_t humidity = 0;
  bool operator==(const FiveMinuteValues&) const = default;
};

// In the slot of `slotIndex`: the old temperature, pressure and humidity
// become the previous day's, the current values are written, the slot's
// lowest and highest temperature (starting unset, so a first sample sets
// both) and highest gust follow them, the humidity marks and the pressure
// extremes (8000 to 11000 only). Then, when this run sampled the two slots
// before (so that the slot of 10 minutes ago holds today's values): a
// pressure differing by more than 60 tenths from it sets weather-now on HF
// and VHF and plays 6003; with the "Delta" limit set, a temperature
// differing from it by the limit or more does the same;
// the gust and the five-minute rain are cleared; the low-temperature alarm
// plays 6001, the high one sets weather-now on HF and VHF and plays 6002.
// A slot index at or beyond 288 writes nothing.
FiveMinuteValues RecordFiveMinuteSample(OwnWeatherValues& weather, WeatherChartSlots& chart, std::size_t slotIndex,
                                        const WeatherStationSettings& settings, WeatherEffects& effects);

}  // namespace korvane
