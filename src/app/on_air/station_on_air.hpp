// The station's ports and its transmissions in the running program, in one
// object the shell creates once the Qt layer has given it the serial
// devices and the dialogs: the port table with its menu commands, and the
// transmit side that writes through it.
#pragma once

#include "app/on_air/on_air.hpp"
#include "app/ports/station_ports.hpp"

namespace korvane {

struct ApplicationState;
struct ReceptionContext;

struct StationOnAirServices {
  SerialDeviceOpener& opener;
  SettingsPrompts& prompts;
  PortMessages& messages;
  TransmitFeedback& feedback;
  AlternatePathPrompt& pathPrompt;
  CloseAnnouncements announcements = CloseAnnouncements::Off;
  // Where KISS TCP links connect; null: a KISS TCP port fails to open.
  KissTcpConnector* kissTcp = nullptr;
};

class StationOnAir {
 public:
  StationOnAir(ApplicationState& state, ReceptionContext& reception, ReceptionEffects& effects,
               StationOnAirServices services);
  StationOnAir(const StationOnAir&) = delete;
  StationOnAir& operator=(const StationOnAir&) = delete;

  // The first tick opens the ports marked for automatic opening.
  void AutoOpenPorts();
  // The tick's second event (the connection watch) and minute event (the
  // transmit schedule).
  void ConnectionWatch() { onAir_.ConnectionWatch(); }
  void MinuteStep(int minute) { onAir_.MinuteStep(minute); }
  // Program end: the exit files, then every port closed.
  void ShutDown();

  StationPorts& ports() { return ports_; }
  OnAir& onAir() { return onAir_; }

 private:
  // The port commands call the TNC sequences of the transmit side, which
  // is made after the port table it writes through.
  class Sequences final : public TncSequences {
   public:
    void Initialise(PortRole port) override { onAir->Initialise(port); }
    void Closing(PortRole port) override { onAir->Closing(port); }
    void ExitKiss(PortRole port) override { onAir->ExitKiss(port); }
    void SendExitFile(PortRole port) override { onAir->SendExitFile(port); }
    bool LeaveKissOnClose(PortRole port) const override { return onAir->LeaveKissOnClose(port); }
    OnAir* onAir = nullptr;
  };

  ApplicationState& state_;
  Sequences sequences_;
  StationPorts ports_;
  OnAir onAir_;
  bool shutDown_ = false;
};

}  // namespace korvane
