#include "app/weather/weather_windows.hpp"

#include "app/application_state.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/weather/weather_chart_window.hpp"
#include "ui/weather/weather_display_window.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

std::function<DateTimeRecord()> LocalNow(ApplicationState& state) {
  return [&state] { return state.clock.CurrentTime(); };
}

CWindow* Opened(std::unique_ptr<CWindow> window, int menuItem) {
  CWindow* opened = OpenWindow(std::move(window));
  if (opened != nullptr && menuItem != 0) opened->SetMenuItem(menuItem);
  return opened;
}

}  // namespace

CWindow* OpenWeatherDisplay(ApplicationState& state) {
  if (CWindow* open = state.windows.registry.FindWindow(kKindWeatherDisplay, kNoSubKind, {}, BringToFront::Yes)) {
    return open;
  }
  WeatherDisplaySource source{&state.ownWeather.values, state.ownWeather.chartSlots(),
                              [&state] { return static_cast<int>(state.settings.weatherStationType); }};
  return Opened(std::make_unique<CWeatherDisplayWindow>(state.windows, std::move(source)), kCmdWeatherDisplay);
}

CWindow* OpenOwnWeatherChart(ApplicationState& state) {
  if (CWindow* open = state.windows.registry.FindWindow(kKindGraph, kSubWeatherChart, {}, BringToFront::Yes)) {
    return open;
  }
  WeatherChartSource source{state.ownWeather.chartSlots(), nullptr, -1, LocalNow(state)};
  return Opened(std::make_unique<CWeatherChartWindow>(state.windows, std::move(source)), kCmdWeatherChart);
}

CWindow* OpenStationWeatherChart(ApplicationState& state, int stationIndex) {
  const StationTable& stations = state.reception.stations;
  if (stationIndex < 0 || static_cast<std::size_t>(stationIndex) >= stations.capacity()) return nullptr;
  CWindow* found = nullptr;
  state.windows.registry.ForEach([&found, stationIndex](CWindow& w) {
    const auto* chart = dynamic_cast<const CWeatherChartWindow*>(&w);
    if (found == nullptr && chart != nullptr && chart->stationIndex() == stationIndex) found = &w;
  });
  if (found != nullptr) {
    if (found->host() != nullptr) found->host()->BringToFront();
    return found;
  }
  if (!stations.ValidIndex(stationIndex) || stations[stationIndex].buffers.weatherHistory.empty()) {
    state.windows.alerts.Show(kNoWeatherDataText);
    return nullptr;
  }
  WeatherChartSource source{nullptr, &stations, stationIndex, LocalNow(state)};
  return Opened(std::make_unique<CWeatherChartWindow>(state.windows, std::move(source)), 0);
}

void RegisterWeatherWindowCommands(ApplicationState& state, WindowConfigurationOpeners& openers) {
  state.commands.Register(kCmdWeatherDisplay,
                          CommandHandler{[&state](const CommandInvocation&) { OpenWeatherDisplay(state); },
                                         {},
                                         [&state] {
                                           return state.windows.registry.FindWindow(kKindWeatherDisplay,
                                                                                    kNoSubKind) != nullptr;
                                         }});
  state.commands.Register(kCmdWeatherChart,
                          CommandHandler{[&state](const CommandInvocation&) { OpenOwnWeatherChart(state); },
                                         {},
                                         [&state] {
                                           return state.windows.registry.FindWindow(kKindGraph, kSubWeatherChart) !=
                                                  nullptr;
                                         }});
  openers.openWeatherDisplay = [&state] { return OpenWeatherDisplay(state); };
  openers.openWeatherChart = [&state] { return OpenOwnWeatherChart(state); };
}

}  // namespace korvane
