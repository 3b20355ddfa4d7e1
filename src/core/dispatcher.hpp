// The dispatcher: hands an information field to one decoder by destination
// class and data type, then runs the station update.
#pragma once

#include "core/destination_class.hpp"
#include "core/packet_context.hpp"
#include "core/packet_header.hpp"
#include "core/reception_state.hpp"

namespace korvane {

// Whether a line held a packet (an information field after its address).
enum class LineResult : std::uint8_t { NoPacket, Packet };

// An encapsulated field ("}") is a whole line of its own, read one level
// down: its result decides whose outcome the line shows.
struct DispatchResult {
  bool encapsulated = false;
  LineResult innerLine = LineResult::NoPacket;
};

// Fills `reports` (the source's report, and an object's) and leaves in
// reports.source the kind and the reason the line's outcome shows.
DispatchResult DispatchInformationField(ReceptionContext& context, const DestinationInfo& destination,
                                        const PacketHeader& header, int stationIndex, char portCode,
                                        FromPort fromPort, int depth, PacketReports& reports);

}  // namespace korvane
