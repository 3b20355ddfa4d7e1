// The application state: every table of the running program in one object.
//
// `main` creates one and passes it by reference; tests create a fresh one
// each. The pieces of the program keep their tables here, never as
// globals.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/logging/error_log.hpp"
#include "app/logging/log_file.hpp"
#include "app/logging/log_set.hpp"
#include "app/objects/own_object_table.hpp"
#include "app/logging/packet_statistics.hpp"
#include "app/menu/menu_command_table.hpp"
#include "app/settings/korvane_ini.hpp"
#include "app/settings/settings_record.hpp"
#include "app/settings/window_locations.hpp"
#include "app/statistics/packet_counters.hpp"
#include "app/startup/shell_adapters.hpp"
#include "app/startup/shell_switches.hpp"
#include "app/tick/tick_runner.hpp"
#include "app/weather/own_weather.hpp"
#include "core/reception_state.hpp"
#include "devices/df/direction_finding_reader.hpp"
#include "devices/gps/gps_state.hpp"
#include "maps/global_labels.hpp"
#include "maps/map_catalogue.hpp"
#include "platform/clock.hpp"
#include "platform/file_table.hpp"
#include "platform/memory_accounting.hpp"
#include "platform/program_folder.hpp"
#include "refdata/airport_table.hpp"
#include "ui/cwindow.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/text/help_document.hpp"
#include "ui/window_environment.hpp"

namespace korvane {

struct ApplicationState;

// Creates a new map window ("New Map Square"); the map view replaces the
// shell's empty stand-in by setting `newMapWindow`.
using MapWindowFactory = std::function<std::unique_ptr<CWindow>(ApplicationState&)>;

struct ApplicationState {
  explicit ApplicationState(std::string programFolderHostPath, Clock& clockToUse);
  ApplicationState(const ApplicationState&) = delete;
  ApplicationState& operator=(const ApplicationState&) = delete;

  ProgramFolder programFolder;
  Clock& clock;
  ClockSeconds startSeconds = 0;  // when the program started (the internal-state window's running time)
  FileTable files;
  MemoryAccounting memory;

  SettingsRecord settings;
  WindowLocations windowLocations;
  ReceptionState reception;
  PacketStatistics statistics;
  PacketCounters packetCounters;
  // The help document, read the first time the help window opens.
  HelpDocument help;
  ErrorLog errors;
  MapCatalogue maps;
  // The global label files' layers, drawn on every map window (read at start-up).
  GlobalLabelLayers globalLabels;
  // The airport table, read from "Data\airport.dat" on first use.
  std::optional<AirportTable> airports;
  // The live GPS: last position, course, speed, altitude and counters.
  GpsState gps;
  // The operator's own objects besides their station records.
  OwnObjectTable ownObjects;
  // The home weather station's values and its 24-hour chart history.
  OwnWeather ownWeather;
  // Direction finding: the last bearing and quality, the line drawn last,
  // the counters of the bearing objects and point marks.
  DirectionFindingState directionFinding;
  // The station marked "G" in the station lists: the NMEA display's target.
  int navigationTarget = -1;

  WindowEnvironment windows;
  ListServices lists{windows};
  MenuCommandTable commands;
  TickState tick;
  ShellSwitches shell;
  MapWindowFactory newMapWindow;
  // Set by the map windows: one station redrawn on every map, and the
  // minute's dead-reckoning step.
  std::function<void(int stationIndex)> drawStationOnMaps;
  std::function<void()> deadReckoningMinute;
  // Set by the weather-service alerts: the county list at start-up and the
  // expiry pass every 15 minutes.
  std::function<void()> loadCountyList;
  std::function<void()> expireWeatherAlerts;
  // Redraws every map window at once (else each is invalidated).
  std::function<void()> redrawAllMaps;
  // Draws on the front map window; false (nothing drawn) without one.
  std::function<bool(const FrontMapDrawing&)> drawOnFrontMap;
  // Opens the best map for a position (a Mic-E emergency, for one).
  std::function<void(InternalPoint)> openMapAt;
  // Set by the maps and the NMEA display: a position the GPS reader read,
  // and every sentence it read with drawing.
  std::function<void(InternalPoint)> drawGpsPosition;
  std::function<void(const NmeaDisplayShow&)> showOnNmeaDisplay;
  // Set by the sound player: raises a numbered sound event.
  std::function<void(int event)> playSoundEvent;

  EnvironmentBeeper beeper;
  ProgramFolderLogFiles logFiles;
  LogSet logs;
  // Korvane.ini, read when the state is made at start-up (after the error log).
  KorvaneIniFile korvaneIni = KorvaneIniFile::Loaded(programFolder, &errors);

 private:
  SettingsWindowLocationStore locationStore_;
  SettingsListLayoutStore layoutStore_;
};

}  // namespace korvane
