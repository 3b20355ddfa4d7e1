#include "core/weather_history.hpp"

#include <algorithm>

namespace korvane {

namespace {

std::size_t SlotStart(std::size_t slot) { return slot * kWeatherHistoryValues * 2; }

void PutValue(std::vector<std::uint8_t>& b, std::size_t slot, std::size_t value, std::int16_t v) {
  const std::size_t at = SlotStart(slot) + 2 * value;
  const auto u = static_cast<std::uint16_t>(v);
  b[at] = static_cast<std::uint8_t>(u & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

void ClearSlots(std::vector<std::uint8_t>& b, std::size_t from, std::size_t to) {
  if (from >= to) return;
  const auto first = b.begin() + static_cast<std::ptrdiff_t>(SlotStart(from));
  std::fill(first, b.begin() + static_cast<std::ptrdiff_t>(SlotStart(to)), std::uint8_t{0});
}

}  // namespace

void StoreWeatherHistory(Station& station, std::int32_t minuteOfDay, ApplyUtcOffset apply,
                         std::int32_t utcOffsetHours, Switch weatherHistory,
                         const DateTimeRecord& localNow) {
  if (weatherHistory != Switch::On) return;
  auto& buffer = station.buffers.weatherHistory;
  const bool fresh = buffer.size() != kWeatherHistoryBytes;
  if (fresh) buffer.assign(kWeatherHistoryBytes, 0);

  std::int32_t minute = minuteOfDay >= 0 ? minuteOfDay : localNow.hour * 60 + localNow.minute;
  if (apply == ApplyUtcOffset::Yes) {
    minute += utcOffsetHours * 60;
    minute %= kMinutesPerDay;
    if (minute < 0) minute += kMinutesPerDay;
  }
  if (minute < 0 || minute >= kMinutesPerDay) return;
  const std::size_t slot = static_cast<std::size_t>(minute / kMinutesPerSlot);

  const std::size_t last = station.weatherSlot < kWeatherHistorySlots ? station.weatherSlot : 0;
  if (fresh) {
    // A new buffer is all zeros already.
  } else if (last < slot) {
    ClearSlots(buffer, last + 1, slot);
  } else if (last > slot) {
    // The day turned over: the slots after the old one keep yesterday's values.
    ClearSlots(buffer, 0, slot);
  }
  station.weatherSlot = static_cast<std::uint16_t>(slot);

  PutValue(buffer, slot, 0, station.temperature);
  PutValue(buffer, slot, 1, station.rain[0]);
  PutValue(buffer, slot, 2, station.rain[1]);
  PutValue(buffer, slot, 3, station.rain[0]);
  PutValue(buffer, slot, 4, station.rain[2]);
  PutValue(buffer, slot, 5, station.rain[1]);
  PutValue(buffer, slot, 6, station.windSpeed);
  PutValue(buffer, slot, 7, station.windDirection);
  PutValue(buffer, slot, 8, station.windGust);
  PutValue(buffer, slot, 10, station.pressure);
  PutValue(buffer, slot, 11, station.humidity);
}

WeatherHistorySlot ReadWeatherHistorySlot(const Station& station, std::size_t slot) {
  WeatherHistorySlot values{};
  const auto& b = station.buffers.weatherHistory;
  if (b.size() != kWeatherHistoryBytes || slot >= kWeatherHistorySlots) return values;
  for (std::size_t k = 0; k < kWeatherHistoryValues; ++k) {
    const std::size_t at = SlotStart(slot) + 2 * k;
    values[k] = static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
  }
  return values;
}

}  // namespace korvane
