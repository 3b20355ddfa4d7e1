// The line intake: every monitored line, from a TNC port, the program
// itself, a replay or the start-up file, goes through ProcessMonitoredLine.
// It cleans the line, parses the header, finds or adds the source station,
// records the packet history and dispatches the information field.
#pragma once

#include <string>
#include <string_view>

#include "core/decoded_report.hpp"
#include "core/destination_class.hpp"
#include "core/dispatcher.hpp"
#include "core/not_decoded.hpp"
#include "core/packet_context.hpp"
#include "core/packet_header.hpp"
#include "core/reception_state.hpp"

namespace korvane {

// Lines from the ports are at most this long; longer input is cut.
inline constexpr std::size_t kMaxMonitoredLineLength = 4096;

// What became of one line, for the decode tool (ReceptionContext::outcome).
// For an encapsulated packet the inner line's outcome replaces the outer one.
// Written once per line, at the end of its road, by the intake alone.
struct LineOutcome {
  bool packet = false;  // an information field was found and the source handled
  PacketHeader header;
  DestinationInfo destination;
  int stationIndex = kStationTableFull;
  ReportKind kind = ReportKind::None;
  NotDecodedReason notDecoded = NotDecodedReason::None;  // why the line or its position was not decoded
  DecodedReport report;  // after the station update
  // An object or item report: what the object's own station update made of it.
  bool objectReported = false;
  DecodedReport objectReport;
  void Clear();
};

// What HandleHeardPacket did with a packet, for the line's outcome.
struct HeardPacket {
  DestinationInfo destination;
  int stationIndex = kStationTableFull;
  bool dispatched = false;  // handed to the dispatcher (a known source, a decoded class)
  DispatchResult dispatch;
};

// The whole road of one line. `line` is bytes; it ends at its first NUL.
LineResult ProcessMonitoredLine(ReceptionContext& context, std::string_view line, FromPort fromPort,
                                char portCode, int depth = 0);

// CleanMonitoredLine: removes what the TNC adds (trailing blanks and
// control bytes, "cmd:" prompts, "p1 "/"p2 " port prefixes, leading colons,
// "|x", "}") and handles connect notices. Edits `line` (a view into the
// caller's buffer) and returns the port code (0 for a connect notice).
char CleanMonitoredLine(ReceptionContext& context, std::string_view& line, FromPort fromPort,
                        char portCode);

// HandleHeardPacket: station lookup, history, dispatch of one parsed line
// into `reports` (a refusal before the dispatch leaves its reason in
// reports.source).
HeardPacket HandleHeardPacket(ReceptionContext& context, const PacketHeader& header, char portCode,
                              FromPort fromPort, int depth, PacketReports& reports);

}  // namespace korvane
