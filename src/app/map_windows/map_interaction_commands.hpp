// The Display menu commands of the map interaction: the grid squares at
// three levels, the Civil Air Patrol grids and "Auto Scroll Moving Maps",
// each on the front map window.
#pragma once

namespace korvane {

class MapSystem;
class MenuCommandTable;

void RegisterMapInteractionCommands(MapSystem& maps, MenuCommandTable& table);

}  // namespace korvane
