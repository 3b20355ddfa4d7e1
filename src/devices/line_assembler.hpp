// Line building: bytes from a port become text lines, or pass as blocks.
//
// With line building on, every byte has its top bit cleared first when the
// seven-bit flag is set; a carriage return ends the line (so 0x8D does too
// under the seven-bit flag), the byte itself is not kept; tab, 26 and 28 to
// 127 are kept and every other byte (line feed, other control bytes, top-bit
// bytes without the seven-bit flag) is dropped. A line that reaches 4096
// bytes without a carriage return is handed on when the next byte arrives,
// and that byte is lost. With line building off, each block is handed on
// unchanged. The collected part of a line stays across calls (and across a
// close and reopen of the port).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "devices/port_roles.hpp"

namespace korvane {

inline constexpr std::size_t kLineBufferLimit = 4096;

// Receives each completed line or, with line building off, each block.
using LineSink = std::function<void(std::string_view)>;

class LineAssembler {
 public:
  void Feed(std::string_view bytes, RoleFlags flags, const LineSink& sink);
  // The bytes collected so far of the line not yet ended.
  std::string_view pending() const { return line_; }

 private:
  std::string line_;
};

// Whether line building keeps this byte (after the seven-bit step).
constexpr bool KeptInLine(unsigned char byte) {
  return byte == 9 || byte == 26 || (byte >= 28 && byte <= 127);
}

}  // namespace korvane
