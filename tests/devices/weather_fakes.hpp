// A recording stand-in for what the weather station's readings do outside
// the own weather values.
#pragma once

#include <vector>

#include "devices/weather/own_weather.hpp"

namespace korvane::testing {

struct RecordingWeatherEffects final : WeatherEffects {
  void SetWeatherNow(WeatherNowPorts ports) override { weatherNow.push_back(ports); }
  void PlaySound(int event) override { sounds.push_back(event); }
  void WeatherDisplayChanged() override { ++displayNotices; }
  void StationTypeDetected(int type) override { detectedTypes.push_back(type); }

  std::vector<WeatherNowPorts> weatherNow;
  std::vector<int> sounds;
  int displayNotices = 0;
  std::vector<int> detectedTypes;
};

}  // namespace korvane::testing
