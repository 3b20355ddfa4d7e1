// Records what a map read did: alerts, beeps and busy-cursor changes.
#pragma once

#include <string>
#include <vector>

#include "maps/map_read_effects.hpp"

namespace korvane::testing {

class RecordingMapEffects final : public MapReadEffects {
 public:
  void Alert(std::string_view text) override { alerts.emplace_back(text); }
  void Beep() override { ++beeps; }
  void SetBusyCursor(bool busy) override { cursor.push_back(busy); }
  void NotAMap(std::string_view fileName, std::string_view reason) override {
    notMaps.push_back(std::string(fileName) + ": " + std::string(reason));
  }
  std::vector<std::string> notMaps;
  std::vector<std::string> alerts;
  int beeps = 0;
  std::vector<bool> cursor;
};

}  // namespace korvane::testing
