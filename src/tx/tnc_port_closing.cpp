#include "tx/tnc_port_closing.hpp"

#include "tx/tnc_sequences.hpp"

namespace korvane {

namespace {
constexpr int kAfterKissExitPause = 10;
}  // namespace

void CloseTncPort(TransmitContext& context, TransmitPortCloser& closer, PortRole port) {
  if (!context.ports.IsOpen(port)) return;
  ClosingSequence(context, port);
  closer.ClosePort(port);
}

void CloseTncPortsWithoutSequence(TransmitPortCloser& closer, const TransmitPorts& ports) {
  for (const PortRole port : {PortRole::HfTnc, PortRole::VhfTnc}) {
    if (ports.IsOpen(port)) closer.ClosePort(port);
  }
}

void CloseAllPorts(TransmitContext& context, TransmitPortCloser& closer) {
  bool kissExitSent = false;
  auto leaveKiss = [&](PortRole port, Switch leave) {
    if (leave != Switch::On || !context.ports.IsOpen(port)) return;
    ExitKissMode(context, port);
    kissExitSent = true;
  };
  leaveKiss(PortRole::VhfTnc, context.settings.leaveKissOnCloseVhf);
  leaveKiss(PortRole::HfTnc, context.settings.leaveKissOnCloseHf);
  if (kissExitSent) context.clock.Delay(kAfterKissExitPause);
  CloseTncPort(context, closer, PortRole::HfTnc);
  CloseTncPort(context, closer, PortRole::VhfTnc);
  for (const PortRole role : {PortRole::WeatherStation, PortRole::Gps, PortRole::DirectionFinder}) {
    if (context.ports.IsOpen(role)) closer.ClosePort(role);
  }
}

}  // namespace korvane
