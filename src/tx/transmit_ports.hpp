// The serial ports as the transmit side sees them: whether the port of a
// role is open, raw writes to it, and whether the operator's terminal
// window on a TNC port is the active window (program writes then stay
// off that port). The serial port table implements it; tests record it.
#pragma once

#include <string_view>

#include "core/port_code.hpp"

namespace korvane {

class TransmitPorts {
 public:
  virtual ~TransmitPorts() = default;
  // Whether the port of this role (HF or VHF TNC, GPS, weather station,
  // direction finder) is open.
  virtual bool IsOpen(PortRole role) const = 0;
  // Writes the bytes as they stand, within the 9000 ms write time-out; a
  // port that is not open takes nothing.
  virtual void Write(PortRole role, std::string_view bytes) = 0;
  // Whether the terminal window attached to this port is the active window.
  virtual bool TerminalActive(PortRole role) const = 0;
};

}  // namespace korvane
