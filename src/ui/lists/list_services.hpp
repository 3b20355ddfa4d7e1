// What the list windows work with besides the window framework: the shared
// search text, the reception state they show, the clipboard, the Find
// dialog, the printer, the column-layout store, the settings they read and
// the actions a station list starts in other parts of the program. The
// application owns one ListServices; every list window holds a reference.
// Each service may be absent (tests, or a piece not built yet): the lists
// then beep or do nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/reception_state.hpp"
#include "ui/lists/list_effects.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/window_environment.hpp"

namespace korvane {

class ListClipboard {
 public:
  virtual ~ListClipboard() = default;
  virtual void SetText(std::string_view text) = 0;
};

// The column layout kept per list kind in the window-location table's
// private state.
class ListLayoutStore {
 public:
  virtual ~ListLayoutStore() = default;
  virtual std::optional<std::string> ReadLayout(FourCharCode kind, FourCharCode subKind) const = 0;
  virtual void StoreLayout(FourCharCode kind, FourCharCode subKind, std::string_view bytes) = 0;
};

// Actions a station list starts elsewhere. Every one returns whether it
// happened; the list beeps when it did not.
class StationListActions {
 public:
  virtual ~StationListActions() = default;
  // "Open APRS Map for station": the best catalogue map, centred on the station.
  virtual bool OpenMapCentredOnStation(int /*stationIndex*/) { return false; }
  // "Send APRS message to station": the new-message composer addressed to it.
  virtual bool OpenMessageComposer(int /*stationIndex*/) { return false; }
  // Control-double-click: show and highlight the station on the open map
  // with the smallest area that contains it.
  virtual bool ShowStationOnMap(int /*stationIndex*/) { return false; }
  // Shift-double-click: a read-only text window "%s Description".
  virtual bool OpenTextWindow(std::string_view /*title*/, std::string_view /*text*/) { return false; }
  // Alt-double-click: the station's weather chart "%s Weather Data".
  virtual bool OpenWeatherChart(int /*stationIndex*/) { return false; }
  // "G": the station becomes the navigation display's target.
  virtual void SetNavigationTarget(int /*stationIndex*/) {}
  virtual int navigationTarget() const { return -1; }
  // A station was deleted: an own object stops being transmitted, maps redraw.
  virtual void StationDeleted(int /*stationIndex*/) {}
};

// The settings the lists read (filled from the settings record by the app).
struct ListSettings {
  int minFontSize = 9;          // the station lists' font size
  bool metricUnits = false;     // distances shown as miles * 8 / 5
  bool weatherOnlyMode = false; // master mode "Weather ONLY"
  int trackPoints = 500;        // "# of points to save" for StartTrack
};

struct ListServices {
  explicit ListServices(WindowEnvironment& environment) : windows(environment) {}

  WindowEnvironment& windows;
  ListSearch search;
  ListSettings settings;
  ReceptionState* reception = nullptr;
  // For StartTrack (the "T" key): the reception effects and the clock.
  ReceptionEffects* receptionEffects = nullptr;
  Clock* clock = nullptr;
  ListClipboard* clipboard = nullptr;
  ListLayoutStore* layouts = nullptr;
  StationListActions* actions = nullptr;
  // The "Find" dialog: the text typed, or nothing when cancelled.
  std::function<std::optional<std::string>(std::string_view previous)> askFindText;
  // A printer for one job named `document`, or null when the job cannot start.
  std::function<std::unique_ptr<ListPrinter>(std::string_view document)> makePrinter;
  // Today's local date for printed pages.
  std::function<DateTimeRecord()> today;
};

}  // namespace korvane
