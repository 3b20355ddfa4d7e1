// Opening the weather windows: the weather display, the own 24-hour chart
// and the station charts, and the menu commands "Weather Display" (8238)
// and "24 Hr Weather Chart" (8239), each checked while its window is open.
#pragma once

#include "app/startup/window_configuration_restore.hpp"

namespace korvane {

struct ApplicationState;

inline constexpr std::string_view kNoWeatherDataText = "This station does not have any weather data saved";

// An existing window is brought to the front; otherwise one is created.
CWindow* OpenWeatherDisplay(ApplicationState& state);
CWindow* OpenOwnWeatherChart(ApplicationState& state);
// A negative index or one at or beyond the table's capacity does nothing;
// a station without a weather history gets the alert instead of a window.
CWindow* OpenStationWeatherChart(ApplicationState& state, int stationIndex);

void RegisterWeatherWindowCommands(ApplicationState& state, WindowConfigurationOpeners& openers);

}  // namespace korvane
