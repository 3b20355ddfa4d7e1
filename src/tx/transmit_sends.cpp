#include "tx/transmit_sends.hpp"

#include <optional>
#include <string>

#include "tx/own_report_values.hpp"
#include "tx/send_line.hpp"
#include "tx/tnc_unproto.hpp"

namespace korvane {

namespace {

bool SpaceMode(const TransmitContext& context) { return context.settings.masterMode == kSpaceMasterMode; }

void SendOptional(TransmitContext& context, char selector, const std::optional<std::string>& line) {
  if (line) SendLine(context, selector, *line, 0);
}

}  // namespace

void SendPosition(TransmitContext& context, char selector) {
  const std::optional<std::string> report = context.sources.PositionReport();
  if (!report) return;
  RequestFlags& flags = context.reception.positionNow;
  if (IsHfPort(selector)) {
    SendLine(context, port_code::kHf, *report, 0);
    flags.hf = false;
  } else if (IsVhfPort(selector)) {
    const std::string text = SpaceMode(context) ? context.sources.SpaceModeVhfReport() : *report;
    SendLine(context, port_code::kVhf, text, 0);
    flags.vhf = false;
  } else if (IsTcpIpPort(selector)) {
    SendLine(context, port_code::kTcpIp, *report, 0);
    flags.tcpIp = false;
  } else if (selector == port_code::kAllPorts) {
    SendLine(context, port_code::kHf, *report, 0);
    flags.hf = false;
    SendLine(context, port_code::kTcpIp, *report, 0);
    flags.tcpIp = false;
    SendLine(context, port_code::kVhf, SpaceMode(context) ? std::string(kSpaceModeAllPortsReport) : *report, 0);
    flags.vhf = false;
  }
}

void SendObjects(TransmitContext& context, char selector) {
  for (const std::string& line : context.sources.OwnObjectReports()) {
    SendLine(context, selector, line, kObjectReportPause);
  }
}

void SendWeather(TransmitContext& context, char selector) {
  const std::optional<std::string> report = context.sources.WeatherReport();
  if (report && context.sources.OwnWeatherFresh()) SendLine(context, selector, *report, 0);
  ClearRequestFlags(context.reception.weatherNow, selector);
}

void SendWeatherOnRequest(TransmitContext& context, char selector) {
  const bool station = context.ports.IsOpen(PortRole::WeatherStation) ||
                       context.settings.weatherStationType == kManualWeatherStation;
  if (station && context.sources.OwnWeatherFresh()) {
    SendWeather(context, selector);
  } else {
    context.feedback.Alert(kWeatherTooOldText);
  }
}

void SendStatus(TransmitContext& context, char selector) {
  SendOptional(context, selector, context.sources.StatusReport());
}

void SendQuery(TransmitContext& context, char selector, QueryKind kind) {
  SendLine(context, selector, context.sources.Query(kind), 0);
}

void SendGridSquare(TransmitContext& context, char selector) {
  SendOptional(context, selector, context.sources.GridSquareReport());
}

void SendDirectionFindingReport(TransmitContext& context, char selector) {
  SendOptional(context, selector, context.sources.DirectionFindingReport());
}

void SendWithAlternatePath(TransmitContext& context, std::string_view path, char selector) {
  UnprotoChange(context, selector, path);
  SendPosition(context, selector);
  UnprotoChange(context, selector, context.settings.unprotoPath);
}

}  // namespace korvane
