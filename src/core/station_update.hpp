// The station update: applies a DecodedReport to its station: position,
// symbol, comment values, distance, proximity and movement alarms, track.
#pragma once

#include "core/packet_context.hpp"

namespace korvane {

// Runs after every decoder (and from the object decoders for their object
// station: they pass a PacketContext whose stationIndex is the object's).
void ApplyReportToStation(PacketContext& packet);

}  // namespace korvane
