// The 24-hour weather history of a received station: 288 five-minute slots
// (slot = minute of day / 5) of twelve signed 16-bit values, little-endian,
// in the station's weather-history buffer (6912 bytes, created zero-filled
// on first use). A slot holds, in order: temperature, rain last hour, rain
// 24 hours, rain last hour (again), rain since midnight, rain 24 hours
// (again), wind speed, wind direction, gust, 0, pressure, humidity.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/reception_settings.hpp"
#include "core/station.hpp"

namespace korvane {

inline constexpr std::size_t kWeatherHistorySlots = 288;
inline constexpr std::size_t kWeatherHistoryValues = 12;
inline constexpr std::size_t kWeatherHistoryBytes = kWeatherHistorySlots * kWeatherHistoryValues * 2;
inline constexpr int kMinutesPerDay = 1440;
inline constexpr int kMinutesPerSlot = 5;
// Minute of day: "take the current local time".
inline constexpr int kCurrentMinute = -1;

using WeatherHistorySlot = std::array<std::int16_t, kWeatherHistoryValues>;

enum class ApplyUtcOffset { No, Yes };

// Writes the station's current weather values into the slot of
// `minuteOfDay` (kCurrentMinute: the local time `localNow`). With
// ApplyUtcOffset::Yes the minute is a UTC minute moved to local time by the
// offset; it wraps into the day on both sides (a late UTC report with a
// positive offset belongs early in the next local day, not nowhere). The
// slots between the last one written and the new one are cleared; when the
// day turned over, from the first slot of the day up to the new one.
// Nothing when the weather-history switch is off.
void StoreWeatherHistory(Station& station, std::int32_t minuteOfDay, ApplyUtcOffset apply,
                         std::int32_t utcOffsetHours, Switch weatherHistory,
                         const DateTimeRecord& localNow);

// One slot of the buffer (zeros when the buffer is absent).
WeatherHistorySlot ReadWeatherHistorySlot(const Station& station, std::size_t slot);

}  // namespace korvane
