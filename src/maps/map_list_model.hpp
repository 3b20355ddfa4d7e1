// The rows of the "Map List" window: one per catalogue entry, in catalogue
// order, with its columns, colour, copied text and the order of each column.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "maps/map_records.hpp"

namespace korvane {

inline constexpr int kMapListLeftMargin = 8;
inline constexpr int kMapListColumns = 8;
// The last column ("-") is empty and does not sort.
inline constexpr int kMapListBlankColumn = 7;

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
// Whether `a` comes before `b` when the list is sorted by `column`: names by
// their bytes, counts by value, type and version by their four characters.
// Equal rows (and the blank column) keep their order under a stable sort.
bool MapListOrderedBefore(const MapInfo& a, const MapInfo& b, int column);

}  // namespace korvane
