#include "core/dispatcher.hpp"

#include "core/decoder_handoffs.hpp"
#include "core/line_intake.hpp"
#include "core/objects.hpp"
#include "core/packet_context.hpp"
#include "core/position_decoders.hpp"
#include "core/position_text.hpp"
#include "core/station_update.hpp"

namespace korvane {

namespace {

using Decoder = void (*)(PacketContext&);

void HandOff(PacketContext& packet, ReportKind kind, Decoder decoder) {
  packet.report.kind = kind;
  ++packet.state().counters.handoffs[static_cast<std::size_t>(kind)];
  decoder(packet);
}

bool IsPositionKind(ReportKind kind) { return kind == ReportKind::Position; }

}  // namespace

DispatchResult DispatchInformationField(ReceptionContext& context, const DestinationInfo& destination,
                                        const PacketHeader& header, int stationIndex, char portCode,
                                        FromPort fromPort, int depth, PacketReports& reports) {
  ReceptionState& state = context.state;
  const OwnPacket own =
      header.source.view() == std::string_view(state.settings.ownCallsign) ? OwnPacket::Yes : OwnPacket::No;
  // The packet time (state.now) was refreshed from the clock when the line's
  // packet was found; every decoder of this packet uses it.

  DecodedReport& report = reports.source;
  report.ssid = header.sourceSsid;
  const std::string_view dest = header.destination.view();
  if (!destination.versionSuffix.empty() && (dest.starts_with("GPS") || dest.starts_with("SYM"))) {
    char table = 0, code = 0;
    if (SymbolFromDestination(destination.versionSuffix.view(), table, code)) {
      report.symbolTable = table;
      report.symbolCode = code;
      report.symbolFromDestination = true;
    }
  }

  PacketContext packet{context,  header,   report, header.information.view(), stationIndex,
                       portCode, fromPort, depth,  own,                       destination, &reports};
  const std::string_view info = packet.information;
  const char first = CharAt(info, 0);
  DispatchResult result;

  if (destination.destinationClass == destination_class::kMicE) {
    HandOff(packet, ReportKind::MicE, DecodeMicE);
  } else if (destination.destinationClass == destination_class::kLocator) {
    HandOff(packet, ReportKind::Position, DecodeLocatorDestination);
  } else {
    switch (first) {
      case '!':
        if (CharAt(info, 1) == '!') {
          HandOff(packet, ReportKind::Weather, DecodeBangWeather);
        } else {
          HandOff(packet, ReportKind::Position, DecodePlainPosition);
        }
        break;
      case '#':
      case '*':
        HandOff(packet, ReportKind::Weather, DecodeShortWeather);
        break;
      case '$':
        if (info.starts_with("$ULTW")) {
          HandOff(packet, ReportKind::Weather, DecodeUltimeterWeather);
        } else {
          HandOff(packet, ReportKind::Nmea, DecodeNmeaPosition);
        }
        break;
      case '%':
        HandOff(packet, ReportKind::DirectionFinding, DecodeDirectionFinding);
        break;
      case '&':
        report.notDecoded = NotDecodedReason::DiscardedType;  // read and discarded
        break;
      case ')':
        HandOff(packet, ReportKind::Item, DecodeItem);
        break;
      case '+':
        HandOff(packet, ReportKind::Shelter, DecodeShelter);
        break;
      case '/':
      case '@':
        HandOff(packet, ReportKind::Position, DecodeTimedPosition);
        break;
      case ':':
        HandOff(packet, ReportKind::Message, ReceiveMessage);
        break;
      case ';':
        HandOff(packet, ReportKind::Object, DecodeObject);
        break;
      case '<':
        HandOff(packet, ReportKind::Capabilities, DecodeCapabilities);
        break;
      case '=':
        HandOff(packet, ReportKind::Position, DecodeMessagingPosition);
        break;
      case '>':
        HandOff(packet, ReportKind::Status, DecodeStatus);
        break;
      case '?':
        HandOff(packet, ReportKind::Query, AnswerQuery);
        break;
      case '[':
        HandOff(packet, ReportKind::Weather, DecodeBracketWeather);
        break;
      case '_':
        HandOff(packet, ReportKind::Position, DecodeLocatorPosition);
        break;
      case '}':
        // An encapsulated packet: a whole monitor line of its own, one level down.
        result.encapsulated = true;
        result.innerLine = ProcessMonitoredLine(context, info.substr(1), fromPort, portCode, depth + 1);
        break;
      default:
        if (first == 'T' && CharAt(info, 1) == '#') {
          HandOff(packet, ReportKind::Telemetry, DecodeTelemetry);
        } else if (info.size() >= 10) {
          const char tenth = info[9];
          if (tenth == ':') {
            HandOff(packet, ReportKind::Message, ReceiveMessage);
          } else if ((tenth == '-' || tenth == '+' || tenth == '*' || tenth == '@') &&
                     IsOldObjectField(info)) {
            HandOff(packet, ReportKind::Object, DecodeOldObject);
          } else {
            HandOff(packet, ReportKind::Position, DecodeFreeTextPosition);
          }
        } else {
          report.notDecoded = NotDecodedReason::TooShort;  // no data type of its own, no room for the old forms
        }
        break;
    }
  }

  // The source's own position takes its record back from an object of its
  // name that another station sent before this one was heard.
  if (packet.hasStation() && (report.positionFlag || report.positionTextFlag)) {
    ClaimRecordForStation(packet.station(), packet.stationIndex);
  }
  ApplyReportToStation(packet);

  // A position decoder that found no position did nothing visible.
  if (IsPositionKind(report.kind) && !report.positionFlag) {
    report.kind = ReportKind::None;
    if (report.notDecoded == NotDecodedReason::None) report.notDecoded = NotDecodedReason::NoPositionForm;
  }
  // An object's own report says why the object was not placed.
  if (report.notDecoded == NotDecodedReason::None && reports.object) report.notDecoded = reports.object->notDecoded;
  return result;
}

}  // namespace korvane
