#include "tx/kiss_tnc_sequences.hpp"

#include "tx/tnc_unproto.hpp"
#include "tx/tnc_write.hpp"
#include "tx/transmit_schedule.hpp"
#include "tx/transmit_sends.hpp"

namespace korvane {

std::string KissLinkSetup(std::string_view callSign, std::string_view destination, std::string_view unprotoPath) {
  std::string setup = "\x03mycall ";
  setup += callSign;
  setup += '\r';
  setup += UnprotoCommand(destination, unprotoPath);
  setup += "conv\r";
  return setup;
}

void InitialiseKissTnc(TransmitContext& context, PortRole port) {
  if (port != PortRole::HfTnc && port != PortRole::VhfTnc) return;
  ResetSchedule(context);
  TncWrite(context, port,
           KissLinkSetup(context.settings.callSign, context.sources.VersionDestination(), context.settings.unprotoPath),
           0);
  SendQuery(context, port_code::kAllPorts, QueryKind::AllStations);
}

}  // namespace korvane
