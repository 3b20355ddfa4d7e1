// The TNC sequences for a TNC port on a KISS TNC. A KISS TNC takes no
// commands: the port's link reads the program's writes as a text TNC in
// converse mode would (control-C, "mycall", "unproto", "conv") and sends
// the lines as UI frames, so its initialisation only tells the link the
// call sign, the destination and the unproto path. No initialisation,
// exit or closing file and no beacon text reach a KISS TNC.
#pragma once

#include <string>
#include <string_view>

#include "core/port_code.hpp"
#include "tx/transmit_context.hpp"

namespace korvane {

// Control-C, "mycall CALL", the unproto command and "conv", in one write.
std::string KissLinkSetup(std::string_view callSign, std::string_view destination, std::string_view unprotoPath);

// Initialise a KISS TNC port: the transmit schedule is reset as for any
// TNC, the link set up without pauses, and the "?APRS?" query sent to all
// ports.
void InitialiseKissTnc(TransmitContext& context, PortRole port);

}  // namespace korvane
