#include "devices/gps/tnc_gps_switching.hpp"

namespace korvane {

namespace {

void SwitchOne(PortTable& ports, PortRole role, bool enabled, std::uint8_t& state, DtrLine level) {
  if (!ports.IsOpen(role)) return;
  if (!enabled && state != kHspGps) return;
  ports.Feed(role, "\r");
  // A port without DTR (a pseudo-terminal, the dual-port TNC's second
  // port) keeps working on whatever its cable gives.
  (void)ports.SetDtr(role, level);
  state = level == DtrLine::On ? kHspTnc : kHspGps;
}

void RequestOne(PortTable& ports, PortRole role, bool enabled) {
  if (enabled && ports.IsOpen(role)) (void)ports.WriteToPort(role, std::string_view(&kPicoGpsRequest, 1));
}

}  // namespace

bool AnyHspEnabled(const TncGpsSettings& s) { return s.hspVhf || s.hspHf; }

bool AnyPicoEnabled(const TncGpsSettings& s) { return s.picoVhf || s.picoHf; }

void SwitchHspCables(PortTable& ports, const TncGpsSettings& s, HspStates& states, DtrLine level) {
  SwitchOne(ports, PortRole::VhfTnc, s.hspVhf, states.vhf, level);
  SwitchOne(ports, PortRole::HfTnc, s.hspHf, states.hf, level);
}

void SendPicoGpsRequests(PortTable& ports, const TncGpsSettings& s) {
  RequestOne(ports, PortRole::VhfTnc, s.picoVhf);
  RequestOne(ports, PortRole::HfTnc, s.picoHf);
}

}  // namespace korvane
