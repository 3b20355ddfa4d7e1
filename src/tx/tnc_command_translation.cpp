#include "tx/tnc_command_translation.hpp"

namespace korvane {

namespace {
constexpr unsigned char kControlBits = 0x1F;
}  // namespace

std::string TranslateTncCommand(std::string_view command) {
  std::string out;
  out.reserve(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (c != '^') {
      out += c;
      continue;
    }
    if (i + 1 >= command.size()) break;  // "^" last: a NUL, the end of the command
    const auto code = static_cast<char>(static_cast<unsigned char>(command[++i]) & kControlBits);
    if (code == '\0') break;
    out += code;
  }
  out += '\r';
  return out;
}

}  // namespace korvane
