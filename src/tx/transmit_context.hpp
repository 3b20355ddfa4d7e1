// The transmit side's run-time state and the bundle of everything one call
// into the transmit schedule or the TNC control works with.
#pragma once

#include <array>
#include <cstdint>

#include "core/reception_effects.hpp"
#include "core/reception_state.hpp"
#include "platform/clock.hpp"
#include "tx/tcp_ip_feed.hpp"
#include "tx/tnc_files.hpp"
#include "tx/transmit_feedback.hpp"
#include "tx/transmit_message_passes.hpp"
#include "tx/transmit_ports.hpp"
#include "tx/transmit_settings.hpp"
#include "tx/transmit_sources.hpp"

namespace korvane {

// Minutes left to the next report of each kind, for one destination.
struct DestinationCountdowns {
  int stationary = 0;
  int moving = 0;  // while a GPS is in use
  int weather = 0;
  int objects = 0;
  bool operator==(const DestinationCountdowns&) const = default;
};

// A slot that names no minute: before the first TNC initialisation the
// once-an-hour reports have no slot yet.
inline constexpr int kNoSlot = -1;

// The minutes of the hour of the once-an-hour reports, fixed from the minute
// of the last TNC initialisation.
struct ScheduleSlots {
  int status = kNoSlot;
  std::array<int, 3> alternatePaths{kNoSlot, kNoSlot, kNoSlot};
  int announcement = kNoSlot;
  bool operator==(const ScheduleSlots&) const = default;
};

// The TCP/IP destination keeps its rates, countdowns and flags like the TNC
// ports; it is open while the Internet feed is logged in and takes lines.
enum class TcpIpLink : std::uint8_t { Closed, Open };

struct TransmitState {
  std::array<DestinationCountdowns, kTransmitDestinations> countdowns{};
  ScheduleSlots slotMinutes;
  TcpIpLink tcpIp = TcpIpLink::Closed;
  // The Internet feed lines for "T" go to; none while it is not set.
  TcpIpFeed* tcpIpFeed = nullptr;
  TncFiles tncFiles;

  DestinationCountdowns& Countdowns(TransmitDestination d) { return countdowns[DestinationIndex(d)]; }
  const DestinationCountdowns& Countdowns(TransmitDestination d) const { return countdowns[DestinationIndex(d)]; }
};

// Everything a transmit operation reads and changes. The position-now and
// weather-now flags and the prompt counts and connected marks of the TNC
// ports live in the reception state, where the line intake and the weather
// station set them.
struct TransmitContext {
  const TransmitSettings& settings;
  TransmitState& state;
  ReceptionState& reception;
  ReceptionEffects& receptionEffects;
  TransmitPorts& ports;
  TransmitSources& sources;
  MessagePasses& messages;
  TransmitFeedback& feedback;
  Clock& clock;
};

// The port code naming a destination ("H", "V", "T").
char DestinationPortCode(TransmitDestination d);

// Whether a destination is open: its TNC port, or the TCP/IP link.
bool DestinationOpen(const TransmitContext& context, TransmitDestination d);

// The request flag of a destination.
bool& RequestFlagOf(RequestFlags& flags, TransmitDestination d);

// Clears the flag of the destination a port code names ("H"/"1", "V"/"2",
// "T"/"3"); "-" clears all three, any other code none.
void ClearRequestFlags(RequestFlags& flags, char selector);

}  // namespace korvane
