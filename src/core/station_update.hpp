// The station update: the one write path from a DecodedReport into its
// Station record. The decoders fill the report only; this applies it, in
// this order:
//
//  1. The record values the decoder read (report.record), each when set:
//     the undecodable count; a track started for a moving station (when
//     auto-tracking is on); an object's port; badge, object state, symbol
//     (and the SSID symbol for a station without one), ambiguity, course
//     and speed, status, capabilities and position texts; the DF reading;
//     weather, telemetry and shelter values; the Mic-E status (a change to
//     the emergency opens the map where the report places the station).
//     All of this comes before the position: the new track point takes
//     this course and speed, and what reads the record (the emergency's
//     map without a new position, the weather alarm radius, the altitude
//     of a telemetry record) sees it as it was before this report.
//  2. The report time.
//  3. A position text still to be read, with its comment values (PHG,
//     weather, storm, DF, course/speed, altitude, the comment trailer); or
//     the comment values of a compressed position.
//  4. The position: symbol, distance, proximity and movement alarms, track
//     growth, then the position itself.
//  5. The course and speed of the course-speed flag (after the track grew:
//     the new point keeps the motion the station had).
//  6. The altitude.
//  7. The redraw on the maps, and the resend check for pending messages.
#pragma once

#include "core/packet_context.hpp"

namespace korvane {

// Runs after every decoder (and from the object decoders for their object
// station: they pass a PacketContext whose stationIndex is the object's).
void ApplyReportToStation(PacketContext& packet);

}  // namespace korvane
