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

inline constexpr int kWeatherHistorySlots = 288;
inline constexpr int kWeatherHistoryWordsPerSlot = 32;
inline constexpr std::size_t kWeatherHistoryBytes =
    static_cast<std::size_t>(kWeatherHistorySlots) * kWeatherHistoryWordsPerSlot * 2;
inline constexpr std::string_view kWeatherHistoryFileName = ":logs:WXHist.bin";

struct WeatherHistory {
  using Slot = std::array<std::int16_t, kWeatherHistoryWordsPerSlot>;
  std::array<Slot, kWeatherHistorySlots> slots{};
  bool operator==(const WeatherHistory&) const = default;
};

std::string EncodeWeatherHistory(const WeatherHistory& history);
// Reads the first 18 432 bytes; a shorter file fills the words it covers.
WeatherHistory DecodeWeatherHistory(std::string_view bytes);

// A missing file leaves `history` all zero and returns its error.
FileError LoadWeatherHistory(const ProgramFolder& folder, WeatherHistory& history);
FileError SaveWeatherHistory(const ProgramFolder& folder, const WeatherHistory& history);

}  // namespace korvane
