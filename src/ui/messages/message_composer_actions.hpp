// What the message windows and dialogs ask of the rest of the program: the
// state of the ports a message can go to, the messaging entries that queue
// and send a message, the own message number to come, the settings the
// composer reads and the auto-answer switch and text. The application
// realises it over the messaging core, the transmit side and the settings
// record; tests record it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock_seconds.hpp"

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

// One message the composer hands to the messaging core: an own numbered
// message (its number taken when it is queued), held behind earlier
// unacknowledged messages to the same addressee, never expiring.
struct ComposedMessage {
  std::string addressee;  // upper-cased
  std::string text;       // bytes as typed
  char portCode = '-';    // "-" all ports, "1" HF, "2" VHF, "T" TCP/IP
  int stationIndex = -1;  // the addressee's Station record; -1 for bulletins and announcements
  ClockSeconds expiry = 0;
  bool operator==(const ComposedMessage&) const = default;
};

// The settings the "Msg to NWS" button reads.
struct ComposerSettings {
  std::string nearestNwsStation;
  std::string ownState;
  std::string ownCounty;
  std::string ownCity;
};

// The auto-answer of messages to the own callsign.
inline constexpr std::size_t kAutoAnswerTextBytes = 59;
struct AutoAnswerSettings {
  bool enabled = false;
  std::string text;
  bool operator==(const AutoAnswerSettings&) const = default;
};

class MessageComposerActions {
 public:
  virtual ~MessageComposerActions() = default;
  virtual MessagePorts Ports() const = 0;
  // The own message number the next message will take, without taking it.
  virtual std::string PeekMessageNumber() const = 0;
  // Queues one message (at most 67 bytes of text) and sends it unless held.
  virtual void SendMessage(const ComposedMessage& message) = 0;
  virtual ComposerSettings Settings() const = 0;
  virtual AutoAnswerSettings AutoAnswer() const = 0;
  // The switch takes effect at once; the text is stored as given.
  virtual void SetAutoAnswerSwitch(bool on) = 0;
  virtual void SetAutoAnswerText(std::string_view text) = 0;
};

}  // namespace korvane
