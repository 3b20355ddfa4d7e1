// The names of the APRS symbols, one per symbol code as the icon window
// numbers them: codes 33 to 126 are the primary table ("/") with that
// character, codes 161 to 254 the alternate table ("\") with the character
// of the low seven bits. Codes without a symbol give "No symbol".
#pragma once

#include <string_view>

namespace korvane {

inline constexpr std::string_view kNoSymbolName = "No symbol";

std::string_view SymbolName(int code);

}  // namespace korvane
