// The station on the air in the running program: the transmit settings
// taken from the settings record, the schedule state, the texts it sends,
// the alternate paths and their menus, and the TNC sequences that the port
// commands set off. The shell creates one after the settings were read and
// calls it from the tick and the menu commands.
#pragma once

#include <functional>
#include <string>

#include "app/on_air/application_transmit_sources.hpp"
#include "app/on_air/transmit_outgoing_reports.hpp"
#include "app/ports/tnc_sequences.hpp"
#include "core/reception_effects.hpp"
#include "tx/alternate_path_menus.hpp"
#include "tx/alternate_path_table.hpp"
#include "tx/message_table_passes.hpp"
#include "tx/transmit_context.hpp"
#include "tx/transmit_message_passes.hpp"

namespace korvane {

struct ApplicationState;
class MenuCommandTable;

// What the shell provides: the ports, the alert box and cursor, the input
// dialog of "Other...", and the effects of the reception side.
struct OnAirServices {
  TransmitPorts& ports;
  TransmitFeedback& feedback;
  AlternatePathPrompt& pathPrompt;
  ReceptionEffects& receptionEffects;
  // Whether a TNC port talks KISS; unset, Korvane.ini says.
  std::function<bool(PortRole)> kissPort = {};
};

class OnAir final : public TncSequences {
 public:
  OnAir(ApplicationState& state, OnAirServices services);
  OnAir(const OnAir&) = delete;
  OnAir& operator=(const OnAir&) = delete;

  // Start-up: the TNC files located, "AltPath.txt" read into the two
  // alternate-path menus, the status line built from the status text.
  void StartUp();
  // After any settings dialog's OK: the transmit settings are read again.
  void SettingsChanged();
  // After the Station settings' OK: the status line of the new text, the
  // open TNCs initialised again and a position report to all ports.
  void StationSettingsSaved();
  // The Settings menu's send commands, the TNC Commands menu and the two
  // alternate-path menus.
  void RegisterCommands(MenuCommandTable& table);

  // The minute event of the tick and its second event.
  void MinuteStep(int minute);
  void ConnectionWatch();

  // TncSequences, for the port commands.
  void Initialise(PortRole port) override;
  void Closing(PortRole port) override;
  void ExitKiss(PortRole port) override;
  void SendExitFile(PortRole port) override;
  bool LeaveKissOnClose(PortRole port) const override;

  // A terminal window opened on a TNC port.
  void AttachTerminal(PortRole port);

  // An own object the operator stored in an editor goes out at once. After
  // the object editor, an open TNC port with an object rate of 0 makes the
  // alert box ask to verify the rates.
  enum class ObjectRatesCheck { Warn, DoNotWarn };
  void SendStoredObject(std::string_view line, ObjectRatesCheck check);

  OutgoingReports& outgoing() { return outgoing_; }
  TransmitContext& context() { return context_; }
  const TransmitSettings& settings() const { return settings_; }
  const std::string& statusLine() const { return statusLine_; }
  const AlternatePathTable& alternatePaths() const { return paths_; }
  OnAirReadings& readings() { return readings_; }

 private:
  TransmitContext& Fresh();
  // Whether the TNC port's link is KISS, asked at each call.
  bool KissPort(PortRole port) const;
  void BuildStatusLine();
  void FillAlternatePathMenus();

  ApplicationState& state_;
  OnAirServices services_;
  TransmitSettings settings_;
  TransmitState transmit_;
  OnAirReadings readings_;
  std::string statusLine_;
  ApplicationTransmitSources sources_;
  MessageTablePasses messagePasses_;
  AlternatePathTable paths_;
  TransmitContext context_;
  TransmitOutgoingReports outgoing_;
};

}  // namespace korvane
