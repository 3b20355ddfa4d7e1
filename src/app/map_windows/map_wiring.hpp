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

// The Map and Station Display Options dialogs: the front map window's
// options into the record the dialog shows, and the record's choices back
// into the front map window or every map window ("Apply to current map",
// "Apply to all map windows"). `allMaps` false means the front one only.
struct SettingsRecord;
class CMapWindow;
void LoadMapDisplayOptions(const CMapWindow& window, SettingsRecord& shown);
void ApplyMapDisplayOptions(MapSystem& maps, const SettingsRecord& shown, bool allMaps);

}  // namespace korvane
