// Ties direction finding and the NMEA display to the running program: the
// bearing lines and the circle fit draw on the front map window, the map
// keys reach the direction-finding keys with the ports' state, and the
// "NMEA Display" command opens the display that the GPS reader draws into.
#pragma once

namespace korvane {

struct ApplicationState;
class ApplicationShell;
class MapSystem;
class CNmeaDisplayWindow;

void InstallDirectionFinding(ApplicationState& state, ApplicationShell& shell, MapSystem& maps);
// Undoes InstallDirectionFinding before the maps go.
void RemoveDirectionFinding(ApplicationState& state, MapSystem& maps);

// "NMEA Display" (with its check mark): opens the display or brings it
// forward; the GPS reader's sentences are drawn into it while it is open.
void RegisterNmeaDisplay(ApplicationState& state, ApplicationShell& shell);
CNmeaDisplayWindow* FindNmeaDisplay(ApplicationState& state);

}  // namespace korvane
