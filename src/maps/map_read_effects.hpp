// What reading a map does besides returning data: alerts in the alert box,
// beeps and the busy cursor. Tests record them; the Qt layer shows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class MapReadEffects {
 public:
  virtual ~MapReadEffects() = default;
  virtual void Alert(std::string_view text) = 0;
  virtual void Beep() = 0;
  virtual void SetBusyCursor(bool busy) = 0;
  // The catalogue left out a file of the Maps folder that is not a map.
  virtual void NotAMap(std::string_view fileName, std::string_view reason) {
    (void)fileName;
    (void)reason;
  }
};

// Effects that go nowhere (the catalogue scan and tools).
class SilentMapReadEffects final : public MapReadEffects {
 public:
  void Alert(std::string_view) override {}
  void Beep() override {}
  void SetBusyCursor(bool) override {}
};

}  // namespace korvane
