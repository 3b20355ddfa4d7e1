#include "tx/send_line.hpp"

#include "tx/tnc_write.hpp"

namespace korvane {

namespace {

void Echo(TransmitContext& context, char selector, std::string_view text) {
  std::string echo(SentLineLabel(selector));
  echo += text;
  ReceptionState& reception = context.reception;
  const HistoryTrim trim = reception.history.Append(echo, kOwnStationIndex, kSentLineHistoryType,
                                                    kSentLinePortCode, context.clock.CurrentSeconds());
  if (trim != HistoryTrim::None) context.receptionEffects.PacketHistoryTrimmed();
  context.receptionEffects.PacketHistoryAppended(context.settings.callSign, kOwnStationIndex);
}

void WriteWithPrefix(TransmitContext& context, std::string_view prefix, std::string_view text, int pause) {
  std::string line(prefix);
  line += text;
  TncWrite(context, PortRole::HfTnc, line, pause);
}

}  // namespace

std::string_view SentLineLabel(char selector) {
  if (IsHfPort(selector)) return ">xmit To HF >";
  if (IsVhfPort(selector)) return ">xmit To VHF>";
  if (IsTcpIpPort(selector)) return ">xmit To TCP>";
  if (selector == port_code::kAllPorts) return ">xmit To ALL>";
  return ">xmit To \?\?\?>";
}

void SendLine(TransmitContext& context, char selector, std::string_view text, int pause) {
  Echo(context, selector, text);
  const bool all = selector == port_code::kAllPorts;
  const bool hf = all || IsHfPort(selector);
  const bool vhf = all || IsVhfPort(selector);
  const TransmitSettings& settings = context.settings;
  // The Internet feed takes whole packet lines, whatever the TNCs do.
  if ((all || IsTcpIpPort(selector)) && context.state.tcpIp == TcpIpLink::Open && context.state.tcpIpFeed != nullptr) {
    context.state.tcpIpFeed->SendPacketLine(FeedLine(settings.callSign, context.sources.VersionDestination(), text));
  }
  switch (settings.tncConfiguration) {
    case TncConfigurationSetting::SinglePort:
    case TncConfigurationSetting::TwoPorts:
      if (hf && context.ports.IsOpen(PortRole::HfTnc)) TncWrite(context, PortRole::HfTnc, text, pause);
      if (vhf && context.ports.IsOpen(PortRole::VhfTnc)) TncWrite(context, PortRole::VhfTnc, text, pause);
      return;
    case TncConfigurationSetting::DualPort:
      // One TNC with two radio ports behind the HF/dual serial port: the
      // switch prefix chooses the radio port.
      if (hf) WriteWithPrefix(context, settings.hfPortSwitch, text, pause);
      if (vhf) WriteWithPrefix(context, settings.vhfPortSwitch, text, pause);
      return;
    case TncConfigurationSetting::ReceiveOnly:
      return;
  }
  // A configuration value outside 0..3 writes nothing, like receive only.
}

}  // namespace korvane
