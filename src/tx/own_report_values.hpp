// The values of the operator's settings that the own reports are built
// from. The application fills one from its settings record; the transmit
// side reads nothing else, so it needs no part of the application.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace korvane {

// Whether the operator has entered an own position. While it is unset no
// position report is built (0/0 values alone cannot tell: 0 degrees north
// is the value 32 400 000).
enum class OwnPosition : std::uint8_t { Unset, Set };

// The master mode whose version destination is the own locator.
inline constexpr std::int16_t kSpaceMasterMode = 2;

inline constexpr std::size_t kPhgDigitCount = 4;

struct OwnReportValues {
  std::string callSign;
  OwnPosition position = OwnPosition::Unset;
  std::int32_t longitude = 0;  // internal x: 64 800 000 at Greenwich, grows eastward
  std::int32_t latitude = 0;   // internal y: 32 400 000 at the equator, grows southward
  char symbolTable = '/';
  char symbolCode = 'Z';
  // Power, height, gain and directivity codes; the position report carries
  // no PHG when the first is NUL.
  std::array<char, kPhgDigitCount> phgDigits{};
  std::string positComment;
  std::string state;   // location abbreviations: state 2 letters,
  std::string county;  // county 3,
  std::string city;    // city up to 23
  std::int16_t masterMode = 0;
  int systemTypeCode = 0;  // the version trailer's hexadecimal code
  bool operator==(const OwnReportValues&) const = default;
};

}  // namespace korvane
