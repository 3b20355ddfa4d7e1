#include "core/line_intake.hpp"

#include <cstring>

#include "core/dispatcher.hpp"
#include "core/port_code.hpp"
#include "core/report_fields.hpp"
#include "core/station_table.hpp"

namespace korvane {

void LineOutcome::Clear() {
  packet = false;
  header.Clear();
  destination = DestinationInfo{};
  stationIndex = kStationTableFull;
  kind = ReportKind::None;
  notDecoded = NotDecodedReason::None;
  report.Clear();
  objectReported = false;
  objectReport.Clear();
}

char CleanMonitoredLine(ReceptionContext& context, std::string_view& line, FromPort fromPort,
                        char portCode) {
  // Trailing blanks and control characters. Bytes of 128 or more stay: they
  // end UTF-8 and Latin-1 texts, which are kept as received.
  while (!line.empty() && static_cast<unsigned char>(line.back()) <= 32) line.remove_suffix(1);

  if (line.starts_with("cmd:")) {
    if (fromPort == FromPort::TncPort) {
      if (TncPortCounters* port = CountersOfPort(context.state, portCode)) ++port->promptCount;
    }
    while (line.starts_with("cmd:")) line.remove_prefix(4);
  }

  if (line.starts_with("***")) {
    context.effects.PlaySoundEvent(sound_event::kTncConnected);
    if (TncPortCounters* port = CountersOfPort(context.state, portCode)) {
      if (line.starts_with("*** CONNECTED")) {
        port->connected = 1;
      } else if (line.starts_with("*** DISCONNECTED")) {
        port->connected = 0;
      }
    }
    return 0;
  }

  while (line.size() >= 3 && line[0] == 'p' && (line[1] == '1' || line[1] == '2') && line[2] == ' ') {
    if (!IsTcpIpPort(portCode)) portCode = line[1];
    line.remove_prefix(3);
  }
  while (line.size() >= 2 && line[0] == ':') line.remove_prefix(1);
  // "|" and the character after it; a line that is only "|" loses just that.
  if (line.starts_with('|')) line.remove_prefix(line.size() >= 2 ? 2 : 1);
  if (line.starts_with('}')) line.remove_prefix(1);
  return portCode;
}

namespace {

// A report as the decode tool shows it: the course and speed as the station
// stored them.
DecodedReport AsStored(const DecodedReport& report, const StationTable& table, int index) {
  DecodedReport shown = report;
  if (shown.courseSpeedStored && table.ValidIndex(index)) {
    shown.course = table[index].course;
    shown.speed = table[index].speed;
  }
  return shown;
}

// The end of one line's road: the intake's counters, and the line's outcome
// when the caller asked for one (its one writer).
void FinishLine(ReceptionContext& context, int depth, const PacketHeader& header, const HeardPacket* heard,
                const PacketReports& reports, NotDecodedReason noPacket = NotDecodedReason::NoPacket) {
  IntakeCounters& counters = context.state.counters;
  const DecodedReport& report = reports.source;
  const bool encapsulated = heard != nullptr && heard->dispatch.encapsulated;
  if (heard == nullptr) {
    ++counters.notDecoded[static_cast<std::size_t>(noPacket)];
  } else if (!encapsulated) {
    // An encapsulated packet is counted by its inner line.
    if (heard->dispatched) ++counters.outcomes[static_cast<std::size_t>(report.kind)];
    if (report.notDecoded != NotDecodedReason::None) ++counters.notDecoded[static_cast<std::size_t>(report.notDecoded)];
  }

  if (context.outcome == nullptr) return;
  LineOutcome& outcome = *context.outcome;
  if (heard == nullptr) {
    // An inner line without a packet leaves the outer line's outcome.
    if (depth == 0) {
      outcome.Clear();
      outcome.notDecoded = noPacket;
    }
    return;
  }
  if (encapsulated && heard->dispatch.innerLine == LineResult::Packet) return;  // the inner line's stands
  outcome.Clear();
  outcome.packet = true;
  outcome.header = header;
  outcome.destination = heard->destination;
  outcome.stationIndex = heard->stationIndex;
  if (encapsulated) {
    outcome.notDecoded = NotDecodedReason::NoPacket;  // in the encapsulated line
    return;
  }
  const StationTable& table = context.state.stations;
  outcome.kind = report.kind;
  outcome.notDecoded = report.notDecoded;
  outcome.report = AsStored(report, table, heard->stationIndex);
  if (reports.object) {
    outcome.objectReported = true;
    outcome.objectReport = AsStored(*reports.object, table, reports.objectIndex);
  }
}

// The addresses a packet must have: a destination of AX.25's form (one to
// six letters or digits and an SSID of 0 to 15) everywhere; path elements
// of that form on the radio ports, and on the Internet port also the
// longer ones APRS-IS servers write (q-constructs, server ids of up to
// nine characters).
bool AddressesFit(const AddressForms& forms, char portCode) {
  if (forms.destinationEmpty || !forms.destinationAx25) return false;
  return IsTcpIpPort(portCode) ? forms.pathInternet : forms.pathAx25;
}

}  // namespace

LineResult ProcessMonitoredLine(ReceptionContext& context, std::string_view line, FromPort fromPort,
                                char portCode, int depth) {
  ReceptionState& state = context.state;
  ++state.counters.lines;

  // The line is a zero-terminated text: it ends at its first NUL.
  if (const void* nul = line.empty() ? nullptr : std::memchr(line.data(), 0, line.size())) {
    line = line.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - line.data()));
  }
  if (line.size() > kMaxMonitoredLineLength) line = line.substr(0, kMaxMonitoredLineLength);

  portCode = CleanMonitoredLine(context, line, fromPort, portCode);
  if (fromPort == FromPort::TncPort) context.effects.CountPacketStatistics(portCode);

  PacketHeader header;
  const bool found = ParsePacketHeader(header, line);
  header.lineCopy = line;
  const std::size_t colon = header.lineCopy.view().find(':');
  header.headerTextLength = colon == std::string_view::npos ? header.lineCopy.size() : colon;

  if (!IsTcpIpPort(portCode)) {
    const std::string_view text = header.headerText();
    if (text.size() >= 2 && text[text.size() - 2] == '/') portCode = text.back();
  }
  PacketReports reports;
  if (!found) {
    FinishLine(context, depth, header, nullptr, reports);
    return LineResult::NoPacket;
  }
  if (!AddressesFit(header.addressForms, portCode)) {
    FinishLine(context, depth, header, nullptr, reports, NotDecodedReason::InvalidAddress);
    return LineResult::NoPacket;
  }
  const HeardPacket heard = HandleHeardPacket(context, header, portCode, fromPort, depth, reports);
  FinishLine(context, depth, header, &heard, reports);
  return LineResult::Packet;
}

HeardPacket HandleHeardPacket(ReceptionContext& context, const PacketHeader& header, char portCode,
                              FromPort fromPort, int depth, PacketReports& reports) {
  ReceptionState& state = context.state;
  ++state.counters.packets;
  state.RefreshClock(context.clock);

  HeardPacket heard;
  heard.destination = ClassifyDestination(header.destination.view(), header.information.view());
  const DestinationInfo& destination = heard.destination;
  const int index = FindOrAddStation(context, header.source.view(), fromPort, portCode,
                                     destination.softwareCode);
  heard.stationIndex = index;

  const HistoryTrim trim = state.history.Append(header.lineCopy.view(), index,
                                                destination.destinationClass,
                                                depth == 0 ? portCode : '\0', state.now);
  if (trim != HistoryTrim::None) context.effects.PacketHistoryTrimmed();
  context.effects.PacketHistoryAppended(header.source.view(), index);

  const bool tableFull = state.stations.usedCount() >= state.stations.capacity();
  if (!tableFull) state.tableFullShown = false;
  if (index == kStationTableFull) {
    ++state.counters.tableFull;
    if (!tableFull || !state.tableFullShown) context.effects.ShowStatusLine0("Out of Memory in station list");
    if (tableFull) state.tableFullShown = true;
    reports.source.notDecoded = NotDecodedReason::StationTableFull;
    return heard;
  }
  if (index == kInvalidCallsign) {
    ++state.counters.invalidCallsign;
    context.effects.ShowStatusLine0("Invalid callsign");
    reports.source.notDecoded = NotDecodedReason::InvalidCallsign;
    return heard;
  }

  StationTable& table = state.stations;
  MarkStationHeard(table, index, state.now, state.nowRecord.hour);
  Station& station = table[index];

  // "TCPIP*" or "TCPXX*" in the path: heard through the Internet.
  const std::string_view headerText = header.headerText();
  for (std::size_t at = headerText.find("TCP"); at != std::string_view::npos; at = headerText.find("TCP", at + 3)) {
    const std::string_view rest = headerText.substr(at + 3);
    if (rest.starts_with("IP*") || rest.starts_with("XX*")) {
      station.viaInternet = 1;
      break;
    }
  }
  if (station.badgeCode == ' ') station.badgeCode = 0;

  // Port memory: a station heard on a TNC port keeps that port against the
  // Internet feed; only top-level lines change it.
  if (depth == 0 && portCode != 0 && portCode != station.portCode) {
    const char stored = station.portCode;
    const bool storedIsRadio = IsHfPort(stored) || IsVhfPort(stored);
    if (!storedIsRadio || !IsTcpIpPort(portCode)) station.portCode = portCode;
  }

  const std::string_view suffix = destination.versionSuffix.view();
  const std::string_view dest = header.destination.view();
  if (!suffix.empty() &&
      (dest.starts_with("AP") || dest.starts_with("KVX") || dest.starts_with("KVB") ||
       dest.starts_with("KVZ")) &&
      suffix.size() >= 3) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (digit(suffix[0]) && digit(suffix[1]) && digit(suffix[2])) {
      station.version = static_cast<std::uint16_t>((suffix[0] - '0') * 100 + (suffix[1] - '0') * 10 +
                                                   (suffix[2] - '0'));
    }
  }
  if (destination.softwareCode != software_code::kNone) {
    SetSoftwareCode(table, destination.softwareCode, index);
  }

  // Today's stations send APRS to any destination (their own callsign,
  // "RELAY", a program name): a destination of no class is decoded when the
  // field begins with a standard data type.
  // A destination marked as repeated ("TCPIP*") is a path without one.
  const std::string_view text = header.headerText();
  const std::size_t arrow = text.find('>');
  const bool starred = arrow != std::string_view::npos && text.substr(arrow + 1).starts_with(dest) &&
                       arrow + 1 + dest.size() < text.size() && text[arrow + 1 + dest.size()] == '*';
  // A destination of a class that is heard and logged only ("MAIL",
  // "APRT...") is decoded too when the field is a standard position.
  const bool heardOnlyClass = destination.destinationClass != destination_class::kUnknown &&
                              !IsDecodedClass(destination.destinationClass);
  const bool openDestination =
      !starred && ((destination.destinationClass == destination_class::kUnknown &&
                    IsStandardDataType(header.information.view())) ||
                   (heardOnlyClass && IsStandardPositionType(header.information.view())));
  if (!IsDecodedClass(destination.destinationClass) && !openDestination) {
    ++state.counters.undecodedClass;
    reports.source.notDecoded = NotDecodedReason::UndecodedClass;
    return heard;
  }
  heard.dispatched = true;
  heard.dispatch = DispatchInformationField(context, destination, header, index, portCode, fromPort, depth, reports);
  return heard;
}

}  // namespace korvane
