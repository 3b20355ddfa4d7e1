// Opening the windows of a window configuration ("Korvane.CFG") and saving
// the open windows as one ("Save Window Config").
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/four_char_code.hpp"
#include "ui/cwindow.hpp"

namespace korvane {

struct ApplicationState;

// Opens (or brings forward) the list window of a sub-kind; returns the
// window or null. The lists register theirs here as they are built.
using ListWindowOpener = std::function<CWindow*(ApplicationState&, FourCharCode subKind)>;

struct WindowConfigurationOpeners {
  std::map<FourCharCode, ListWindowOpener> lists;
};

// Loads the file at `hostPath`: a missing file does nothing; an invalid or
// incompatible one shows its alert; otherwise every open window is asked to
// close and each record opens its window at its stored rectangle. Returns
// the number of windows opened.
int LoadWindowConfiguration(ApplicationState& state, const WindowConfigurationOpeners& openers,
                            const std::string& hostPath);

// Writes one record per open window; returns the file error code (0 success).
int SaveWindowConfiguration(ApplicationState& state, const std::string& hostPath);

}  // namespace korvane
