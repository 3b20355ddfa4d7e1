// The sound player: the one effect through which Korvane makes noise.
//
// Logic below the Qt layer raises sounds only through these interfaces, so a
// test can record what was played and the program runs silent where the host
// has no audio device.
#pragma once

#include <string>

namespace korvane {

// The system's default beep (the end of a simulation, a log that cannot be
// opened). Beeps do not depend on "Enable Sound".
class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void Beep() = 0;
};

enum class PlayResult { Started, Failed };

// Plays wave files asynchronously through one voice: a new file cuts off the
// one still playing. PlayFile returns at once.
class SoundPlayer : public Beeper {
 public:
  // Starts `hostPath`; Failed when the file cannot be played (missing, not a
  // wave file, no voice at all). A player without an audio device may still
  // report Started and stay silent.
  virtual PlayResult PlayFile(const std::string& hostPath) = 0;
  // Stops whatever is playing.
  virtual void StopPlaying() = 0;
};

}  // namespace korvane
