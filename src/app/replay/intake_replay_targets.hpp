// The replay's roads onto the reception core: replayed and imported lines
// enter the line intake as lines the program itself produced, never as lines
// heard on a port (so they are neither counted in the packet statistics nor
// written to the station log as new stations from a port).
#pragma once

#include <string_view>

#include "app/replay/replay_targets.hpp"
#include "core/reception_state.hpp"

namespace korvane {

// The GPS and direction-finding readers a log import feeds; the device layer
// provides them.
class ReplayDeviceReaders {
 public:
  virtual ~ReplayDeviceReaders() = default;
  virtual void StartGpsFromOwnPosition() = 0;
  // A "$" sentence: moves the replay's current GPS position.
  virtual void ReadNmeaSentence(std::string_view sentence) = 0;
  // A "%" report, read against the current GPS position and shown in the
  // active window's status strip.
  virtual void ReadDirectionFinding(std::string_view line) = 0;
};

class IntakeReplayTargets final : public ReplayTargets {
 public:
  // Without device readers, NMEA and direction-finding lines are passed over.
  explicit IntakeReplayTargets(ReceptionContext& context, ReplayDeviceReaders* devices = nullptr)
      : context_(context), devices_(devices) {}

  void TakeMonitoredLine(std::string_view line, char portCode) override;
  void StartGpsFromOwnPosition() override;
  void TakeNmeaSentence(std::string_view sentence) override;
  void TakeDirectionFindingLine(std::string_view line) override;

 private:
  ReceptionContext& context_;
  ReplayDeviceReaders* devices_;
};

}  // namespace korvane
