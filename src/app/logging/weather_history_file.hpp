// The 24-hour weather chart history file ":logs:WXHist.bin": 288 five-minute
// slots (slot = hour x 12 + minute / 5) of 32 16-bit little-endian words,
// 18 432 bytes. The weather station code fills the words; this is the file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_error.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

inline constexpr int kWeatherChartSlots = 288;
inline constexpr int kWeatherChartWordsPerSlot = 32;
inline constexpr std::size_t kWeatherChartFileBytes =
    static_cast<std::size_t>(kWeatherChartSlots) * kWeatherChartWordsPerSlot * 2;
inline constexpr std::string_view kWeatherChartFileName = ":logs:WXHist.bin";

struct WeatherChartHistory {
  using Slot = std::array<std::int16_t, kWeatherChartWordsPerSlot>;
  std::array<Slot, kWeatherChartSlots> slots{};
  bool operator==(const WeatherChartHistory&) const = default;
};

std::string EncodeWeatherChartHistory(const WeatherChartHistory& history);
// Reads the first 18 432 bytes; a shorter file fills the words it covers.
WeatherChartHistory DecodeWeatherChartHistory(std::string_view bytes);

// A missing file leaves `history` all zero and returns its error.
FileError LoadWeatherChartFile(const ProgramFolder& folder, WeatherChartHistory& history);
FileError SaveWeatherChartFile(const ProgramFolder& folder, const WeatherChartHistory& history);

}  // namespace korvane
