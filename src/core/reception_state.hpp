// ReceptionState: the whole state of packet reception in one object the
// caller owns: the station table with its callsign index, the packet
// history, the per-port TNC counters, the request flags and the intake's
// counters. ReceptionContext bundles it with the effects and the clock for
// one call into the intake.
#pragma once

#include <array>
#include <cstdint>

#include "core/messaging/message_table.hpp"
#include "core/not_decoded.hpp"
#include "core/packet_history.hpp"
#include "core/reception_effects.hpp"
#include "core/reception_settings.hpp"
#include "core/report_kind.hpp"
#include "core/station_table.hpp"
#include "platform/clock.hpp"

namespace korvane {

class ExternalReaders;
struct LineOutcome;
class MessageHandOffs;
class OutgoingReports;

struct ReceptionCapacities {
  std::size_t stations = kDefaultStationCapacity;
  std::size_t packetHistoryBytes = kDefaultPacketHistoryBytes;
  std::size_t messages = kDefaultMessageCapacity;
};

// Per TNC port ("1" and "2"): prompt lines seen and the connected flag.
struct TncPortCounters {
  std::uint16_t promptCount = 0;
  std::uint16_t connected = 0;
};

// Position-now and weather-now requests, read and cleared by the transmit schedule.
struct RequestFlags {
  bool hf = false;
  bool vhf = false;
  bool tcpIp = false;
  bool operator==(const RequestFlags&) const = default;
};

// Sets the flags for a port code: "1"/"H" HF, "2"/"V" VHF, "3"/"T" TCP/IP,
// any other code all three.
void SetRequestFlags(RequestFlags& flags, char portCode);

struct IntakeCounters {
  std::uint64_t lines = 0;          // lines given to ProcessMonitoredLine (every depth)
  std::uint64_t packets = 0;        // lines with an information field
  std::uint64_t invalidCallsign = 0;
  std::uint64_t tableFull = 0;
  std::uint64_t undecodedClass = 0; // heard and logged, class not decoded
  std::array<std::uint64_t, kReportKinds> handoffs{};  // by ReportKind handed to
  std::array<std::uint64_t, kReportKinds> outcomes{};  // by ReportKind after the station update
  // By NotDecodedReason: every line without a packet, every packet (not
  // encapsulated) with a reason, the refusals before the dispatch included.
  std::array<std::uint64_t, kNotDecodedReasons> notDecoded{};
};

class ReceptionState {
 public:
  explicit ReceptionState(const ReceptionCapacities& capacities = {});

  ReceptionSettings settings;
  StationTable stations;
  PacketHistory history;
  // Every message heard and composed here.
  MessageTable messages;
  std::array<TncPortCounters, 2> tncPorts{};  // [0] port "1", [1] port "2"
  RequestFlags positionNow;
  RequestFlags weatherNow;
  IntakeCounters counters;
  // Next track colour, 1..14 round.
  std::uint16_t nextTrackColour = 1;
  // "Out of Memory in station list" was shown for the full table: a feed
  // refused packet after packet shows it once, until the table has room.
  bool tableFullShown = false;

  // The packet time: refreshed from the clock for every dispatched packet.
  ClockSeconds now = 0;
  DateTimeRecord nowRecord{};
  // Refreshes now and nowRecord (the date conversion runs only when the second changed).
  void RefreshClock(Clock& clock);
  // The date-time record of now in universal time (now - utcOffsetHours x
  // 3600), converted once per second.
  const DateTimeRecord& UtcNowRecord();

 private:
  ClockSeconds convertedSeconds_ = 0;
  bool converted_ = false;
  DateTimeRecord utcRecord_{};
  ClockSeconds utcConvertedSeconds_ = 0;
  std::int32_t utcConvertedOffset_ = 0;
  bool utcConverted_ = false;
};

// TncPortCounters of port code "1" or "2", else nullptr.
TncPortCounters* CountersOfPort(ReceptionState& state, char portCode);

struct ReceptionContext {
  ReceptionState& state;
  ReceptionEffects& effects;
  Clock& clock;
  // The device layer's NMEA and direction-finding readers; without them
  // such fields are only counted.
  ExternalReaders* readers = nullptr;
  // When set, each line's outcome is written here (the decode tool).
  LineOutcome* outcome = nullptr;
  // What must go on the air now (acknowledgements, own messages, query
  // answers); null sends nothing.
  OutgoingReports* outgoing = nullptr;
  // Received weather-service alerts and radiogram lines; null drops them.
  MessageHandOffs* messageHandOffs = nullptr;
};

}  // namespace korvane
