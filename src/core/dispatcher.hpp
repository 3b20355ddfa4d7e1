// The dispatcher: hands an information field to one decoder by destination
// class and data type, then runs the station update.
#pragma once

#include "core/destination_class.hpp"
#include "core/packet_header.hpp"
#include "core/reception_state.hpp"

namespace korvane {

void DispatchInformationField(ReceptionContext& context, const DestinationInfo& destination,
                              const PacketHeader& header, int stationIndex, char portCode,
                              FromPort fromPort, int depth);

}  // namespace korvane
