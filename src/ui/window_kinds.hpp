// Window kinds and sub-kinds: four-character codes that identify a window in
// the registry, in the window-configuration file and in the window-location
// table.
#pragma once

#include "platform/four_char_code.hpp"

namespace korvane {

// Kinds.
inline constexpr FourCharCode kKindMap = FourCC("MAPW");
inline constexpr FourCharCode kKindList = FourCC("LIST");
inline constexpr FourCharCode kKindText = FourCC("TEXT");
inline constexpr FourCharCode kKindTerminal = FourCC("TERM");
inline constexpr FourCharCode kKindGraph = FourCC("GRPH");
inline constexpr FourCharCode kKindWeatherDisplay = FourCC("WXMN");
inline constexpr FourCharCode kKindDialog = FourCC("DLOG");

// List sub-kinds.
inline constexpr FourCharCode kSubStationList = FourCC("STAL");
inline constexpr FourCharCode kSubPositionList = FourCC("POSL");
inline constexpr FourCharCode kSubWhenHeardList = FourCC("WHNL");
inline constexpr FourCharCode kSubWeatherList = FourCC("WXXL");
inline constexpr FourCharCode kSubShelterList = FourCC("SHTL");
inline constexpr FourCharCode kSubHurricaneList = FourCC("HURL");
inline constexpr FourCharCode kSubFlaggedList = FourCC("FLGL");
inline constexpr FourCharCode kSubTrackList = FourCC("TRKL");
inline constexpr FourCharCode kSubTcpList = FourCC("TCPL");
inline constexpr FourCharCode kSubMicEList = FourCC("MICL");
inline constexpr FourCharCode kSubRdfList = FourCC("RDFL");
inline constexpr FourCharCode kSubPathList = FourCC("PTHL");
inline constexpr FourCharCode kSubMessageList = FourCC("MSGL");
inline constexpr FourCharCode kSubNtsList = FourCC("NTSL");
inline constexpr FourCharCode kSubHistoryList = FourCC("HISL");
inline constexpr FourCharCode kSubStationInfo = FourCC("STIN");
inline constexpr FourCharCode kSubMapList = FourCC("MAPL");
inline constexpr FourCharCode kSubMapLabelList = FourCC("MPLB");
inline constexpr FourCharCode kSubAirportList = FourCC("AIRL");
inline constexpr FourCharCode kSubSymbolList = FourCC("SYML");
inline constexpr FourCharCode kSubGlobalLabelList = FourCC("GLBL");
inline constexpr FourCharCode kSubInternalState = FourCC("INTS");
inline constexpr FourCharCode kSubRegionList = FourCC("RGNL");
inline constexpr FourCharCode kSubPacketCountList = FourCC("PKCL");
inline constexpr FourCharCode kSubErrorLog = FourCC("LOGW");

// Text sub-kinds.
inline constexpr FourCharCode kSubHelp = FourCC("HELP");

// Graph sub-kinds.
inline constexpr FourCharCode kSubWeatherChart = FourCC("WXCG");
inline constexpr FourCharCode kSubNmeaDisplay = FourCC("NMEA");
inline constexpr FourCharCode kSubStatistics = FourCC("STAT");
inline constexpr FourCharCode kSubIcons = FourCC("ICON");
inline constexpr FourCharCode kSubStationWeatherChart = FourCC("SWXC");

// No sub-kind (map, terminal and weather display windows).
inline constexpr FourCharCode kNoSubKind = 0;

}  // namespace korvane
