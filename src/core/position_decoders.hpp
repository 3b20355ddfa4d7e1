// The position decoders the dispatcher calls: "!", "=", "/" and "@", "$"
// NMEA, "_" locators, free text, locator destinations and "%" reports.
#pragma once

#include "core/packet_context.hpp"

namespace korvane {

// "!": plain position (or "!!" weather, or an undecodable count).
void DecodePlainPosition(PacketContext& packet);
// "=": messaging position; sets course and speed to 0.
void DecodeMessagingPosition(PacketContext& packet);
// "/" and "@": time-stamped position.
void DecodeTimedPosition(PacketContext& packet);
// "$" not "$ULTW": raw NMEA through the device layer's reader.
void DecodeNmeaPosition(PacketContext& packet);
// "_" followed by a locator in brackets.
void DecodeLocatorPosition(PacketContext& packet);
// The dispatcher's last resort: "[locator]" and a "!" position in free text.
void DecodeFreeTextPosition(PacketContext& packet);
// Destination class 159: the destination is a six-character locator.
void DecodeLocatorDestination(PacketContext& packet);
// "%": direction-finding report through the device layer's reader.
void DecodeDirectionFinding(PacketContext& packet);

}  // namespace korvane
