// The commands of the graph, statistics, counters and help windows: "APRS
// Statistics", "Packet Statistics", "Icon List" and "ICON Window", and
// "Help Window" (F1); each with the check mark of its open window.
#pragma once

namespace korvane {

struct ApplicationState;
struct WindowConfigurationOpeners;

void RegisterWindowFamilyCommands(ApplicationState& state, WindowConfigurationOpeners& openers);

// Opens the help window at the section of the active window.
void OpenHelpForActiveWindow(ApplicationState& state);

}  // namespace korvane
