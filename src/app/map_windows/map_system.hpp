// The maps of the running program: the catalogue, the defaults new map
// windows take, the state all map windows share (the selected point, the
// home view, auto refresh, dead reckoning) and the commands of the Maps and
// Display menus. Plain C++ over the window framework; the shell owns one and
// registers its commands.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/map_windows/reference_layers.hpp"
#include "app/menu/menu_command_table.hpp"
#include "core/station_table.hpp"
#include "maps/map_catalogue.hpp"
#include "maps/map_drawing.hpp"
#include "maps/map_gestures.hpp"
#include "maps/find_in_map_dialog.hpp"
#include "maps/search_text.hpp"
#include "maps/map_read_effects.hpp"
#include "maps/map_view.hpp"
#include "maps/station_plotting.hpp"
#include "platform/clock.hpp"
#include "platform/program_folder.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/window_environment.hpp"

namespace korvane {

class CMapWindow;
class CMapWindowSqr;

enum class ShiftHeld { No, Yes };

class MapSystem : public MapReadEffects {
 public:
  // `catalogue` is the program's map catalogue (the application state's).
  MapSystem(WindowEnvironment& environment, const ProgramFolder& folder, MapCatalogue& catalogue);

  // Where stations and the time come from; either may be absent.
  void SetStations(StationTable* stations) { stations_ = stations; }
  void SetClock(Clock* clock) { clock_ = clock; }
  // The list services the map list window works with (the application's:
  // clipboard, Find dialog, printer, column layouts). Without them the map
  // system's own bare services are used.
  void SetListServices(ListServices* lists) { lists_ = lists; }
  ListServices& listServices() { return lists_ != nullptr ? *lists_ : ownLists_; }
  StationTable* stations() const { return stations_; }
  // The global label layers and the airport table of the application state;
  // either may be absent.
  void SetReferenceLayers(GlobalLabelLayers* labels, std::optional<AirportTable>* airportTable) {
    globalLabels_ = labels;
    airports_ = airportTable;
  }
  GlobalLabelLayers* globalLabels() const { return globalLabels_; }
  // The airport table, read on first use ("Error opening airport data file"
  // when it cannot be); nullptr without one.
  AirportTable* Airports();
  // The table when something has loaded it already (the Find look-up).
  AirportTable* LoadedAirports() const { return airports_ != nullptr && *airports_ ? &**airports_ : nullptr; }
  // "Airports": the airport overlay once over the front map window.
  void DrawAirportsOnFrontMap();
  // Reads the global label files again and redraws every map window.
  GlobalLabelFiles ReloadGlobalLabels();
  ClockSeconds Now() const { return clock_ != nullptr ? clock_->CurrentSeconds() : 0; }
  // A blocking pause in 16 ms ticks through the clock (a track replay).
  void Delay(int ticks) const {
    if (clock_ != nullptr) clock_->Delay(ticks);
  }

  // Scans the "Maps" folder (start-up, after the settings are loaded).
  int BuildCatalogue();
  MapCatalogue& catalogue() { return catalogue_; }
  const MapCatalogue& catalogue() const { return catalogue_; }
  // The Maps menu's map items; a folder's maps go into the folder's submenu.
  std::vector<DynamicMenuItem> MenuItems() const;

  // Defaults every new map window takes (from the settings record).
  MapDrawOptions mapDefaults;
  StationDisplayOptions stationDefaults;
  bool mapButtons = false;
  bool alwaysGridSquares = false;
  bool alwaysCapGrid = false;
  // Opens the station information window of a station (Return or a double
  // click on a station); may be empty.
  std::function<void(int)> openStationInfo;
  // The direction-finding map keys "F", "S" and "J" with the selected
  // point and the map position under the mouse; may be empty.
  std::function<void(int key, InternalPoint selected, std::optional<InternalPoint> mouse)> directionFindingKey;
  // Draws on the front map window (the active one, else the topmost map
  // window); false without any map window.
  bool DrawOnFrontMap(const std::function<void(Canvas&, const MapView&)>& draw);
  // The weather-alert counties every map window fills over its map's polygons; may be empty.
  std::function<std::vector<AlertAreaLayer>()> alertAreas;
  // Program-wide switches.
  bool autoRefresh = false;
  // Whether values are shown in metric units (the settings'); may be empty.
  std::function<bool()> metricUnits;
  bool UsesMetricUnits() const { return metricUnits && metricUnits(); }
  bool deadReckoning = false;
  // Shared by all map windows: the last clicked or found position.
  InternalPoint selectedPoint;
  // The mouse gesture, rubber band and Find state all map windows share,
  // and what the gestures reach outside the maps: the unit setting, the
  // area query sent to all ports, the airport table of the Find dialog
  // (absent until it is loaded) and the alert counties a double click opens.
  MapInteraction interaction;
  // The own position the moving map follows while no station is tracked.
  std::function<InternalPoint()> ownPosition;
  std::function<void(const std::string& line)> sendToAllPorts;
  const AirportLookup* airports = nullptr;
  std::function<std::vector<MapBounds>()> alertCountyBounds;
  // The "Find In Map Dialog" (the Qt layer's); false when cancelled.
  // Without it Find asks for the text alone.
  std::function<bool(FindInMapModel&)> runFindDialog;
  std::function<void(int county)> openCountyMap;

  // Opening maps. MakeMapWindow builds a window with the entry's map (the
  // map list's current map without one; the whole world when there is no
  // such entry) for the caller to open.
  std::unique_ptr<CMapWindowSqr> MakeMapWindow(std::optional<int> entry);
  CMapWindowSqr* OpenMapInNewWindow(std::optional<int> entry);
  // Window configuration: every map whose file name is `fileName`, each in a new window.
  std::vector<CWindow*> OpenMapsForFile(std::string_view fileName);
  void OpenMapFromMenu(int entry, ShiftHeld shift);
  int FindBestMapForPoint(std::int32_t x, std::int32_t y) const;
  CMapWindowSqr* OpenBestMapForPoint(std::int32_t x, std::int32_t y);
  CMapWindow* FindOpenMapForPoint(std::int32_t x, std::int32_t y, bool bringToFront, bool beepWhenNone);
  void FindOpenMapForStation(int index);
  // Map list rows opened: each selected map in its own new window.
  void OpenMapListRows(const std::vector<int>& rows);

  std::vector<CMapWindow*> MapWindows() const;
  CMapWindow* FrontMapWindow() const;
  // The map window the Display menu shows and changes: the front one, else
  // the map window last in front, else the newest map window.
  CMapWindow* MenuMapWindow() const;
  void NoteActiveMapWindow(CMapWindow& window) { lastActiveMap_ = &window; }
  void ForgetMapWindow(const CMapWindow& window) {
    if (lastActiveMap_ == &window) lastActiveMap_ = nullptr;
  }
  // `title`, or "title (2)", "title (3)", ... when another map window
  // already carries it, so that the Windows menu tells them apart.
  std::string DistinctMapTitle(const std::string& title, const CWindow& self) const;

  // Redraws.
  void RedrawAll();
  void OnTenSecondTimer();
  void OnMinuteTimer();  // every third one redraws when auto refresh is on
  void DrawStationOnAllMaps(int index, WithIcon icon);
  // A circle of `radiusMiles` around a position in every map window, in a
  // colour of the 8-colour palette (the reception parts mark areas with it).
  void DrawCircleOnAllMaps(std::int32_t x, std::int32_t y, int radiusMiles, int colour);
  void DeadReckoningMinute();

  // The home view of "Home.txt", read the first time it is asked for.
  std::optional<HomeView> HomeFileView();

  // Maps and Display menu commands ("New Map Square" and "Auto Refresh
  // Maps" belong to the shell, which calls MakeMapWindow and redraws).
  void RegisterCommands(MenuCommandTable& table);

  // MapReadEffects: alerts go to the alert box.
  void Alert(std::string_view text) override { environment_.alerts.Show(text); }
  void Beep() override { environment_.Beep(); }
  void SetBusyCursor(bool) override {}
  // A file of the Maps folder that is not a map: an error log entry.
  void NotAMap(std::string_view fileName, std::string_view reason) override;

  WindowEnvironment& environment() const { return environment_; }

 private:
  void ToggleOnWindows(const std::function<bool&(CMapWindow&)>& option);
  bool AllWindowsAsked() const;

  WindowEnvironment& environment_;
  const ProgramFolder& folder_;
  StationTable* stations_ = nullptr;
  GlobalLabelLayers* globalLabels_ = nullptr;
  std::optional<AirportTable>* airports_ = nullptr;
  AirportTableLookup airportLookup_{[this] { return static_cast<const AirportTable*>(LoadedAirports()); }};
  Clock* clock_ = nullptr;
  ListServices* lists_ = nullptr;
  ListServices ownLists_{environment_};
  MapCatalogue& catalogue_;
  int minuteTimers_ = 0;
  mutable CMapWindow* lastActiveMap_ = nullptr;  // the map window last seen in front
  bool homeFileRead_ = false;
  std::optional<HomeView> homeView_;
};

}  // namespace korvane
