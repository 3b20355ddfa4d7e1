// The shell's run-time switches: not remembered between runs.
#pragma once

#include <cstdint>

namespace korvane {

struct ShellSwitches {
  bool autoMapRefresh = false;    // "Auto Refresh Maps"
  bool courseAndSpeed = true;     // "Course and Speed" (on at every start)
  bool quitRequested = false;
  std::int32_t exitCode = 0;
  bool communicationsUp = false;  // the serial port table came up at start
};

}  // namespace korvane
