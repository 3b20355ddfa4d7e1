// Window kinds and sub-kinds: four-character codes that identify a window in
// the registry, in the window-configuration file and in the window-location
// table. The list class and the list kinds that reception notices name are
// defined once in core/list_kinds.hpp; the names here refer to them.
#pragma once

#include "core/list_kinds.hpp"
#include "platform/four_char_code.hpp"

namespace korvane {

// Kinds.
inline constexpr FourCharCode kKindMap = FourCC("MAPW");
inline constexpr FourCharCode kKindList = list_kind::kListClass;
inline constexpr FourCharCode kKindText = FourCC("TEXT");
inline constexpr FourCharCode kKindTerminal = FourCC("TERM");
inline constexpr FourCharCode kKindGraph = FourCC("GRPH");
inline constexpr FourCharCode kKindWeatherDisplay = FourCC("WXMN");
inline constexpr FourCharCode kKindDialog = FourCC("DLOG");

// List sub-kinds.
inline constexpr FourCharCode kSubStationList = list_kind::kStationList;
inline constexpr FourCharCode kSubPositionList = list_kind::kPositionList;
inline constexpr FourCharCode kSubWhenHeardList = list_kind::kWhenHeardList;
inline constexpr FourCharCode kSubWeatherList = list_kind::kWeatherList;
inline constexpr FourCharCode kSubShelterList = list_kind::kShelterList;
inline constexpr FourCharCode kSubHurricaneList = list_kind::kHurricaneList;
inline constexpr FourCharCode kSubFlaggedList = list_kind::kFlaggedList;
inline constexpr FourCharCode kSubTrackList = list_kind::kTrackList;
inline constexpr FourCharCode kSubTcpList = list_kind::kTcpIpList;
inline constexpr FourCharCode kSubMicEList = list_kind::kMicEList;
inline constexpr FourCharCode kSubRdfList = list_kind::kRdfList;
inline constexpr FourCharCode kSubPathList = list_kind::kPathList;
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
