// The weather port's reader: what arrives on the port (a line, or a block
// of raw bytes for the Davis and WX-200 stations) goes to the reader of the
// station type and from there into the own weather values. It keeps the
// little state the stations need between arrivals: the 512-byte ring of
// the binary stations, the WeatherMAX line store and the Heathkit rain
// counter's start.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "devices/weather/own_weather_store.hpp"
#include "devices/weather/weather_station_lines.hpp"
#include "devices/weather/weather_station_records.hpp"

namespace korvane {

// What the program sends to the station when the weather port opens:
// Heathkit "ATXSA\r", the Davis stations "LOOP  \r" (two spaces),
// WeatherMAX "DRTDA\r"; nothing for the others.
std::optional<std::string_view> WeatherStartCommand(int stationType);
// The Davis poll of every minute event (but the first), the WeatherMAX one.
inline constexpr std::string_view kDavisPoll = "LOOP  \r";
inline constexpr std::string_view kWeatherMaxPoll = "DRTDA\r";

// More than this many held bytes make a WX-200 parse.
inline constexpr std::size_t kWx200ParseAbove = 140;

class WeatherStationReader {
 public:
  WeatherStationReader(OwnWeatherValues& weather, WeatherEffects& effects) : weather_(weather), effects_(effects) {}

  // One line (text stations) or block (binary stations) from the weather
  // port, read by the type in `settings`. Types 0 and 10 detect the model;
  // type 11 is read as a Davis station; manual entry reads nothing.
  void Read(const WeatherStationSettings& settings, std::string_view data, ClockSeconds now);

  // After each "DRTDA": the WeatherMAX line count is 0 and its store cleared.
  void WeatherMaxPollSent();
  // A new station type or a reset: what the readers held is dropped.
  void ClearHeld();

  std::size_t heldBytes() const { return held_.size(); }
  int wx200Errors() const { return wx200Errors_; }

 private:
  void ReadStoredLine(const WeatherStationSettings& settings, const std::optional<StationReading>& reading,
                      ClockSeconds now);
  void ReadDavis(const WeatherStationSettings& settings, std::string_view bytes, ClockSeconds now);
  void ReadWx200(const WeatherStationSettings& settings, std::string_view bytes, ClockSeconds now);
  void ReadWeatherMax(const WeatherStationSettings& settings, std::string_view line, ClockSeconds now);
  void ReadHeathkit(const WeatherStationSettings& settings, std::string_view line, ClockSeconds now);
  void ReadCapricorn(const WeatherStationSettings& settings, std::string_view line, ClockSeconds now);
  void DetectModel(std::string_view line);
  // Adds bytes to the ring; its count wraps to 0 at 512.
  void Hold(std::string_view bytes);

  OwnWeatherValues& weather_;
  WeatherEffects& effects_;
  std::string held_;
  int wx200Errors_ = 0;
  int weatherMaxCount_ = 0;
  std::array<std::string, kWeatherMaxLines> weatherMaxLines_{};
  bool heathkitRainStarted_ = false;
};

}  // namespace korvane
