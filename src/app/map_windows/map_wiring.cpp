/*
 * Connects the map windows to the application state and translates between the settings record and
 * the option structures. Installation creates the map system, hands it the shared tables and
 * defaults, and then fills in callbacks for opening and restoring windows. Those callbacks keep a
 * plain pointer to the map system or a reference to the state, so both must outlive every use of
 * them. The dialog path runs the other way: a window's options go into a record, and the edited
 * record goes back through the same conversion that set the defaults.
 */
#include "app/map_windows/map_wiring.hpp"

#include "app/application_state.hpp"
#include "app/startup/window_configuration_restore.hpp"
#include "app/map_windows/map_interaction_commands.hpp"
#include "app/map_windows/map_system.hpp"
#include "ui/lists/station_info.hpp"
#include "app/map_windows/map_window.hpp"

namespace korvane {

namespace {

// A font size below 6 becomes 14, as the map windows draw it.
int FontSize(int value) { return value < 6 ? kDefaultMapFontSize : value; }

// Some record fields feed both structures: text colour, opacity and background go to each, and the
// label font size also becomes the station text size. Any non-zero flag counts as on.
void TakeOptions(const SettingsRecord& s, MapDrawOptions& m, StationDisplayOptions& o) {
  m.colouredBackground = s.mapBackgroundSet != 0;
  m.whiteText = s.mapTextWhite != 0;
  m.opaqueText = s.mapTextOpaque != 0;
  m.labelFontSize = FontSize(s.labelFontSize);
  m.mapLabelColour = s.dosMapLabelColour;
  m.globalLabelColour = s.globalLabelColour;
  o.callFontSize = FontSize(s.callFontSize);
  o.textSize = FontSize(s.labelFontSize);
  o.stationLabelPos = s.stationLabelPos;
  o.wxStationLabelPos = s.wxStationLabelPos;
  o.wxAlwaysDisplayed = s.wxAlwaysDisplayed != 0;
  o.allStations = s.filterShowAll != 0;
  o.movementAlarm = s.filterSecond != 0;
  o.flaggedOnly = s.filterThird != 0;
  o.trackedOnly = s.filterTrackedOnly != 0;
  o.weatherOnly = s.filterWeatherOnly != 0;
  o.whiteText = s.mapTextWhite != 0;
  o.colouredBackground = s.mapBackgroundSet != 0;
  o.opaqueText = s.mapTextOpaque != 0;
  o.metricUnits = s.metricUnits != 0;
  // Must follow all five filter assignments, because it tests the converted values.
  if (!o.allStations && !o.movementAlarm && !o.flaggedOnly && !o.trackedOnly && !o.weatherOnly) {
    o.allStations = true;  // a record without any filter would show nothing
  }
}

// The three switches set after the options belong to the whole map system, so
// ApplyMapDisplayOptions does not change them.
void TakeDefaults(const SettingsRecord& s, MapSystem& maps) {
  TakeOptions(s, maps.mapDefaults, maps.stationDefaults);
  maps.mapButtons = s.mapButtons != 0;
  maps.alwaysGridSquares = s.alwaysGridSquares != 0;
  maps.alwaysCapGrid = s.alwaysCapGrid != 0;
}

}  // namespace

// Leaves globalLabelColour and metricUnits as the record had them. TakeOptions reads both, so the
// caller must fill them in before the record is applied again.
void LoadMapDisplayOptions(const CMapWindow& window, SettingsRecord& s) {
  const MapDrawOptions& m = window.mapOptions();
  const StationDisplayOptions& o = window.stationOptions();
  s.mapBackgroundSet = m.colouredBackground ? 1 : 0;
  s.mapTextWhite = m.whiteText ? 1 : 0;
  s.mapTextOpaque = m.opaqueText ? 1 : 0;
  s.labelFontSize = static_cast<std::int16_t>(m.labelFontSize);
  s.dosMapLabelColour = static_cast<std::int16_t>(m.mapLabelColour);
  s.callFontSize = static_cast<std::int16_t>(o.callFontSize);
  s.stationLabelPos = static_cast<std::int16_t>(o.stationLabelPos);
  s.wxStationLabelPos = static_cast<std::int16_t>(o.wxStationLabelPos);
  s.wxAlwaysDisplayed = o.wxAlwaysDisplayed ? 1 : 0;
  s.filterShowAll = o.allStations ? 1 : 0;
  s.filterSecond = o.movementAlarm ? 1 : 0;
  s.filterThird = o.flaggedOnly ? 1 : 0;
  s.filterTrackedOnly = o.trackedOnly ? 1 : 0;
  s.filterWeatherOnly = o.weatherOnly ? 1 : 0;
}

// Changes open windows only; the defaults in the map system stay as they are. If no window is the
// front one and allMaps is false, nothing happens.
void ApplyMapDisplayOptions(MapSystem& maps, const SettingsRecord& shown, bool allMaps) {
  for (CMapWindow* w : maps.MapWindows()) {
    if (!allMaps && w != maps.FrontMapWindow()) continue;
    TakeOptions(shown, w->mapOptions(), w->stationOptions());
    w->Redraw();
  }
}

std::unique_ptr<MapSystem> InstallMapWindows(ApplicationState& state, WindowConfigurationOpeners& openers) {
  auto maps = std::make_unique<MapSystem>(state.windows, state.programFolder, state.maps);
  // Moving the unique_ptr out at the end does not move the object, so this pointer stays valid in
  // the callbacks for as long as the returned owner lives.
  MapSystem* m = maps.get();
  m->SetListServices(&state.lists);
  m->SetStations(&state.reception.stations);
  m->SetClock(&state.clock);
  m->SetReferenceLayers(&state.globalLabels, &state.airports);
  TakeDefaults(state.settings, *m);
  state.newMapWindow = [m](ApplicationState&) -> std::unique_ptr<CWindow> { return m->MakeMapWindow(std::nullopt); };
  openers.openMapsForFile = [m](std::string_view fileName) { return m->OpenMapsForFile(fileName); };
  openers.setMapView = [](CWindow& window, std::int32_t left, std::int32_t right, std::int32_t top,
                          std::int32_t bottom) {
    // The opener accepts any window type, and one that is not a map window is left untouched.
    if (auto* map = dynamic_cast<CMapWindow*>(&window)) {
      map->SetView(left, right, top, bottom);
      map->Redraw();
    }
  };
  openers.applyMovingMap = [](CWindow& window, std::uint8_t mode, std::string_view call) {
    // Mode 0 restores the map as not moving but still passes on the call, so the target is
    // remembered.
    if (auto* map = dynamic_cast<CMapWindow*>(&window)) map->RestoreMovingMap(mode != 0, call);
  };
  m->openStationInfo = [&state](int index) { CreateStationInfoWindow(state.lists, index); };
  // Reads the settings at each call, so a changed own position takes effect without a new
  // installation.
  m->ownPosition = [&state] { return InternalPoint{state.settings.ownLongitudeValue, state.settings.ownLatitudeValue}; };
  m->metricUnits = [&state] { return state.settings.metricUnits != 0; };
  m->RegisterCommands(state.commands);
  RegisterMapInteractionCommands(*m, state.commands);
  return maps;
}

}  // namespace korvane
