#include "tx/transmit_commands.hpp"

#include "tx/send_line.hpp"
#include "tx/tnc_sequences.hpp"
#include "tx/transmit_sends.hpp"

namespace korvane {

bool HandleTransmitCommand(TransmitContext& context, int commandId) {
  using namespace transmit_command_id;
  constexpr char kAll = port_code::kAllPorts;
  switch (commandId) {
    case kSendPositionNow: SendPosition(context, kAll); return true;
    case kSendQueryNow:
    case kSendAprsQuery: SendQuery(context, kAll, QueryKind::AllStations); return true;
    case kSendWeatherNow: SendWeatherOnRequest(context, kAll); return true;
    case kSendWxQueryNow:
    case kSendWxQuery: SendQuery(context, kAll, QueryKind::WeatherStations); return true;
    case kSendPosition:
      SendPosition(context, port_code::kHf);
      SendPosition(context, port_code::kVhf);
      SendPosition(context, port_code::kTcpIp);
      return true;
    case kSendObjects:
      SendObjects(context, port_code::kHf);
      SendObjects(context, port_code::kVhf);
      return true;
    case kSendGridSquare:
      SendGridSquare(context, port_code::kHf);
      SendGridSquare(context, port_code::kVhf);
      return true;
    case kSendWeatherQuietly: SendWeather(context, kAll); return true;
    case kSendRdfReport:
      if (context.ports.IsOpen(PortRole::DirectionFinder)) {
        SendDirectionFindingReport(context, port_code::kVhf);
        SendDirectionFindingReport(context, port_code::kTcpIp);
      }
      return true;
    default: return false;
  }
}

void ResendAfterStationSettings(TransmitContext& context) {
  if (context.ports.IsOpen(PortRole::HfTnc)) InitialiseTnc(context, PortRole::HfTnc);
  if (context.ports.IsOpen(PortRole::VhfTnc) &&
      context.settings.tncConfiguration != TncConfigurationSetting::DualPort) {
    InitialiseTnc(context, PortRole::VhfTnc);
  }
  SendPosition(context, port_code::kAllPorts);
}

void SendSavedObject(TransmitContext& context, std::string_view objectReport) {
  SendLine(context, port_code::kHf, objectReport, kObjectReportPause);
  SendLine(context, port_code::kVhf, objectReport, kObjectReportPause);
}

bool WarnAboutObjectRates(TransmitContext& context) {
  const bool hf = context.ports.IsOpen(PortRole::HfTnc) && context.settings.Rates(TransmitDestination::Hf).objects == 0;
  const bool vhf =
      context.ports.IsOpen(PortRole::VhfTnc) && context.settings.Rates(TransmitDestination::Vhf).objects == 0;
  if (!hf && !vhf) return false;
  context.feedback.Alert(kVerifyObjectRatesText);
  return true;
}

}  // namespace korvane
