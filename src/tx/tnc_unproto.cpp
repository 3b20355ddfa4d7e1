#include "tx/tnc_unproto.hpp"

#include "tx/tnc_write.hpp"

namespace korvane {

std::string UnprotoCommand(std::string_view destination, std::string_view path) {
  std::string command = "unproto ";
  command += destination;
  if (!path.empty()) {
    command += " via ";
    command += path;
  }
  command += '\r';
  return command;
}

void UnprotoChange(TransmitContext& context, char selector, std::string_view path) {
  PortRole port = PortRole::None;
  if (IsHfPort(selector)) port = PortRole::HfTnc;
  if (IsVhfPort(selector)) port = PortRole::VhfTnc;
  if (port == PortRole::None) return;
  const WaitCursor wait(context.feedback);
  TncWrite(context, port, "\x03\x03", 10);
  TncWrite(context, port, UnprotoCommand(context.sources.VersionDestination(), path), 10);
  TncWrite(context, port, "conv\r", 10);
}

}  // namespace korvane
