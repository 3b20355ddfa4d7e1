/*
 * Describes the main menu as plain data: small helpers each make one kind of entry, BuildLayout
 * nests them into popups, and MainMenuLayout builds the result on first use and hands out that
 * same vector afterwards. Nothing here runs a command; an entry carries just a number, which
 * MenuCommandTable later resolves to a handler. MainMenuCommands walks the same tree and flattens
 * it to numbers. Texts are held as string_view and the layout lives until the program ends, so
 * they must be literals or equally long-lived strings.
 */
#include "app/menu/main_menu_layout.hpp"

#include "app/menu/command_ids.hpp"

namespace korvane {

namespace {

// The kind stays at its default, Command. The shortcut is display text: "Ctrl+S" given here binds
// no key, so a new shortcut also needs code that handles the key.
MenuEntry Item(std::string_view text, int command, std::string_view shortcut = {}) {
  MenuEntry e;
  e.text = text;
  e.command = command;
  e.shortcut = shortcut;
  return e;
}
// Text stays empty and command stays 0; Collect goes by the kind, so that 0 never reaches the
// command list.
MenuEntry Separator() {
  MenuEntry e;
  e.kind = MenuEntryKind::Separator;
  return e;
}
// The sub-menu itself keeps command 0, since it opens its children and is not dispatched. The
// children arrive by value and are moved in, so a caller can pass a braced list directly.
MenuEntry Submenu(std::string_view text, std::vector<MenuEntry> children) {
  MenuEntry e;
  e.kind = MenuEntryKind::Submenu;
  e.text = text;
  e.children = std::move(children);
  return e;
}
// Marks a place, not an item: the entry holds just the name of a run-time list, whose contents the
// command table keeps under the same DynamicMenu key. Changing those contents leaves this layout
// untouched.
MenuEntry Dynamic(DynamicMenu which) {
  MenuEntry e;
  e.kind = MenuEntryKind::Dynamic;
  e.dynamic = which;
  return e;
}

// The push_back order is the order of the popups, and the position within each list is the order
// of the items. Braced lists copy their entries into the vectors, nested ones more than once,
// which is acceptable because this runs a single time.
std::vector<MenuPopup> BuildLayout() {
  std::vector<MenuPopup> menus;
  // About is named here and again under Help with the same number, so one registered handler
  // serves both items.
  menus.push_back({"&File",
                   {Item("&About Korvane", kCmdAbout), Separator(), Item("&Open", kCmdOpen),
                    Item("&Save", kCmdSave, "Ctrl+S"), Item("Save Window Config", kCmdSaveWindowConfig),
                    Item("&Close", kCmdClose, "Ctrl+W"), Separator(), Item("Simulate...", kCmdSimulate),
                    Item("Simulate Live GPS...", kCmdSimulateLiveGps), Separator(), Item("Print", kCmdPrint),
                    Separator(), Item("E&xit", kCmdExit)}});
  // Copy, Select All, Find and Find Again work on the active window and are disabled while there
  // is none; Clear Stations works on the station data and needs no window.
  menus.push_back({"&Edit",
                   {Item("Copy", kCmdCopy, "Ctrl+C"), Item("Select All", kCmdSelectAll, "Ctrl+A"),
                    Item("Find", kCmdFind, "Ctrl+F"), Item("Find Again", kCmdFindAgain, "Ctrl+G"), Separator(),
                    Item("Edit/Add Station/Object...", kCmdEditStation),
                    Item("Edit/Add Weather Object...", kCmdAddWeatherObject), Separator(),
                    Item("Clear Stations", kCmdClearStations), Item("Clear Messages", kCmdClearMessages)}});
  // Some texts occur twice. "Send Position" and "Send WX Query" use different constants in the TNC
  // Commands sub-menu and at the end of the popup, so each needs its own registration, and F2
  // dispatches the one at the end. "Send Weather Report" and "Send Weather" share kCmdSendWeather
  // and therefore share one handler, enabled state and check mark.
  menus.push_back(
      {"&Settings",
       {Submenu("Master Mode",
                {Item("Normal Ham Operation", kCmdMasterNormal), Item("Weather ONLY", kCmdMasterWeatherOnly),
                 Item("Space Mode", kCmdMasterSpace), Item("Radio Dir Finding Extras", kCmdMasterRdf)}),
        Separator(), Item("General Display", kCmdGeneralDisplay), Item("Station", kCmdStationSettings),
        Item("APRS", kCmdAprsSettings), Item("Serial port", kCmdSerialPortSettings), Item("APRS-IS", kCmdAprsIsSettings),
        Item("Select TNC Type", kCmdSelectTncType), Item("TNC", kCmdTncSettings),
        Item("Position Report Rate", kCmdPositionRate), Item("Weather", kCmdWeatherSettings),
        Item("Enable Sound", kCmdEnableSound), Separator(), Item("Open VHF TNC", kCmdOpenVhfTnc),
        Item("Open HF TNC (dual)", kCmdOpenHfTnc), Item("Open WX port", kCmdOpenWeatherPort),
        Item("Open GPS port", kCmdOpenGpsPort), Item("Open RDF port", kCmdOpenRdfPort),
        Item("Close TNC", kCmdCloseTnc), Item("Close All ports", kCmdCloseAllPorts),
        Item("Open TCP/IP", kCmdOpenTcpIp), Item("Close TCP/IP", kCmdCloseTcpIp), Separator(),
        Submenu("TNC Commands",
                {Item("Send Position", kCmdSendPosition), Item("Send Objects", kCmdSendObjects),
                 Item("Send Grid-Square Position", kCmdSendGridSquare),
                 Item("Send Weather Report", kCmdSendWeather), Item("Send RDF Report", kCmdSendRdfReport),
                 Item("Send APRS Query", kCmdSendAprsQuery), Item("Send WX Query", kCmdSendWxQuery),
                 Separator(), Item("VHF-Re-Initialize TNC", kCmdVhfReinitialise),
                 Item("HF-Re-Initialize TNC", kCmdHfReinitialise), Item("VHF-Exit KISS Mode", kCmdVhfExitKiss),
                 Item("HF-Exit KISS Mode", kCmdHfExitKiss), Item("VHF-Exit AEA Host Mode", kCmdVhfExitAeaHost),
                 Item("HF-Exit AEA Host Mode", kCmdHfExitAeaHost),
                 Item("VHF-Exit Kantronics Host Mode", kCmdVhfExitKantronicsHost),
                 Item("HF-Exit Kantronics Host Mode", kCmdHfExitKantronicsHost)}),
        Submenu("Alternate VHF path",
                {Item("-None-", kCmdAltVhfNone), Item("Default", kCmdAltVhfDefault),
                 Item("Other...", kCmdAltVhfOther), Dynamic(DynamicMenu::AlternateVhfPaths)}),
        Submenu("Alternate HF path",
                {Item("-None-", kCmdAltHfNone), Item("Default", kCmdAltHfDefault), Item("Other...", kCmdAltHfOther),
                 Dynamic(DynamicMenu::AlternateHfPaths)}),
        Separator(), Item("Send Position", kCmdSendPositionNow, "F2"), Item("Send Query", kCmdSendQuery),
        Item("Send Weather", kCmdSendWeather), Item("Send WX Query", kCmdSendWxQueryNow)}});
  // Stop All Logging stands apart behind a separator because it acts on the logs as a group, while
  // the items above it each name one log.
  menus.push_back({"&Logging",
                   {Item("Station Logging", kCmdStationLogging), Item("APRS Logging", kCmdAprsLogging),
                    Item("NMEA Logging", kCmdNmeaLogging), Item("Local Weather Logging", kCmdWeatherLogging),
                    Item("Message Logging", kCmdMessageLogging), Item("Local RDF Logging", kCmdRdfLogging),
                    Separator(), Item("Stop All Logging", kCmdStopAllLogging)}});
  // The map names follow the separator. Until SetDynamicItems has supplied some, the table returns
  // an empty list for this place and the two fixed items are what remains.
  menus.push_back({"&Maps",
                   {Item("Display Map &Boundaries", kCmdMapBoundaries), Item("Map List Window", kCmdMapListWindow),
                    Separator(), Dynamic(DynamicMenu::MapNames)}});
  // The separators group the items by what they affect: view, drawn details, station filter,
  // options, grids and overlays, replay. Items such as Course and Speed are toggles, but their
  // state is not kept here; the check mark comes from the handler's query.
  menus.push_back(
      {"&Display",
       {Item("&Home View", kCmdHomeView), Item("Auto Refresh Maps", kCmdAutoRefreshMaps),
        Item("Auto Scroll Moving Maps", kCmdAutoScrollMovingMaps), Separator(),
        Item("Station Call Signs", kCmdStationCallSigns), Item("Station Icons", kCmdStationIcons),
        Item("Map Labels", kCmdMapLabels), Item("Map Symbols", kCmdMapSymbols),
        Item("Filled Polygons", kCmdFilledPolygons), Item("Course and Speed", kCmdCourseAndSpeed),
        Item("Dead Reckoning", kCmdDeadReckoning), Separator(), Item("All Stations", kCmdAllStations),
        Item("Direct Stations Only", kCmdDirectStationsOnly), Item("Flagged Stations Only", kCmdFlaggedStationsOnly),
        Item("Tracked Stations Only", kCmdTrackedStationsOnly), Item("Weather Stations Only", kCmdWeatherStationsOnly),
        Separator(), Item("Station Display Options", kCmdStationDisplayOptions),
        Item("Map Display Options", kCmdMapDisplayOptions), Separator(), Item("GridSquare (2 Ltr)", kCmdGridSquare2),
        Item("GridSquare (4 Ltr)", kCmdGridSquare4), Item("GridSquare (6 Ltr)", kCmdGridSquare6),
        Item("Civil Air Patrol Grids", kCmdCivilAirPatrolGrids), Item("Airports", kCmdAirports),
        Item("Coverage Circles", kCmdCoverageCircles), Separator(), Item("&Replay Track", kCmdReplayTrack),
        Item("Replay All Tracks", kCmdReplayAllTracks)}});
  // New Message shows F7, which HandleFunctionKey dispatches under the same number. The station
  // lists get their handlers from the member table in RegisterListCommands, so an item added here
  // for such a list also needs its number there.
  menus.push_back(
      {"&Lists",
       {Item("New Message", kCmdNewMessage, "F7"), Item("Message List", kCmdMessageList),
        Item("New NTS message", kCmdNewNtsMessage), Item("NTS message list", kCmdNtsMessageList), Separator(),
        Item("Map List", kCmdMapList), Item("Map Label List", kCmdMapLabelList), Separator(),
        Item("Station List", kCmdStationList), Item("Position List", kCmdPositionList),
        Item("When Heard", kCmdWhenHeard), Item("Weather List", kCmdWeatherList), Item("Shelter List", kCmdShelterList),
        Item("Hurricane List", kCmdHurricaneList), Item("Flagged Station List", kCmdFlaggedStationList),
        Item("Track List", kCmdTrackList), Item("Mic Enc List", kCmdMicEncList), Item("RDF List", kCmdRdfList),
        Separator(), Item("History List", kCmdHistoryList), Separator(), Item("Icon List", kCmdIconList),
        Item("Global Label List", kCmdGlobalLabelList), Item("Airport List", kCmdAirportList), Separator(),
        Item("Internal State", kCmdInternalState), Item("Packet Statistics", kCmdPacketStatistics),
        Item("APRS Statistics", kCmdAprsStatistics), Separator(), Item("Weather Display", kCmdWeatherDisplay),
        Item("24 Hr Weather Chart", kCmdWeatherChart), Item("NWS-Counties List", kCmdNwsCountiesList),
        Item("NMEA Display", kCmdNmeaDisplay)}});
  // This must stay the eighth popup, because it is the window-list menu; a popup inserted before
  // it would shift that position.
  menus.push_back({"&Windows",
                   {Item("Next Window", kCmdNextWindow, "F6"), Item("New Map Square", kCmdNewMapSquare), Separator(),
                    Item("&Cascade", kCmdCascade), Item("&Tile", kCmdTile), Item("Arrange &Icons", kCmdArrangeIcons),
                    Item("Reset Window Locations", kCmdResetWindowLocations), Separator(),
                    Item("Terminal Window", kCmdTerminalWindow), Item("ICON Window", kCmdIconWindow)}});
  menus.push_back({"&Help", {Item("Help Window", kCmdHelpWindow, "F1"), Item("About Korvane", kCmdAbout)}});
  return menus;
}

// Walks depth first and appends to out without clearing it, so successive calls gather several
// popups. Separators and run-time places add nothing. Settings, for example, yields the four
// master modes from its first sub-menu, then General Display.
void Collect(const std::vector<MenuEntry>& entries, std::vector<int>& out) {
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntryKind::Command) out.push_back(e.command);
    if (e.kind == MenuEntryKind::Submenu) Collect(e.children, out);
  }
}

}  // namespace

// The local static is initialised on the first call, once even if threads race, and the returned
// reference stays valid until static objects are destroyed at exit.
const std::vector<MenuPopup>& MainMenuLayout() {
  // Built once: the layout is constant data.
  static const std::vector<MenuPopup> kLayout = BuildLayout();
  return kLayout;
}

// Numbers are not made unique: kCmdAbout comes out both first, from File, and last, from Help. A
// caller that needs a set must remove the repeats itself.
std::vector<int> MainMenuCommands() {
  std::vector<int> ids;
  for (const MenuPopup& p : MainMenuLayout()) Collect(p.entries, ids);
  return ids;
}

}  // namespace korvane
