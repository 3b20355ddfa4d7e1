// Installs the map windows in the running program: the map system over the
// application state's catalogue and station table, new map windows for
// "New Map Square" and the window configuration, and the Maps and Display
// menu commands. The shell keeps the returned object for the whole run.
#pragma once

#include <memory>

namespace korvane {

struct ApplicationState;
struct WindowConfigurationOpeners;
class MapSystem;

std::unique_ptr<MapSystem> InstallMapWindows(ApplicationState& state, WindowConfigurationOpeners& openers);

}  // namespace korvane
