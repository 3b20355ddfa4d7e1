// Command numbers of the main menu `MainMenu` and of the frame.
#pragma once

#include "maps/map_catalogue.hpp"
#include "tx/alternate_path_table.hpp"
#include "tx/tnc_commands.hpp"
#include "tx/transmit_commands.hpp"
#include "ui/lists/lists_menu_commands.hpp"

namespace korvane {

// File
inline constexpr int kCmdAbout = 1000;
// Win32 delivers a menu command number in 16 bits, so every number here has to stay below 65536.
inline constexpr int kCmdOpen = 1002;
// The frame's file dialogs return an empty path on cancel, which a handler must take as no choice
// made.
inline constexpr int kCmdSave = 1004;
inline constexpr int kCmdSaveWindowConfig = 1006;
inline constexpr int kCmdClose = 1007;
inline constexpr int kCmdSimulate = 1008;
inline constexpr int kCmdSimulateLiveGps = 1009;
inline constexpr int kCmdPrint = 1012;
// FrameOperations::Quit ends the message loop and expects the exit code and quit flag to be set
// beforehand.
inline constexpr int kCmdExit = 1013;
// Edit
inline constexpr int kCmdCopy = 1100;
inline constexpr int kCmdCut = 1101;
inline constexpr int kCmdPaste = 1102;
inline constexpr int kCmdSelectAll = 1103;
inline constexpr int kCmdFind = 1104;
inline constexpr int kCmdFindAgain = 1105;
inline constexpr int kCmdEditStation = 1106;
inline constexpr int kCmdAddWeatherObject = 1107;
// Numbers 1108 to 1111 have no constant here, so the Edit numbers are not one unbroken run.
inline constexpr int kCmdClearStations = 1112;
inline constexpr int kCmdClearMessages = 1113;
// Settings
inline constexpr int kCmdMasterNormal = 12001;
// The master settings use 12001 to 12004 while the next Settings entries start at 3001. The menu a
// command belongs to can therefore not be told from its number range.
inline constexpr int kCmdMasterWeatherOnly = 12002;
inline constexpr int kCmdMasterSpace = 12003;
inline constexpr int kCmdMasterRdf = 12004;
inline constexpr int kCmdGeneralDisplay = 3001;
inline constexpr int kCmdStationSettings = 3002;
inline constexpr int kCmdAprsSettings = 3003;
inline constexpr int kCmdSerialPortSettings = 3004;
inline constexpr int kCmdSelectTncType = 3005;
inline constexpr int kCmdTncSettings = 3006;
inline constexpr int kCmdPositionRate = 3007;
inline constexpr int kCmdWeatherSettings = 3009;
inline constexpr int kCmdEnableSound = 3011;
// Ports open with 3101 to 3105, and closing follows directly at 3106 and 3107. A further port
// cannot simply take the next number.
inline constexpr int kCmdOpenHfTnc = 3101;
inline constexpr int kCmdOpenVhfTnc = 3102;
inline constexpr int kCmdOpenWeatherPort = 3103;
inline constexpr int kCmdOpenGpsPort = 3104;
inline constexpr int kCmdOpenRdfPort = 3105;
inline constexpr int kCmdCloseTnc = 3106;
inline constexpr int kCmdCloseAllPorts = 3107;
// The Internet feed: "Open TCP/IP", "Close TCP/IP" and its settings.
inline constexpr int kCmdOpenTcpIp = 3120;
inline constexpr int kCmdCloseTcpIp = 3121;
// Lies outside the 3120 range of the open and close commands it is grouped with.
inline constexpr int kCmdAprsIsSettings = 3020;
// This group takes its values from transmit_command_id, so a number is changed there and not here.
// Two constants with equal values compile without complaint, so a new literal in this header must
// be checked against the borrowed ones too.
inline constexpr int kCmdSendPositionNow = transmit_command_id::kSendPositionNow;
inline constexpr int kCmdSendQuery = transmit_command_id::kSendQueryNow;
inline constexpr int kCmdSendWeather = transmit_command_id::kSendWeatherNow;
inline constexpr int kCmdSendWxQueryNow = transmit_command_id::kSendWxQueryNow;
inline constexpr int kCmdSendPosition = transmit_command_id::kSendPosition;
inline constexpr int kCmdSendObjects = transmit_command_id::kSendObjects;
inline constexpr int kCmdSendGridSquare = transmit_command_id::kSendGridSquare;
inline constexpr int kCmdSendWeatherQuietly = transmit_command_id::kSendWeatherQuietly;  // no menu item
inline constexpr int kCmdSendRdfReport = transmit_command_id::kSendRdfReport;
inline constexpr int kCmdSendAprsQuery = transmit_command_id::kSendAprsQuery;
inline constexpr int kCmdSendWxQuery = transmit_command_id::kSendWxQuery;
// Defined by tnc_command_id, with separate commands for HF and VHF, so a handler knows the port
// from the number alone.
inline constexpr int kCmdHfReinitialise = tnc_command_id::kHfReinitialise;
inline constexpr int kCmdVhfReinitialise = tnc_command_id::kVhfReinitialise;
inline constexpr int kCmdHfExitKiss = tnc_command_id::kHfExitKiss;
inline constexpr int kCmdVhfExitKiss = tnc_command_id::kVhfExitKiss;
inline constexpr int kCmdHfExitAeaHost = tnc_command_id::kHfExitAeaHost;
inline constexpr int kCmdVhfExitAeaHost = tnc_command_id::kVhfExitAeaHost;
inline constexpr int kCmdHfExitKantronicsHost = tnc_command_id::kHfExitKantronicsHost;
inline constexpr int kCmdVhfExitKantronicsHost = tnc_command_id::kVhfExitKantronicsHost;
// Borrowed from alternate_path_id, where the VHF and HF choices have separate numbers.
inline constexpr int kCmdAltVhfNone = alternate_path_id::kVhfNone;
inline constexpr int kCmdAltVhfDefault = alternate_path_id::kVhfDefault;
inline constexpr int kCmdAltVhfOther = alternate_path_id::kVhfOther;
inline constexpr int kCmdAltVhfFirstListed = alternate_path_id::kVhfFirstListed;
inline constexpr int kCmdAltHfNone = alternate_path_id::kHfNone;
inline constexpr int kCmdAltHfDefault = alternate_path_id::kHfDefault;
inline constexpr int kCmdAltHfOther = alternate_path_id::kHfOther;
inline constexpr int kCmdAltHfFirstListed = alternate_path_id::kHfFirstListed;
// Logging
inline constexpr int kCmdStationLogging = 7100;
inline constexpr int kCmdAprsLogging = 7101;
inline constexpr int kCmdNmeaLogging = 7102;
inline constexpr int kCmdWeatherLogging = 7103;
inline constexpr int kCmdMessageLogging = 7104;
inline constexpr int kCmdRdfLogging = 7105;
// Set apart from the individual logs at 7100 to 7105, which leaves 7106 to 7118 free among the
// literals here.
inline constexpr int kCmdStopAllLogging = 7119;
// Maps
inline constexpr int kCmdMapBoundaries = 21001;
// An alias, so the map list command has one definition shared with the code that uses the other
// name.
inline constexpr int kCmdMapListWindow = kCommandMapListWindow;
// The next higher literal in this header is 32001. Numbers counted up from here have 10997 places,
// 21004 to 32000, before they would meet it.
inline constexpr int kCmdFirstMapName = 21004;
// Display
inline constexpr int kCmdHomeView = 8100;
inline constexpr int kCmdAutoRefreshMaps = 8101;
// SetMovingMap and RestoreMovingMap set the menu check through this number, so the menu item must
// carry the same one.
inline constexpr int kCmdAutoScrollMovingMaps = 8102;
inline constexpr int kCmdStationCallSigns = 8103;
inline constexpr int kCmdStationIcons = 8104;
inline constexpr int kCmdMapLabels = 8105;
inline constexpr int kCmdMapSymbols = 8106;
inline constexpr int kCmdFilledPolygons = 8107;
inline constexpr int kCmdCourseAndSpeed = 8108;
inline constexpr int kCmdDeadReckoning = 8109;
inline constexpr int kCmdAllStations = 8110;
inline constexpr int kCmdDirectStationsOnly = 8111;
// 8112 is skipped, so a loop from 8110 to 8115 would pass a number without a constant.
inline constexpr int kCmdFlaggedStationsOnly = 8113;
inline constexpr int kCmdTrackedStationsOnly = 8114;
inline constexpr int kCmdWeatherStationsOnly = 8115;
inline constexpr int kCmdStationDisplayOptions = 8116;
inline constexpr int kCmdMapDisplayOptions = 8117;
// The three grid commands are consecutive: adding half of the digits beyond two gives the number,
// so six digits lead to 8118 + 2 = 8120.
inline constexpr int kCmdGridSquare2 = 8118;
inline constexpr int kCmdGridSquare4 = 8119;
inline constexpr int kCmdGridSquare6 = 8120;
inline constexpr int kCmdCivilAirPatrolGrids = 8121;
inline constexpr int kCmdAirports = 8122;
inline constexpr int kCmdCoverageCircles = 8124;
inline constexpr int kCmdReplayTrack = 8126;
inline constexpr int kCmdReplayAllTracks = 8127;
// Lists: in ui/lists/lists_menu_commands.hpp, with the list windows that
// carry them as their menu items.
// Windows
inline constexpr int kCmdNextWindow = 8301;
// Cascade, tile and arrange each have a matching request in FrameOperations, which the frame
// window carries out.
inline constexpr int kCmdCascade = 8302;
inline constexpr int kCmdTile = 8303;
inline constexpr int kCmdArrangeIcons = 8304;
inline constexpr int kCmdResetWindowLocations = 8305;
inline constexpr int kCmdTerminalWindow = 8307;
// InstallMapWindows supplies the window for this through the newMapWindow callback, made without
// naming a map.
inline constexpr int kCmdNewMapSquare = 8308;
// The Windows numbers have gaps, at 8306 and from 8309 to 8316, so they cannot serve as positions
// in the menu.
inline constexpr int kCmdIconWindow = 8317;
// Help
inline constexpr int kCmdHelpWindow = 10101;
// The frame's own: create an MDI child.
inline constexpr int kCmdCreateMdiChild = 32001;

}  // namespace korvane
