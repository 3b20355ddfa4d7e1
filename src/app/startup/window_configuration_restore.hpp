// Opening the windows of a window configuration ("Korvane.CFG") and saving
// the open windows as one ("Save Window Config").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.hpp"
#include "platform/four_char_code.hpp"
#include "ui/cwindow.hpp"

namespace korvane {

struct ApplicationState;
struct WindowConfigRecord;

// How the pieces open their windows for a configuration record; an opener
// left empty opens nothing (its window is not part of the program yet).
struct WindowConfigurationOpeners {
  std::function<CWindow*(FourCharCode subKind)> openList;
  std::function<std::vector<CWindow*>(std::string_view mapFileName)> openMapsForFile;
  std::function<void(CWindow&, std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom)>
      setMapView;
  std::function<void(CWindow&, std::uint8_t mode, std::string_view call)> applyMovingMap;
  std::function<CWindow*()> openWeatherChart;
  std::function<CWindow*()> openNmeaDisplay;
  std::function<CWindow*()> openWeatherDisplay;
  std::function<void()> maximiseFrame;
  // Fills a map window's record (map file name and view) when saving.
  std::function<void(const CWindow&, WindowConfigRecord&)> describeMap;
};

// Loads the file at `hostPath` with the settings' loader: a missing file
// does nothing; an invalid or incompatible one shows its alert; otherwise
// every open window is asked to close, the frame is maximised and each
// record opens its windows, moved to the stored rectangle. Map records open
// a map window on the current map when no map of the stored file name
// exists. Returns the number of windows opened.
int LoadWindowConfiguration(ApplicationState& state, const WindowConfigurationOpeners& openers,
                            const std::string& hostPath);

// Writes one record per open window.
FileError SaveWindowConfiguration(ApplicationState& state, const std::string& hostPath,
                                  const WindowConfigurationOpeners& openers = {});

}  // namespace korvane
