// Status (">") and capabilities ("<") texts: kept whole, the data-type
// character included, cut to the 127 characters of a station text.

#include <string>

#include "core/decoder_handoffs.hpp"
#include "core/report_fields.hpp"

namespace korvane {

// «>Net control tonight 2000z»; «>092345zNet tonight» begins with a
// day-hour-minute stamp, which is no part of the text (">Net tonight").
void DecodeStatus(PacketContext& packet) {
  if (!packet.hasStation()) return;
  const std::string_view info = packet.information;
  if (HasStatusStamp(info)) {
    std::string text = ">";
    text += info.substr(1 + kStatusStampLength);
    packet.station().statusText = text;  // cut to 127
    return;
  }
  packet.station().statusText = info;  // cut to 127
}

// «<IGATE,MSG_CNT=30,LOC_CNT=4»
void DecodeCapabilities(PacketContext& packet) {
  if (!packet.hasStation()) return;
  packet.station().capabilitiesText = packet.information;  // cut to 127
}

}  // namespace korvane
