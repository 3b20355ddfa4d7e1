#include "tx/transmit_context.hpp"

namespace korvane {

char DestinationPortCode(TransmitDestination d) {
  switch (d) {
    case TransmitDestination::Hf: return port_code::kHf;
    case TransmitDestination::Vhf: return port_code::kVhf;
    case TransmitDestination::TcpIp: return port_code::kTcpIp;
  }
  return '?';
}

bool DestinationOpen(const TransmitContext& context, TransmitDestination d) {
  switch (d) {
    case TransmitDestination::Hf: return context.ports.IsOpen(PortRole::HfTnc);
    case TransmitDestination::Vhf: return context.ports.IsOpen(PortRole::VhfTnc);
    case TransmitDestination::TcpIp: return context.state.tcpIp == TcpIpLink::Open;
  }
  return false;
}

bool& RequestFlagOf(RequestFlags& flags, TransmitDestination d) {
  switch (d) {
    case TransmitDestination::Hf: return flags.hf;
    case TransmitDestination::Vhf: return flags.vhf;
    case TransmitDestination::TcpIp: break;
  }
  return flags.tcpIp;
}

void ClearRequestFlags(RequestFlags& flags, char selector) {
  if (IsHfPort(selector)) {
    flags.hf = false;
  } else if (IsVhfPort(selector)) {
    flags.vhf = false;
  } else if (IsTcpIpPort(selector)) {
    flags.tcpIp = false;
  } else if (selector == port_code::kAllPorts) {
    flags = RequestFlags{};
  }
}

}  // namespace korvane
