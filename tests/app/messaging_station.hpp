// One Korvane station for the messaging tests of the application: an
// application state with its on-air side writing to a fake VHF TNC, and
// the line intake's context wired to that side as the running program
// wires it when the station goes on the air. Two of them connected back to
// back talk to each other with what their TNCs were given.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/on_air/on_air.hpp"
#include "app/startup/reception_wiring.hpp"
#include "core/line_intake.hpp"
#include "core/messaging/own_messages.hpp"

namespace korvane::fakes {

// The VHF TNC port, open, keeping every line written to it.
class VhfLines final : public TransmitPorts {
 public:
  bool IsOpen(PortRole role) const override { return role == PortRole::VhfTnc; }
  void Write(PortRole role, std::string_view bytes) override {
    if (IsOpen(role)) writes.emplace_back(bytes);
  }
  bool TerminalActive(PortRole) const override { return false; }
  std::vector<std::string> Take() { return std::exchange(writes, {}); }
  std::vector<std::string> writes;
};

class NoPrompt final : public AlternatePathPrompt {
 public:
  std::optional<std::string> AskText(std::string_view, std::string_view) override { return std::nullopt; }
};

class MessagingStation {
 public:
  MessagingStation(const std::filesystem::path& folder, std::string callSign, ManualClock& clock)
      : call(std::move(callSign)),
        state(((void)std::filesystem::create_directories(folder / call), (folder / call).string()), clock),
        effects(state),
        context{state.reception, effects, clock} {
    state.settings.callSign = call;
    state.settings.tncConfiguration = 1;  // single port
    state.settings.messageRetries = 5;
    FillReceptionSettings(state);
    onAir = std::make_unique<OnAir>(state, OnAirServices{ports, feedback, prompt, effects});
    context.outgoing = &onAir->outgoing();
    // The own station first, as the start-up line makes it.
    ProcessMonitoredLine(context, call + ">APRS:>Korvane", FromPort::Program, '0');
  }

  // A line heard by this station's VHF TNC.
  void Hear(std::string_view line) { ProcessMonitoredLine(context, line, FromPort::TncPort, '2'); }

  int Send(std::string_view addressee, std::string_view text) {
    OutgoingMessage m;
    m.addressee = addressee;
    m.text = text;
    m.portCode = 'V';
    m.hold = MessageHold::BehindPending;
    return SendMessage(context, m);
  }

  MessageRecord& record(int index) { return state.reception.messages[index]; }
  std::size_t used() const { return state.reception.messages.FirstFree(); }

  std::string call;
  ApplicationState state;
  VhfLines ports;
  NullTransmitFeedback feedback;
  NoPrompt prompt;
  ApplicationReceptionEffects effects;
  ReceptionContext context;
  std::unique_ptr<OnAir> onAir;
};

// What `from` wrote to its TNC, heard by `to` as the TNC monitors it
// («CALL>APRS,WIDE1-1:» and the line without its carriage return). Lines
// for which `lost` says so never arrive. Returns the lines delivered.
inline std::vector<std::string> Deliver(MessagingStation& from, MessagingStation& to,
                                        const std::function<bool(std::string_view)>& lost = {}) {
  std::vector<std::string> delivered;
  for (std::string line : from.ports.Take()) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lost && lost(line)) continue;
    to.Hear(from.call + ">APRS,WIDE1-1:" + line);
    delivered.push_back(line);
  }
  return delivered;
}

}  // namespace korvane::fakes
