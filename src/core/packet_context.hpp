// PacketContext: what every decoder is given for one information field.
#pragma once

#include <optional>
#include <string_view>

#include "core/decoded_report.hpp"
#include "core/destination_class.hpp"
#include "core/packet_header.hpp"
#include "core/reception_state.hpp"

namespace korvane {

enum class OwnPacket : std::uint8_t { No = 0, Yes = 1 };

// The reports of one packet, kept by the line intake for the life of the
// line: the source station's, and for an object or item that the packet
// moved, the report of the object's own record.
struct PacketReports {
  DecodedReport source;
  std::optional<DecodedReport> object;
  int objectIndex = -1;  // the object's record, with `object`
};

struct PacketContext {
  ReceptionContext& reception;
  const PacketHeader& header;
  DecodedReport& report;
  // The information field. A decoder may narrow it (the free-text search
  // moves it to the "!" it found); the station update reads it afterwards.
  std::string_view information;
  int stationIndex;
  char portCode;
  FromPort fromPort;
  int depth;
  OwnPacket ownPacket;
  const DestinationInfo& destination;
  // Where the object decoders put the object's report; null in a context
  // made for one object's station update.
  PacketReports* reports = nullptr;

  ReceptionState& state() { return reception.state; }
  const ReceptionSettings& settings() { return reception.state.settings; }
  ReceptionEffects& effects() { return reception.effects; }
  ClockSeconds now() const { return reception.state.now; }
  // The source station; only valid when stationIndex >= 0.
  Station& station() { return reception.state.stations[stationIndex]; }
  bool hasStation() const { return reception.state.stations.ValidIndex(stationIndex); }
};

}  // namespace korvane
