// The commands the shell owns and the wiring of the commands of the pieces
// that are part of the program: each is registered in the command table
// with its enabled state and check mark. Commands of pieces not built yet
// are not registered, so their items stay disabled.
#pragma once

#include "app/menu/frame_operations.hpp"
#include "app/startup/window_configuration_restore.hpp"
#include "core/reception_state.hpp"

namespace korvane {

struct ApplicationState;
class Simulation;
class ReplayTargets;

// File (About, Save, Close, Print, Exit, Save Window Config), Edit (Copy,
// Select All, Find, Find Again), Display (Auto Refresh Maps, Course and
// Speed), Windows (Next Window, New Map Square, Cascade, Tile, Arrange
// Icons, Reset Window Locations) and Help (About).
void RegisterShellCommands(ApplicationState& state, FrameOperations& frame,
                           const WindowConfigurationOpeners& openers);

// The station lists, the history list and the internal-state window
// (Lists menu); also the window configuration's list opener. "Clear
// Stations" feeds the own station line to the intake of `reception`.
void RegisterListCommands(ApplicationState& state, WindowConfigurationOpeners& openers, ReceptionContext& reception);

// The master modes (12001 to 12004).
void RegisterMasterModeCommands(ApplicationState& state);

// The commands of the logging, replay and sound pieces, with the shell's
// file dialogs and the window configuration behind File/Open.
void RegisterOwnerCommands(ApplicationState& state, FrameOperations& frame, Simulation& simulation,
                           ReplayTargets& targets, const WindowConfigurationOpeners& openers);

// Function keys on the frame: F1 to F7 (F4 only with Control). Returns
// whether the key did something.
bool HandleFunctionKey(ApplicationState& state, int functionKey, bool controlDown);

// Redraws every map window (the auto map refresh and the display toggles).
void RedrawMapWindows(ApplicationState& state);

}  // namespace korvane
