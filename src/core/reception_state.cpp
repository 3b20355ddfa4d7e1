#include "core/reception_state.hpp"

#include "core/port_code.hpp"

namespace korvane {

ReceptionState::ReceptionState(const ReceptionCapacities& capacities)
    : stations(capacities.stations), history(capacities.packetHistoryBytes), messages(capacities.messages) {}

void ReceptionState::RefreshClock(Clock& clock) {
  now = clock.CurrentSeconds();
  if (!converted_ || now != convertedSeconds_) {
    nowRecord = SecondsToDate(now);
    convertedSeconds_ = now;
    converted_ = true;
  }
}

const DateTimeRecord& ReceptionState::UtcNowRecord() {
  const std::int32_t offset = settings.utcOffsetHours;
  if (!utcConverted_ || utcConvertedSeconds_ != now || utcConvertedOffset_ != offset) {
    utcRecord_ = SecondsToDate(static_cast<ClockSeconds>(static_cast<std::int64_t>(now) - offset * 3600LL));
    utcConvertedSeconds_ = now;
    utcConvertedOffset_ = offset;
    utcConverted_ = true;
  }
  return utcRecord_;
}

void SetRequestFlags(RequestFlags& flags, char portCode) {
  if (IsHfPort(portCode)) {
    flags.hf = true;
  } else if (IsVhfPort(portCode)) {
    flags.vhf = true;
  } else if (IsTcpIpPort(portCode)) {
    flags.tcpIp = true;
  } else {
    flags.hf = flags.vhf = flags.tcpIp = true;
  }
}

TncPortCounters* CountersOfPort(ReceptionState& state, char portCode) {
  if (portCode == '1') return &state.tncPorts[0];
  if (portCode == '2') return &state.tncPorts[1];
  return nullptr;
}

}  // namespace korvane
