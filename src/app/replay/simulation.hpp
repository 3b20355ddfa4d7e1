// "Simulate...": a text file replayed through the line intake at a steady
// pace, 5 lines at each second event, 100 while the fast modifier is held.
#pragma once

#include <cstddef>
#include <string>

#include "app/replay/replay_targets.hpp"
#include "app/sound/sound_player.hpp"
#include "ui/keyboard_state.hpp"

namespace korvane {

inline constexpr int kSimulateCommand = 1008;
inline constexpr int kSimulationLinesPerSecond = 5;
inline constexpr int kSimulationFastLinesPerSecond = 100;
inline constexpr std::size_t kReplayLineLength = 256;
inline constexpr std::size_t kSimulationShortestLine = 11;
inline constexpr int kSimulationEndBeeps = 3;
inline constexpr char kSimulationPortCode = '2';

// The keyboard and mouse state at a second event. Caps Lock held, the
// command modifier or the right mouse button make the replay fast.
struct ReplayModifiers {
  bool capsLock = false;  // or Control, on hosts that cannot report Caps Lock
  bool command = false;
  bool rightButton = false;
  bool Fast() const { return capsLock || command || rightButton; }
};

// The replay's modifiers from the host's key state and a window's modifier
// flags: where the host cannot report Caps Lock, Control stands in for it.
constexpr ReplayModifiers ReplayModifiersOf(const KeyState& keys, const ModifierFlags& flags) {
  return ReplayModifiers{CapsLockOrStandIn(keys), flags.command, flags.rightButton};
}

class Simulation {
 public:
  Simulation(MonitoredLineSink& intake, Beeper& beeper) : intake_(intake), beeper_(beeper) {}

  // Starts replaying `data`, discarding a running simulation first.
  void Start(std::string data);
  // Reads the file whole and starts it; an unreadable file starts nothing
  // (a running simulation is discarded all the same). Returns whether a
  // simulation runs.
  bool StartFromFile(const std::string& hostPath);
  // Ends the simulation at once, without beeps.
  void Stop();

  // The second event: up to 5 (or 100) lines to the intake. A line that
  // begins with ">" or is shorter than 11 characters is skipped but counts
  // against the lines of this second. When the data are exhausted: three
  // beeps and the simulation ends.
  void OnSecondEvent(const ReplayModifiers& modifiers);

  bool running() const { return running_; }
  std::size_t position() const { return position_; }

 private:
  bool NextLine(std::string& line);

  MonitoredLineSink& intake_;
  Beeper& beeper_;
  std::string data_;
  std::size_t position_ = 0;
  bool running_ = false;
};

}  // namespace korvane
