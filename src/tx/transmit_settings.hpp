// The values of the operator's settings that the transmit schedule and the
// TNC control read. The application fills one from its settings record
// (src/app/transmit) and refreshes it whenever the settings change; the
// transmit side reads nothing else, so it needs no part of the application.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/reception_settings.hpp"

namespace korvane {

// The destinations a report is scheduled for, in the order the minute step
// walks them.
enum class TransmitDestination : int { Hf = 0, Vhf = 1, TcpIp = 2 };
inline constexpr int kTransmitDestinations = 3;
inline constexpr std::array<TransmitDestination, kTransmitDestinations> kAllTransmitDestinations = {
    TransmitDestination::Hf, TransmitDestination::Vhf, TransmitDestination::TcpIp};

constexpr std::size_t DestinationIndex(TransmitDestination d) { return static_cast<std::size_t>(d); }

// The TNC configuration setting: how the TNC ports are wired to radios.
enum class TncConfigurationSetting : std::int32_t {
  ReceiveOnly = 0,  // nothing is ever written
  SinglePort = 1,   // one TNC on the HF or the VHF port
  DualPort = 2,     // one TNC with two radio ports on the HF/dual serial port
  TwoPorts = 3,     // two TNCs, one on each port
};

// Report rates of one destination, in whole minutes; 0 means never.
struct TransmitRates {
  int stationary = 30;
  int moving = 10;
  int weather = 10;
  int objects = 30;
  bool operator==(const TransmitRates&) const = default;
};

inline constexpr int kAlternatePathsPerPort = 3;
inline constexpr int kTncCommandLines = 10;

// The weather station type that is entered by hand (its weather is sent
// without an open weather port).
inline constexpr int kManualWeatherStation = 1;

struct TransmitSettings {
  std::string callSign;
  TncConfigurationSetting tncConfiguration = TncConfigurationSetting::SinglePort;
  // Indexed by DestinationIndex: HF, VHF, TCP/IP.
  std::array<TransmitRates, kTransmitDestinations> rates{};
  // "P1 (HF) Switch" and "P2 (VHF) Switch": put before every line for the
  // two radio ports of a dual-port TNC.
  std::string hfPortSwitch;
  std::string vhfPortSwitch;
  // The digipeater path of the TNC's "unproto" command.
  std::string unprotoPath;
  // Alternate paths 1 to 3 of each TNC, each used once an hour; empty ones are skipped.
  std::array<std::string, kAlternatePathsPerPort> altVhfPaths;
  std::array<std::string, kAlternatePathsPerPort> altHfPaths;
  // GPS sentences accepted on the HF or VHF TNC input (the GPS form of the
  // position report is then used while that port is open).
  Switch gpsOnHf = Switch::Off;
  Switch gpsOnVhf = Switch::Off;
  // Sends of an unacknowledged message before it is given up.
  int messageRetries = 5;
  int weatherStationType = 0;
  // Master mode 2 (space mode) replaces the VHF copy of the position report.
  std::int16_t masterMode = 0;
  // The "Gateway:" line and "Cmd 1:" to "Cmd 10:", sent at every TNC
  // initialisation; empty ones are skipped.
  std::string gatewayPath;
  std::array<std::string, kTncCommandLines> tncCommands;
  // "Close All ports" first takes that TNC out of KISS mode.
  Switch leaveKissOnCloseVhf = Switch::Off;
  Switch leaveKissOnCloseHf = Switch::Off;
  // The weather-service messaging switch (evaluated from "SkyWarn.txt"):
  // the alert pass runs only while it is on.
  Switch weatherServiceMessaging = Switch::Off;
  // Whole hours local time is ahead of UTC: the time stamps are universal time.
  std::int32_t utcOffsetHours = 0;

  const TransmitRates& Rates(TransmitDestination d) const { return rates[DestinationIndex(d)]; }
  TransmitRates& Rates(TransmitDestination d) { return rates[DestinationIndex(d)]; }

  bool operator==(const TransmitSettings&) const = default;
};

}  // namespace korvane
