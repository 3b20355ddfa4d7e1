#include "app/replay/simulation.hpp"

#include "platform/text_file.hpp"

namespace korvane {

void Simulation::Start(std::string data) {
  Stop();
  data_ = std::move(data);
  position_ = 0;
  running_ = true;
}

bool Simulation::StartFromFile(const std::string& hostPath) {
  Stop();
  std::string data;
  if (ReadWholeFile(hostPath, data) != file_error::kNone) return false;
  Start(std::move(data));
  return true;
}

void Simulation::Stop() {
  data_.clear();
  data_.shrink_to_fit();
  position_ = 0;
  running_ = false;
}

// A carriage return ends a line; so does a line feed that does not follow
// one, because files written on this host end their lines in line feeds
// alone. At most 256 characters are taken; the rest of a longer line is
// passed over up to its end.
bool Simulation::NextLine(std::string& line) {
  line.clear();
  if (position_ >= data_.size()) return false;
  while (position_ < data_.size()) {
    const char c = data_[position_++];
    if (c == '\r') {
      if (position_ < data_.size() && data_[position_] == '\n') ++position_;
      return true;
    }
    if (c == '\n') return true;
    if (line.size() < kReplayLineLength) line += c;
  }
  return true;  // the end of the data ends the last line
}

void Simulation::OnSecondEvent(const ReplayModifiers& modifiers) {
  if (!running_) return;
  const int budget = modifiers.Fast() ? kSimulationFastLinesPerSecond : kSimulationLinesPerSecond;
  std::string line;
  for (int n = 0; n < budget; ++n) {
    if (!NextLine(line)) break;
    if (line.size() < kSimulationShortestLine || line.front() == '>') continue;
    intake_.TakeMonitoredLine(line, kSimulationPortCode);
  }
  if (position_ >= data_.size()) {
    for (int b = 0; b < kSimulationEndBeeps; ++b) beeper_.Beep();
    Stop();
  }
}

}  // namespace korvane
