// The "NMEA Heads Up Display" ('GRPH', 'NMEA'): every sentence the GPS
// reader reads with drawing asked for is drawn straight into the window
// (date, time, position, altitude, satellites and dilution boxes, the share
// of good fixes, the sky plot with signal bars, and the navigation panel
// toward the station marked "G" with its heading tape and steering bar).
// Nothing is stored: a window update erases it and draws the frames again.
// "U" sends the GPS initialisation sentence. At most one exists.
#pragma once

#include <functional>
#include <string_view>

#include "core/station_table.hpp"
#include "devices/gps/gps_effects.hpp"
#include "platform/clock.hpp"
#include "ui/cwindow.hpp"

namespace korvane {

// What the display reads besides the sentence.
struct NmeaDisplayContext {
  const StationTable* stations = nullptr;
  std::function<int()> navigationTarget;  // a station index, or -1
  std::function<std::uint32_t()> sentenceCount;
  std::function<std::uint32_t()> fixCount;
  Clock* clock = nullptr;
  std::function<void()> sendInitialisation;  // "U"
  std::function<bool()> rightButtonDown;
};

class CNmeaDisplayWindow final : public CWindow {
 public:
  CNmeaDisplayWindow(WindowEnvironment& environment, NmeaDisplayContext context);

  void DoUpdate(Canvas& canvas, const Rect& area) override;
  KeyHandling DoKeyDown(int key) override;

  // Draws one sentence into the window.
  void Show(const NmeaDisplayShow& show);
  // The same on a given canvas (the window's, or a test's).
  void DrawSentence(Canvas& canvas, const NmeaDisplayShow& show);

 private:
  void DrawNavigation(Canvas& canvas, const NmeaDisplayShow& show);
  void DrawHeadingTape(Canvas& canvas, int course, int angleError, int speed);
  NmeaDisplayContext context_;
  double lastDistance_ = 0;  // the distance of the last sentence with a position
  int lastBearing_ = 0;
  bool haveBearing_ = false;
};

}  // namespace korvane
