// The Settings menu's port commands: open and close each port (3101 to
// 3105, each checked while its port is open), "Close TNC" (3106) and
// "Close All ports" (3107); the first tick's auto-open and the exit files
// at program end.
//
// Opening a TNC port first points out an unset own position and makes sure
// of a usable call sign (without one the port stays closed); after the open
// the TNC is initialised, and the dual-port TNC stands for the VHF port too.
// Closing a TNC port from its own item sends the closing sequence first;
// "Close TNC" closes both TNC ports without any sequence.
#pragma once

#include <optional>

#include "app/menu/menu_command_table.hpp"
#include "app/ports/tnc_sequences.hpp"
#include "app/settings/settings_record.hpp"
#include "app/settings/tnc_open_prompts.hpp"
#include "devices/port_messages.hpp"
#include "devices/port_table.hpp"
#include "platform/clock.hpp"

namespace korvane {

// What follows an open elsewhere in the program.
class PortCommandEffects {
 public:
  virtual ~PortCommandEffects() = default;
  // A new call sign was stored while a TNC port opened: save the preferences.
  virtual void CallSignChanged() {}
  // The weather port opened: open the weather display window and send the
  // weather station's start command.
  virtual void WeatherPortOpened() {}
  // The GPS port opened: reset the GPS sentence and fix counters.
  virtual void GpsPortOpened() {}
};

// With Shift held at program start, each close of "Close All ports" is
// announced in a message box first.
enum class CloseAnnouncements { Off, On };

// The check marks of the five open items.
struct PortMenuChecks {
  bool hfTnc = false;
  bool vhfTnc = false;
  bool weather = false;
  bool gps = false;
  bool directionFinder = false;
  bool operator==(const PortMenuChecks&) const = default;
};

struct PortCommandsContext {
  PortTable& ports;
  SettingsRecord& settings;
  SettingsPrompts& prompts;
  TncSequences& tnc;
  PortMessages& messages;
  PortCommandEffects& effects;
  Clock& clock;
  CloseAnnouncements announcements = CloseAnnouncements::Off;
};

class PortCommands {
 public:
  explicit PortCommands(PortCommandsContext context) : c_(context) {}

  // Runs 3101 to 3107; false for any other number.
  bool Run(int command);
  PortMenuChecks MenuChecks() const;
  // The check mark of one command; nullopt for the two items without one.
  std::optional<bool> CheckMark(int command) const;
  // Registers 3101 to 3107 with their check marks.
  void Register(MenuCommandTable& table);

  void CloseAllPorts();
  // Program end: the exit file to the HF TNC when open, and to the VHF TNC
  // when open and not the dual-port TNC's; then every device is closed.
  void ShutDown();

 private:
  void OpenOrCloseTnc(PortRole role);
  void OpenOrCloseDevice(PortRole role);
  void Announce(std::string_view text);

  PortCommandsContext c_;
};

// The first tick's auto-open: each port marked for it in the settings and
// not yet open is opened through its menu command, in the order HF TNC, VHF
// TNC, GPS, weather (then "Weather Display"), RDF.
void RunPortAutoOpen(MenuCommandTable& table, const SettingsRecord& settings,
                     const TransmitPorts& ports);

}  // namespace korvane
