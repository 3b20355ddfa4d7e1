// Loading a window configuration: closing what is open, then opening the
// windows of the file's records in turn, giving map windows their map, view
// and moving-map options, and moving every new window to its stored place.
// The windows themselves belong to the shell; it realises WindowConfigTarget.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/settings/window_configuration.hpp"
#include "app/settings/window_locations.hpp"

namespace korvane {

// A window opened during the load, named by the target as it likes.
using OpenedWindow = int;

class WindowConfigTarget {
 public:
  virtual ~WindowConfigTarget() = default;
  virtual void Alert(std::string_view first, std::string_view second) = 0;
  // Asks every open window to close, then maximises the frame.
  virtual void CloseAllWindows() = 0;
  virtual void MaximiseFrame() = 0;
  // Each returns the window it opened (nothing when none opened).
  virtual std::optional<OpenedWindow> OpenListWindow(FourCharCode subKind) = 0;
  virtual std::optional<OpenedWindow> OpenWeatherChart() = 0;
  virtual std::optional<OpenedWindow> OpenNmeaDisplay() = 0;
  virtual std::optional<OpenedWindow> OpenWeatherDisplay() = 0;
  // A new map window for every catalogue entry with this file name.
  virtual std::vector<OpenedWindow> OpenMapWindowsForFile(std::string_view mapFileName) = 0;
  // One new map window on the map list's current map.
  virtual std::optional<OpenedWindow> OpenMapWindowOnCurrentMap() = 0;
  // SetView (left, right, top, bottom), redraw unless minimised, zoom count from the new scales.
  virtual void SetMapView(OpenedWindow window, std::int32_t left, std::int32_t right, std::int32_t top,
                          std::int32_t bottom) = 0;
  virtual void ApplyMovingMap(OpenedWindow window, std::uint8_t mode, std::string_view call) = 0;
  virtual void MoveWindow(OpenedWindow window, WindowRectangle stored) = 0;
};

// Runs the load of a decoded file: the alerts of an invalid or incompatible
// file (nothing opened), nothing at all for a file without records.
void LoadWindowConfiguration(const WindowConfigFile& file, WindowConfigTarget& target);

}  // namespace korvane
