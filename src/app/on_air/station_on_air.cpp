#include "app/on_air/station_on_air.hpp"

#include "app/application_state.hpp"

namespace korvane {

StationOnAir::StationOnAir(ApplicationState& state, ReceptionContext& reception, ReceptionEffects& effects,
                           StationOnAirServices services)
    : state_(state),
      ports_(state, reception, StationPortsServices{services.opener, sequences_, services.prompts, services.messages,
                                                 services.announcements, services.kissTcp}),
      onAir_(state, OnAirServices{ports_.table(), services.feedback, services.pathPrompt, effects,
                                  [this](PortRole port) { return ports_.IsKissPort(port); }}) {
  sequences_.onAir = &onAir_;
  onAir_.StartUp();
  onAir_.RegisterCommands(state_.commands);
  state_.shell.communicationsUp = true;
}

void StationOnAir::AutoOpenPorts() { RunPortAutoOpen(state_.commands, state_.settings, ports_.table()); }

void StationOnAir::ShutDown() {
  if (shutDown_) return;
  shutDown_ = true;
  ports_.commands().ShutDown();
}

}  // namespace korvane
