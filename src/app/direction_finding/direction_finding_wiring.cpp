/*
 * Connects direction finding and the NMEA display to the running program by filling in callbacks
 * on the state, the map system and the command table. The callbacks hold references and look up
 * ports and windows when they run, so they follow whatever is open at that moment.
 * RemoveDirectionFinding undoes InstallDirectionFinding only; the NMEA display's callbacks stay.
 */
#include "app/direction_finding/direction_finding_wiring.hpp"

#include <memory>

#include "app/application_state.hpp"
#include "app/direction_finding/direction_finding_station.hpp"
#include "app/map_windows/map_system.hpp"
#include "app/nmea_display/nmea_display_window.hpp"
#include "app/on_air/station_on_air.hpp"
#include "app/startup/application_shell.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

// The shell may have no on-air part; every port then counts as closed.
bool PortIsOpen(ApplicationShell& shell, PortRole role) {
  StationOnAir* air = shell.onAir();
  return air != nullptr && air->ports().table().IsOpen(role);
}

}  // namespace

void InstallDirectionFinding(ApplicationState& state, ApplicationShell& shell, MapSystem& maps) {
  // Adapts the map's view to the plain point-to-pixel function the drawing expects. The inner
  // functions refer to the view and the drawing, so they are good only during the call and must
  // not be kept.
  state.drawOnFrontMap = [&maps](const FrontMapDrawing& drawing) {
    return maps.DrawOnFrontMap([&drawing](Canvas& canvas, const MapView& view) {
      drawing(canvas, [&view](std::int32_t x, std::int32_t y) -> std::optional<Point> {
        Point p;
        if (!MapToPixel(view, x, y, p)) return std::nullopt;
        return p;
      });
    });
  };
  // Port states are read at each key press, so a port opened after installation is seen.
  maps.directionFindingKey = [&state, &shell](int key, InternalPoint selected, std::optional<InternalPoint> mouse) {
    DfKeyInputs inputs;
    inputs.gpsPortOpen = PortIsOpen(shell, PortRole::Gps);
    inputs.directionFindingPortOpen = PortIsOpen(shell, PortRole::DirectionFinder);
    inputs.selectedPoint = selected;
    inputs.mouse = mouse;
    (void)DirectionFindingKey(state, shell.startup().receptionContext(), key, inputs);
  };
}

void RemoveDirectionFinding(ApplicationState& state, MapSystem& maps) {
  // Both callbacks refer to objects passed at installation, so this has to run before any of those
  // is destroyed.
  state.drawOnFrontMap = nullptr;
  maps.directionFindingKey = nullptr;
}

// Null when no such window is open, or when the window found is of another class.
CNmeaDisplayWindow* FindNmeaDisplay(ApplicationState& state) {
  return dynamic_cast<CNmeaDisplayWindow*>(state.windows.registry.FindWindow(kKindGraph, kSubNmeaDisplay));
}

void RegisterNmeaDisplay(ApplicationState& state, ApplicationShell& shell) {
  // Searches for the window each time instead of keeping a pointer, so data arriving after it was
  // closed is simply dropped.
  state.showOnNmeaDisplay = [&state](const NmeaDisplayShow& show) {
    if (CNmeaDisplayWindow* display = FindNmeaDisplay(state)) display->Show(show);
  };
  CommandHandler handler;
  handler.run = [&state, &shell](const CommandInvocation&) {
    // A second command brings the open display to the front instead of creating another.
    if (state.windows.registry.FindWindow(kKindGraph, kSubNmeaDisplay, {}, BringToFront::Yes) != nullptr) return;
    NmeaDisplayContext context;
    context.stations = &state.reception.stations;
    // Passed as functions, not values, so the open window reads the current target and counts each
    // time it asks.
    context.navigationTarget = [&state] { return state.navigationTarget; };
    context.sentenceCount = [&state] { return state.gps.sentenceCount; };
    context.fixCount = [&state] { return state.gps.fixCount; };
    context.clock = &state.clock;
    context.sendInitialisation = [&shell] {
      if (StationOnAir* air = shell.onAir()) air->ports().gps().InitialiseGps();
    };
    OpenWindow(std::make_unique<CNmeaDisplayWindow>(state.windows, std::move(context)));
  };
  handler.checked = [&state] { return FindNmeaDisplay(state) != nullptr; };
  state.commands.Register(kCmdNmeaDisplay, std::move(handler));
}

}  // namespace korvane
