#include "app/map_windows/map_interaction_commands.hpp"

#include "app/map_windows/map_system.hpp"
#include "app/map_windows/map_window.hpp"
#include "app/menu/command_ids.hpp"
#include "app/menu/menu_command_table.hpp"

namespace korvane {

void RegisterMapInteractionCommands(MapSystem& maps, MenuCommandTable& table) {
  const auto hasFront = [&maps] { return maps.FrontMapWindow() != nullptr; };
  const struct {
    int command;
    int level;
  } squares[] = {{kCmdGridSquare2, 2}, {kCmdGridSquare4, 4}, {kCmdGridSquare6, 6}};
  for (const auto& s : squares) {
    const int level = s.level;
    table.Register(s.command, {[&maps, level](const CommandInvocation&) {
                                 if (CMapWindow* front = maps.FrontMapWindow()) front->DrawGridSquaresNow(level);
                               },
                               hasFront,
                               {}});
  }
  table.Register(kCmdCivilAirPatrolGrids, {[&maps](const CommandInvocation&) {
                                             if (CMapWindow* front = maps.FrontMapWindow())
                                               front->DrawCivilAirPatrolGridNow();
                                           },
                                           hasFront,
                                           {}});
  table.Register(kCmdAutoScrollMovingMaps, {[&maps](const CommandInvocation&) {
                                              if (CMapWindow* front = maps.FrontMapWindow()) front->ToggleMovingMap();
                                            },
                                            hasFront,
                                            [&maps] {
                                              CMapWindow* front = maps.FrontMapWindow();
                                              return front != nullptr && front->movingMap().on;
                                            }});
}

}  // namespace korvane
