// Closing the ports from the TNC menu: a TNC port with its closing sequence,
// and "Close All ports".
#pragma once

#include "core/port_code.hpp"
#include "tx/transmit_context.hpp"

namespace korvane {

// Closes a port of the port table (the serial port table implements it).
class TransmitPortCloser {
 public:
  virtual ~TransmitPortCloser() = default;
  virtual void ClosePort(PortRole role) = 0;
};

// The open TNC port's closing sequence, then the port is closed (its Open
// menu item chosen while it is open).
void CloseTncPort(TransmitContext& context, TransmitPortCloser& closer, PortRole port);

// "Close TNC": both TNC ports closed when open, without any sequence.
void CloseTncPortsWithoutSequence(TransmitPortCloser& closer, const TransmitPorts& ports);

// "Close All ports": first the KISS exit to each open TNC whose
// leave-KISS-on-close switch is set (VHF, then HF, then a pause of 10 units
// when either was sent); then HF and VHF with their closing sequences; then
// the weather, GPS and direction-finding ports.
void CloseAllPorts(TransmitContext& context, TransmitPortCloser& closer);

}  // namespace korvane
