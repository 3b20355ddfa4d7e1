// What the message windows and dialogs ask of the rest of the program
// besides the messaging side: the state of the ports a message can go to,
// the settings the composer reads, and the auto-answer switch and text of
// the settings record. The application realises it over the port table and
// the settings record; tests record it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/reception_settings.hpp"

namespace korvane {

// How the TNC ports are wired to radios (the TNC configuration setting).
enum class MessagePortWiring : std::uint8_t { ReceiveOnly, SinglePort, DualPort, TwoPorts };

// Which ports are open now.
struct MessagePorts {
  bool hfOpen = false;
  bool vhfOpen = false;
  bool tcpIpOpen = false;
  MessagePortWiring wiring = MessagePortWiring::SinglePort;
  // More than one way out: a dual-port TNC, two TNCs, or TCP/IP open. Only
  // then does a message name its port (the composer's boxes, the list's
  // "Band" column).
  bool SeveralWaysOut() const {
    return wiring == MessagePortWiring::DualPort || wiring == MessagePortWiring::TwoPorts || tcpIpOpen;
  }
  bool operator==(const MessagePorts&) const = default;
};

// The settings the "Msg to NWS" button reads.
struct ComposerSettings {
  std::string nearestNwsStation;
  std::string ownState;
  std::string ownCounty;
  std::string ownCity;
};

// The auto-answer of messages to the own callsign (its text at most
// kAutoAnswerTextLength bytes).
struct AutoAnswerSettings {
  bool enabled = false;
  std::string text;
  bool operator==(const AutoAnswerSettings&) const = default;
};

class MessageComposerActions {
 public:
  virtual ~MessageComposerActions() = default;
  virtual MessagePorts Ports() const = 0;
  virtual ComposerSettings Settings() const = 0;
  virtual AutoAnswerSettings AutoAnswer() const = 0;
  // Both go into the settings record and to the messaging side at once.
  virtual void SetAutoAnswerSwitch(bool on) = 0;
  virtual void SetAutoAnswerText(std::string_view text) = 0;
};

}  // namespace korvane
