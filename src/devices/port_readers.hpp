// The device readers the ports feed: the NMEA reader (GPS), the weather
// station readers and the direction-finding reader. RecordingPortReaders
// stands in for all of them in tests, and for those not built yet: it
// counts what arrives and keeps the latest lines, so nothing is lost
// silently and tests can look.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "devices/gps/gps_reader.hpp"

namespace korvane {

class PortReaders {
 public:
  virtual ~PortReaders() = default;
  virtual void ReadNmeaSentence(std::string_view sentence) = 0;
  virtual void ReadWeatherData(std::int16_t weatherStationType, std::string_view data) = 0;
  virtual void ReadDirectionFinding(std::string_view line) = 0;
};

inline constexpr std::size_t kRecordedReaderLines = 16;

class RecordingPortReaders final : public PortReaders {
 public:
  struct Recorded {
    std::uint64_t count = 0;
    std::deque<std::string> latest;  // at most kRecordedReaderLines, oldest first
  };

  void ReadNmeaSentence(std::string_view sentence) override { Record(nmea_, sentence); }
  void ReadWeatherData(std::int16_t weatherStationType, std::string_view data) override {
    lastWeatherStationType_ = weatherStationType;
    Record(weather_, data);
  }
  void ReadDirectionFinding(std::string_view line) override { Record(directionFinding_, line); }

  const Recorded& nmea() const { return nmea_; }
  const Recorded& weather() const { return weather_; }
  const Recorded& directionFinding() const { return directionFinding_; }
  std::int16_t lastWeatherStationType() const { return lastWeatherStationType_; }

 private:
  static void Record(Recorded& recorded, std::string_view text);

  Recorded nmea_;
  Recorded weather_;
  Recorded directionFinding_;
  std::int16_t lastWeatherStationType_ = 0;
};

// The weather port's reader of the running program.
class WeatherDataReader {
 public:
  virtual ~WeatherDataReader() = default;
  virtual void Read(std::string_view data) = 0;
};

// The readers of the running program: NMEA sentences go to the GPS reader
// as lines of a live GPS source, weather data to the weather station's
// reader once one is attached, direction-finding lines to the reader set
// with SetDirectionFindingReader. What arrives for a reader not attached is
// recorded as RecordingPortReaders does.
class DevicePortReaders final : public PortReaders {
 public:
  explicit DevicePortReaders(GpsReader& gps) : gps_(gps) {}

  void ReadNmeaSentence(std::string_view sentence) override { (void)gps_.Read(sentence, NmeaCaller::GpsSource); }
  void ReadWeatherData(std::int16_t weatherStationType, std::string_view data) override {
    recorded_.ReadWeatherData(weatherStationType, data);
    if (weather_ != nullptr) weather_->Read(data);
  }
  void AttachWeatherReader(WeatherDataReader* weather) { weather_ = weather; }
  void ReadDirectionFinding(std::string_view line) override {
    if (directionFinding_) {
      directionFinding_(line);
    } else {
      recorded_.ReadDirectionFinding(line);
    }
  }
  void SetDirectionFindingReader(std::function<void(std::string_view line)> reader) {
    directionFinding_ = std::move(reader);
  }

  // What arrived for the readers not built yet.
  const RecordingPortReaders& recorded() const { return recorded_; }

 private:
  GpsReader& gps_;
  WeatherDataReader* weather_ = nullptr;
  RecordingPortReaders recorded_;
  std::function<void(std::string_view line)> directionFinding_;
};

}  // namespace korvane
