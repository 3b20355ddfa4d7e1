#include "app/replay/intake_replay_targets.hpp"

#include "core/line_intake.hpp"

namespace korvane {

void IntakeReplayTargets::TakeMonitoredLine(std::string_view line, char portCode) {
  ProcessMonitoredLine(context_, line, FromPort::Program, portCode);
}

void IntakeReplayTargets::StartGpsFromOwnPosition() {
  if (devices_ != nullptr) devices_->StartGpsFromOwnPosition();
}

void IntakeReplayTargets::TakeNmeaSentence(std::string_view sentence) {
  if (devices_ != nullptr) devices_->ReadNmeaSentence(sentence);
}

void IntakeReplayTargets::TakeDirectionFindingLine(std::string_view line) {
  if (devices_ != nullptr) devices_->ReadDirectionFinding(line);
}

}  // namespace korvane
