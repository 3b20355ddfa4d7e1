// The small pictures the lists and the station window draw besides the APRS
// symbols: the station badges (software, object, Mic-E, telemetry, ...),
// the port a station was heard on, and the station list's two buttons.
// Each is drawn with the canvas's own shapes, so it looks the same in every
// window and on paper; their numbers lie apart from the symbol icons
// (1000-1255), so a badge never reads as a symbol.
#pragma once

#include "platform/canvas.hpp"

namespace korvane {

inline constexpr int kBadgeIconBase = 4000;  // + the badge code
inline constexpr int kHfPortIcon = 3001;
inline constexpr int kVhfPortIcon = 3002;
inline constexpr int kTcpIpPortIcon = 3003;
inline constexpr int kMapButtonIcon = 128;         // "Open APRS Map for station"
inline constexpr int kMessageButtonIcon = 10010;   // "Send APRS message to station"

constexpr int BadgeIcon(int badgeCode) { return kBadgeIconBase + badgeCode; }

// Draws icon `number` in the `size` x `size` square at `at`; false (nothing
// drawn) for a number that is none of these pictures.
bool DrawProgramIcon(Canvas& canvas, int number, Point at, int size);

}  // namespace korvane
