// Send line: one outgoing line echoed into the packet history and routed by
// the TNC configuration to the TNC port or ports its port code names.
#pragma once

#include <string>
#include <string_view>

#include "tx/transmit_context.hpp"

namespace korvane {

// The packet history record of a sent line: type 128, port code "Q", under
// the own callsign as station 0.
inline constexpr int kSentLineHistoryType = 128;
inline constexpr char kSentLinePortCode = 'Q';
inline constexpr int kOwnStationIndex = 0;

// ">xmit To HF >", ">xmit To VHF>", ">xmit To TCP>", ">xmit To ALL>" by the
// port code, ">xmit To ???>" for any other code.
std::string_view SentLineLabel(char selector);

// Echoes the line (label and text) into the packet history, then writes it:
// receive only writes nothing; single port and two ports write to each open
// TNC port the selector names ("-" both, HF first); dual port writes the P1
// and/or P2 switch prefix and the text to the HF/dual serial port whether or
// not it is open. "T", "3" and "-" also go to the Internet feed while it is
// open, as a whole packet line (FeedLine). Each TNC write pauses `pause`
// units.
void SendLine(TransmitContext& context, char selector, std::string_view text, int pause);

}  // namespace korvane
