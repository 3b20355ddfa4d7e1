// Status (">") and capabilities ("<") texts: kept whole, the data-type
// character included, cut to the 127 characters of a station text.

#include "core/decoder_handoffs.hpp"
#include "core/report_fields.hpp"

namespace korvane {

// «>Net control tonight 2000z»; «>092345zNet tonight» begins with a
// day-hour-minute stamp, which is no part of the text (">Net tonight").
void DecodeStatus(PacketContext& packet) {
  if (!packet.hasStation()) return;
  const std::string_view info = packet.information;
  StationText& text = packet.report.record.statusText.emplace();  // cut to 127
  if (HasStatusStamp(info)) {
    text = ">";
    text.append(info.substr(1 + kStatusStampLength));
    return;
  }
  text = info;
}

// «<IGATE,MSG_CNT=30,LOC_CNT=4»
void DecodeCapabilities(PacketContext& packet) {
  if (!packet.hasStation()) return;
  packet.report.record.capabilitiesFromField = true;  // cut to 127
}

}  // namespace korvane
