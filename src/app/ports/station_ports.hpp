// The station's serial ports in the running program, in one object the
// shell creates after the settings were read: the port table with the
// settings of the record and Korvane.ini and the start-up role flags, its
// targets (line intake, port logs, readers), and the port menu commands
// registered in the command table.
#pragma once

#include "app/ports/port_commands.hpp"
#include "app/ports/port_targets_adapter.hpp"
#include "devices/port_readers.hpp"
#include "devices/port_table.hpp"

namespace korvane {

struct ApplicationState;
struct ReceptionContext;

// The pieces the shell provides: the serial layer, the TNC control, the
// prompts before a TNC port opens and the message boxes.
struct StationPortsParts {
  SerialDeviceOpener& opener;
  TncSequences& tnc;
  SettingsPrompts& prompts;
  PortMessages& messages;
  CloseAnnouncements announcements = CloseAnnouncements::Off;
};

class StationPorts {
 public:
  StationPorts(ApplicationState& state, ReceptionContext& reception, StationPortsParts parts);
  ~StationPorts();
  StationPorts(const StationPorts&) = delete;
  StationPorts& operator=(const StationPorts&) = delete;

  PortTable& table() { return table_; }
  PortCommands& commands() { return commands_; }
  ApplicationPortTargets& targets() { return targets_; }
  RecordingPortReaders& readers() { return readers_; }

  // After the Serial Port Settings dialog's OK: Korvane.ini is read again
  // and the settings go into the table for the next open.
  void SerialSettingsChanged();
  // After the weather settings dialog's OK or the weather reset.
  void WeatherSettingsChanged();

 private:
  // Saves the preferences when opening a TNC port stored a new call sign.
  class Effects final : public PortCommandEffects {
   public:
    explicit Effects(ApplicationState& state) : state_(state) {}
    void CallSignChanged() override;

   private:
    ApplicationState& state_;
  };

  ApplicationState& state_;
  RecordingPortReaders readers_;
  ApplicationPortTargets targets_;
  PortTable table_;
  Effects effects_;
  PortCommands commands_;
};

}  // namespace korvane
