// Software codes: four characters naming the sending program, derived from
// the destination address. 0 (four zero bytes) means none.
#pragma once

#include "platform/four_char_code.hpp"

namespace korvane {

using SoftwareCode = FourCharCode;

namespace software_code {
inline constexpr SoftwareCode kNone = 0;
inline constexpr SoftwareCode kWindows = FourCC("WIN ");
inline constexpr SoftwareCode kMac = FourCC("MAC ");
inline constexpr SoftwareCode kXWindows = FourCC("XWIN");
inline constexpr SoftwareCode kDos = FourCC("DOS ");
inline constexpr SoftwareCode kStAtlas = FourCC("StAt");
inline constexpr SoftwareCode kKenwood = FourCC("KENW");
inline constexpr SoftwareCode kJava = FourCC("JAVA");
inline constexpr SoftwareCode kPalm = FourCC("PALM");
inline constexpr SoftwareCode kWinCe = FourCC("WNCE");
inline constexpr SoftwareCode kGame = FourCC("GAME");
inline constexpr SoftwareCode kGps = FourCC("GPS ");
inline constexpr SoftwareCode kSymbol = FourCC("SYM ");
inline constexpr SoftwareCode kUnknown = FourCC("UNKN");
}  // namespace software_code

}  // namespace korvane
