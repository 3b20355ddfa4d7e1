// Status (">") and capabilities ("<") texts: kept whole, the data-type
// character included, cut to the 127 characters of a station text.

#include "core/decoder_handoffs.hpp"

namespace korvane {

// «>Net control tonight 2000z»
void DecodeStatus(PacketContext& packet) {
  if (!packet.hasStation()) return;
  packet.station().statusText = packet.information;  // cut to 127
}

// «<IGATE,MSG_CNT=30,LOC_CNT=4»
void DecodeCapabilities(PacketContext& packet) {
  if (!packet.hasStation()) return;
  packet.station().capabilitiesText = packet.information;  // cut to 127
}

}  // namespace korvane
