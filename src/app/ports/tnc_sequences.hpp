// The TNC command sequences the port commands set off, as the transmit
// side's TNC control provides them: the initialisation after a TNC port
// opened, the closing sequence before it closes, the KISS exit and the
// exit file at program end.
#pragma once

#include "core/port_code.hpp"

namespace korvane {

class TncSequences {
 public:
  virtual ~TncSequences() = default;
  virtual void Initialise(PortRole port) = 0;
  virtual void Closing(PortRole port) = 0;
  virtual void ExitKiss(PortRole port) = 0;
  virtual void SendExitFile(PortRole port) = 0;
  // The leave-KISS-on-close switch of a TNC port: "Close All ports" first
  // sends that TNC the KISS exit.
  virtual bool LeaveKissOnClose(PortRole port) const {
    (void)port;
    return false;
  }
};

}  // namespace korvane
