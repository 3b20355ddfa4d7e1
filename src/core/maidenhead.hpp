// The six-character Maidenhead locator of an internal position, as sent in
// the space-mode destination and shown in the station lists.
#pragma once

#include <cstdint>
#include <string>

namespace korvane {

enum class SubsquareCase { Upper, Lower };

// «FN20XR» (Upper) or «FN20xr» (Lower); empty outside the coordinate range.
std::string MaidenheadLocator(std::int32_t x, std::int32_t y, SubsquareCase subsquare = SubsquareCase::Upper);

}  // namespace korvane
