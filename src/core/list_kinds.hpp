// The four-character codes of the list windows that reception tells to
// rebuild: the window class 'LIST' that every list notice goes under, and
// the list kinds. They are the same codes that name those windows in the
// window registry, the window-configuration file and the window-location
// table, so the window kinds refer to these rather than spelling them again.
#pragma once

#include "platform/four_char_code.hpp"

namespace korvane::list_kind {

inline constexpr FourCharCode kListClass = FourCC("LIST");
inline constexpr FourCharCode kStationList = FourCC("STAL");
inline constexpr FourCharCode kPositionList = FourCC("POSL");
inline constexpr FourCharCode kWhenHeardList = FourCC("WHNL");
inline constexpr FourCharCode kWeatherList = FourCC("WXXL");
inline constexpr FourCharCode kShelterList = FourCC("SHTL");
inline constexpr FourCharCode kHurricaneList = FourCC("HURL");
inline constexpr FourCharCode kFlaggedList = FourCC("FLGL");
inline constexpr FourCharCode kTrackList = FourCC("TRKL");
inline constexpr FourCharCode kTcpIpList = FourCC("TCPL");
inline constexpr FourCharCode kMicEList = FourCC("MICL");
inline constexpr FourCharCode kRdfList = FourCC("RDFL");
inline constexpr FourCharCode kPathList = FourCC("PTHL");
inline constexpr FourCharCode kTelemetry = FourCC("TELM");

}  // namespace korvane::list_kind
