// Command numbers of the Lists menu of `MainMenu`. The list windows carry
// them as their menu items (checked while the window is open), and the menu
// command table registers the commands that open them; both use these.
#pragma once

namespace korvane {

inline constexpr int kCmdNewMessage = 8201;
inline constexpr int kCmdMessageList = 8202;
inline constexpr int kCmdNewNtsMessage = 8203;
inline constexpr int kCmdMapList = 8204;
inline constexpr int kCmdMapLabelList = 8205;
inline constexpr int kCmdStationList = 8206;
inline constexpr int kCmdPositionList = 8207;
inline constexpr int kCmdFlaggedStationList = 8208;
inline constexpr int kCmdWhenHeard = 8210;
inline constexpr int kCmdWeatherList = 8211;
inline constexpr int kCmdHistoryList = 8212;
inline constexpr int kCmdTrackList = 8213;
inline constexpr int kCmdMicEncList = 8214;
inline constexpr int kCmdRdfList = 8215;
inline constexpr int kCmdIconList = 8218;
inline constexpr int kCmdShelterList = 8219;
inline constexpr int kCmdHurricaneList = 8220;
inline constexpr int kCmdGlobalLabelList = 8221;
inline constexpr int kCmdAirportList = 8231;
inline constexpr int kCmdInternalState = 8232;
inline constexpr int kCmdPacketStatistics = 8233;
inline constexpr int kCmdAprsStatistics = 8234;
inline constexpr int kCmdWeatherDisplay = 8238;
inline constexpr int kCmdWeatherChart = 8239;
inline constexpr int kCmdNmeaDisplay = 8241;
inline constexpr int kCmdNwsCountiesList = 8253;
inline constexpr int kCmdNtsMessageList = 8290;

}  // namespace korvane
