#include "tx/tnc_write.hpp"

namespace korvane {

bool TerminalHoldsPort(const TransmitContext& context, PortRole port) {
  return context.ports.TerminalActive(port);
}

void TncWrite(TransmitContext& context, PortRole port, std::string_view text, int pause) {
  if (port != PortRole::HfTnc && port != PortRole::VhfTnc) return;
  // The operator is typing to the TNC.
  if (TerminalHoldsPort(context, port)) return;
  if (!context.ports.IsOpen(PortRole::HfTnc) && !context.ports.IsOpen(PortRole::VhfTnc) &&
      context.state.tcpIp != TcpIpLink::Open) {
    return;
  }
  context.ports.Write(port, text);
  context.feedback.OfferRawLine(text, kRawLineWritten);
  if (pause > 0) context.clock.Delay(pause);
}

}  // namespace korvane
