// Four-character codes name window kinds, list kinds, file types and
// software codes ('LIST', 'MAPW', '.LOG'). Held big-endian in 32 bits so
// that 'LIST' as a C++ multi-character literal and FourCC("LIST") agree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

using FourCharCode = std::uint32_t;

constexpr FourCharCode FourCC(std::string_view text) {
  FourCharCode code = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    code = (code << 8) | c;
  }
  return code;
}

inline std::string FourCCText(FourCharCode code) {
  std::string text(4, ' ');
  for (int i = 0; i < 4; ++i) text[static_cast<std::size_t>(i)] = static_cast<char>((code >> (24 - 8 * i)) & 0xFF);
  return text;
}

}  // namespace korvane
