// The map catalogue: one MapInfo for every map file in the "Maps" folder
// (folders at every depth), in a fixed order, and the Maps menu that lists
// them. Built once at start-up; indexes are stable until the program ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "maps/map_read_effects.hpp"
#include "maps/map_records.hpp"

namespace korvane {

inline constexpr int kCommandDisplayMapBoundaries = 21001;
inline constexpr int kCommandMapListWindow = 21002;
inline constexpr int kFirstMapCommand = 21004;  // 21003 is not used
inline constexpr int kMenuItemsPerColumn = 25;  // the 26th item starts a new column
inline constexpr std::size_t kMaxMapListingEntries = 1000;

// One item of a map menu: a map (opens with `command`) or a folder, whose
// maps are in `submenu` (a folder number).
struct MapMenuItem {
  std::string title;
  int command = 0;
  bool startsColumn = false;
  int submenu = -1;  // folder number for a folder item, -1 for a map
  bool operator==(const MapMenuItem&) const = default;
};

struct MapMenu {
  std::string title;  // the folder's name; "" for the Maps menu itself
  std::vector<MapMenuItem> items;
};

struct MapCatalogue {
  std::vector<MapInfo> maps;
  std::vector<MapMenu> menus;  // by folder number; 0 = the Maps menu after its fixed items
  int nextCommand = kFirstMapCommand;
  int currentMap = 0;  // the map list's current map ("New Map Square" opens it)

  // The catalogue index whose menu command is `command`, or -1.
  int IndexForCommand(int command) const;
};

// Scans `mapsFolder` (a host path) and rebuilds `catalogue`. Returns the
// number of directory entries found. An empty or missing folder gives the
// alert "The map folder was not found, please verify installation".
int BuildMapArray(const std::string& mapsFolder, MapCatalogue& catalogue, MapReadEffects& effects);

// The best map for a point: the first map (catalogue order) whose bounds
// strictly contain it, replaced by a later one only when that one is both
// strictly narrower and strictly shorter. -1 when none contains it.
int FindBestMapForPoint(const MapCatalogue& catalogue, std::int32_t x, std::int32_t y);

// A view in internal coordinates, as a map window shows it.
struct MapViewBox {
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::int32_t top = 0;
  std::int32_t bottom = 0;
};

// Among views (window-list order) that strictly contain the point, the first,
// replaced by a later one only when strictly narrower and strictly shorter.
// -1 when none contains it.
int FindSmallestViewForPoint(const std::vector<MapViewBox>& views, std::int32_t x, std::int32_t y);

// Colours of a map type in the 8-colour palette: boundaries and map list text.
int BoundaryColourForType(FourCharCode type);
int ListColourForType(FourCharCode type);

}  // namespace korvane
