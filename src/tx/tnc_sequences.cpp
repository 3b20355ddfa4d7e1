#include "tx/tnc_sequences.hpp"

#include <optional>
#include <string>
#include <vector>

#include "tx/tnc_command_translation.hpp"
#include "tx/tnc_unproto.hpp"
#include "tx/tnc_write.hpp"
#include "tx/transmit_schedule.hpp"
#include "tx/transmit_sends.hpp"

namespace korvane {

namespace {

constexpr std::string_view kOneControlC = "\x03";
constexpr std::string_view kTwoControlC = "\x03\x03";
constexpr std::string_view kThreeControlC = "\x03\x03\x03";
constexpr int kEscapePause = 60;

// A pause of the sequences that stands alone: held back, like the writes,
// while the port's terminal window is active or nothing is open.
void SequencePause(TransmitContext& context, PortRole port, int units) {
  if (TerminalHoldsPort(context, port)) return;
  if (!context.ports.IsOpen(PortRole::HfTnc) && !context.ports.IsOpen(PortRole::VhfTnc) &&
      context.state.tcpIp != TcpIpLink::Open) {
    return;
  }
  context.clock.Delay(units);
}

// The commands of a located file; nothing when it was not found or can no
// longer be read (the step is then skipped without notice).
std::optional<std::vector<std::string>> FileCommands(const TransmitContext& context, TncFileKind kind) {
  const LocatedTncFile& file = context.state.tncFiles[kind];
  if (!file.found) return std::nullopt;
  std::vector<std::string> commands;
  if (ReadTncFileCommands(file.file, commands) != file_error::kNone) return std::nullopt;
  return commands;
}

void WriteFileCommands(TransmitContext& context, PortRole port, const std::vector<std::string>& commands) {
  TncWrite(context, port, "\r", 10);
  for (const std::string& command : commands) TncWrite(context, port, command + '\r', 25);
}

TncPortCounters& CountersOf(TransmitContext& context, PortRole port) {
  return context.reception.tncPorts[port == PortRole::HfTnc ? 0 : 1];
}

bool IsTncPort(PortRole port) { return port == PortRole::HfTnc || port == PortRole::VhfTnc; }

}  // namespace

void InitialiseTnc(TransmitContext& context, PortRole port) {
  if (!IsTncPort(port)) return;
  const WaitCursor wait(context.feedback);
  ResetSchedule(context);
  SequencePause(context, port, 60);
  TncWrite(context, port, "*\r", 40);
  TncWrite(context, port, kThreeControlC, 30);
  TncWrite(context, port, "\r", 20);
  TncWrite(context, port, "echo off\r", 20);
  TncWrite(context, port, "BE E 0\r", 20);
  TncWrite(context, port, "HEA OFF\r", 40);
  TncWrite(context, port, "mycall " + context.settings.callSign + '\r', 20);
  const TransmitSettings& settings = context.settings;
  if (!settings.gatewayPath.empty()) TncWrite(context, port, TranslateTncCommand(settings.gatewayPath), 20);
  for (const std::string& command : settings.tncCommands) {
    if (!command.empty()) TncWrite(context, port, TranslateTncCommand(command), 20);
  }
  TncWrite(context, port, UnprotoCommand(context.sources.VersionDestination(), settings.unprotoPath), 20);
  if (const auto commands = FileCommands(context, InitFileOf(port))) WriteFileCommands(context, port, *commands);
  TncWrite(context, port, "conv\r", 20);
  SendQuery(context, port_code::kAllPorts, QueryKind::AllStations);
}

void ClosingSequence(TransmitContext& context, PortRole port) {
  if (!IsTncPort(port)) return;
  TncWrite(context, port, kThreeControlC, 30);
  TncWrite(context, port, "\r", 20);
  // The closing report keeps its own carriage return: the command ends with two.
  TncWrite(context, port, "btext " + context.sources.ClosingReport() + '\r', 20);
  TncWrite(context, port, "BE E 240\r", 40);
}

void SendExitFile(TransmitContext& context, PortRole port) {
  if (!IsTncPort(port)) return;
  const auto commands = FileCommands(context, ExitFileOf(port));
  if (!commands) return;
  TncWrite(context, port, kTwoControlC, 30);
  WriteFileCommands(context, port, *commands);
}

void ConnectionWatch(TransmitContext& context) {
  for (const PortRole port : {PortRole::HfTnc, PortRole::VhfTnc}) {
    if (!context.ports.IsOpen(port)) continue;
    TncPortCounters& counters = CountersOf(context, port);
    if (counters.promptCount > 1) {
      TncWrite(context, port, kOneControlC, 10);
      TncWrite(context, port, "conv\r", 5);
      counters.promptCount = 0;
    }
    if (counters.connected != 0) {
      // The first line goes to the connected station.
      TncWrite(context, port, "Connections not supported, Disconnecting\r", 5);
      TncWrite(context, port, kOneControlC, 10);
      TncWrite(context, port, "dis\r", 5);
      TncWrite(context, port, "conv\r", 5);
      counters.promptCount = 0;
      counters.connected = 0;
    }
  }
}

void ExitKissMode(TransmitContext& context, PortRole port) {
  TncWrite(context, port, "\xC0\xFF\xC0", kEscapePause);
}

void ExitKantronicsHostMode(TransmitContext& context, PortRole port) {
  TncWrite(context, port, "\xC0Q\xC0", kEscapePause);
}

void ExitAeaHostMode(TransmitContext& context, PortRole port) {
  TncWrite(context, port, kThreeControlC, kEscapePause);
}

void TerminalAttach(TransmitContext& context, PortRole port) {
  if (!IsTncPort(port)) return;
  context.ports.Write(port, kOneControlC);
  context.clock.Delay(30);
  context.ports.Write(port, "ECHO ON\r");
}

}  // namespace korvane
