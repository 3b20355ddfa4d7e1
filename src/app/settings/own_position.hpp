// The own position: the values and texts computed from what the operator
// entered, and whether a position has been entered at all.
#pragma once

#include <cstdint>
#include <string>

#include "app/settings/settings_record.hpp"

namespace korvane {

inline constexpr std::int32_t kEquatorValue = 32'400'000;   // latitude value of 0 degrees
inline constexpr std::int32_t kGreenwichValue = 64'800'000; // longitude value of 0 degrees

// Degrees, minutes, seconds and hundredths as hundredths of an arc-second.
std::int64_t AngleHundredths(const AngleSetting& angle);

// 32 400 000 - x for "N" (and anything but "S"), 32 400 000 + x for "S"; lower case counts the same.
std::int32_t LatitudeValue(const AngleSetting& latitude);
// 64 800 000 + x for "E" (and anything but "W"), 64 800 000 - x for "W".
std::int32_t LongitudeValue(const AngleSetting& longitude);

// "%02ld%02ld.%02ld%c" and "%03ld%02ld.%02ld%c": degrees, minutes, seconds x 100 / 60
// as hundredths of a minute, and the hemisphere letter (upper-cased; none when unset).
std::string LatitudeText(const AngleSetting& latitude);
std::string LongitudeText(const AngleSetting& longitude);

// Recompute own position: values and texts from ownLatitude and ownLongitude.
void RecomputeOwnPosition(SettingsRecord& record);

// The own position counts as set only once the operator entered one: a
// non-zero degree, minute, second or hundredth, or a hemisphere letter, on
// either axis. (The position values alone cannot tell: 0 degrees north is
// the non-zero value 32 400 000.) While unset no position report is built.
bool OwnPositionIsSet(const SettingsRecord& record);

// The complaint shown when a TNC port opens while the position is unset.
inline constexpr const char* kSetPositionPrompt = "Please set your Lat/Lon in SETTINGS/Station";

// True when the own position is east of Greenwich or south of the equator
// (the Station dialog then asks the operator to verify it).
bool OwnPositionOutsideNorthAmerica(const SettingsRecord& record);
inline constexpr const char* kOutsideNorthAmericaText1 = "You have selected a location outside of North America.";
inline constexpr const char* kOutsideNorthAmericaText2 = "Please verify that this is correct.";

}  // namespace korvane
