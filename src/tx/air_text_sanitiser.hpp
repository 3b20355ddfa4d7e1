// The one sanitiser for text that came from outside the program (received
// message numbers, echoed headers, message texts, object names and
// comments) before it goes into a line for a TNC. A TNC in converse mode
// takes a control-C as "back to command mode", and a dual-port TNC takes
// "|" and "~" as stream switches: none of them may reach it from the air.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Whether a byte may stand in a field of a line written to a TNC: not a
// control byte (below 32, and DEL), not a stream-switch character ("|",
// "~"). Bytes of 128 and above (UTF-8, Latin-1) are kept as they are.
constexpr bool IsAirTextByte(unsigned char byte) {
  return byte >= 32 && byte != 127 && byte != '|' && byte != '~';
}

// «N0CALL>APRS,WIDE*|x~\x03» -> «N0CALL>APRS,WIDE*x»: the field with every
// byte removed that IsAirTextByte refuses, the others in their order.
std::string SanitiseAirText(std::string_view field);

}  // namespace korvane
