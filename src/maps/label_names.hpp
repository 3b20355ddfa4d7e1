// The prefixes a label name may carry: "#" and three digits for an angled
// label ("#045Main St", text at 45 degrees), "$" and a symbol's table and
// code for a symbol label ("$/1Fire Station"). The lists show the text
// without them; a name shorter than its prefix shows as empty.
#pragma once

#include <string_view>

namespace korvane {

inline constexpr std::size_t kAngledLabelPrefix = 4;
inline constexpr std::size_t kSymbolLabelPrefix = 3;

// The map label list's text: "#" names lose four characters, "$" names three.
std::string_view MapLabelDisplayName(std::string_view name);
// The map label list's Find compares with "#" names without their prefix,
// every other name whole.
std::string_view MapLabelFindName(std::string_view name);
// The global label list's text: "$" names lose their three characters.
std::string_view GlobalLabelDisplayName(std::string_view name);
// The global label list's "Flags": a "$" name's first three characters.
std::string_view GlobalLabelFlags(std::string_view name);

}  // namespace korvane
