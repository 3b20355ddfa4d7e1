// The rows of the "Map List" window: one per catalogue entry, in catalogue
// order, with its columns, colour and copied text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "maps/map_records.hpp"

namespace korvane {

inline constexpr int kMapListLeftMargin = 8;
inline constexpr int kMapListColumns = 8;

struct MapListColumn {
  std::string_view title;
  int width;
};

inline constexpr std::array<MapListColumn, kMapListColumns> kMapListColumnTable = {{
    {"File", 140}, {"Map Name", 140}, {"Creator", 50}, {"# Pts", 75},
    {"# Labels", 75}, {"Type", 75}, {"Vers", 75}, {"-", 150},
}};

// The column texts of one map: counts as "%8d", type and version as their
// four characters after a space.
std::array<std::string, kMapListColumns> MapListCells(const MapInfo& map);
// The row's colour in the 8-colour palette (by map type).
int MapListRowColour(const MapInfo& map);
// "Total Maps = %ld".
std::string MapListFooter(std::size_t maps);
// A row copied as text: file name, map name, creator, point and label
// counts, each followed by a tab.
std::string MapListCopyText(const MapInfo& map);

}  // namespace korvane
