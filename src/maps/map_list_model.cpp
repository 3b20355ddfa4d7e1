#include "maps/map_list_model.hpp"

#include <cstdio>

#include "maps/map_catalogue.hpp"

namespace korvane {

std::array<std::string, kMapListColumns> MapListCells(const MapInfo& map) {
  char points[16];
  char labels[16];
  std::snprintf(points, sizeof points, "%8d", map.pointCount);
  std::snprintf(labels, sizeof labels, "%8d", map.labelCount);
  return {map.fileName, map.mapName, map.creator, points, labels, " " + FourCCText(map.type),
          " " + FourCCText(map.version), ""};
}

int MapListRowColour(const MapInfo& map) { return ListColourForType(map.type); }

std::string MapListFooter(std::size_t maps) {
  char text[40];
  std::snprintf(text, sizeof text, "Total Maps = %ld", static_cast<long>(maps));
  return text;
}

std::string MapListCopyText(const MapInfo& map) {
  char counts[40];
  std::snprintf(counts, sizeof counts, "%d\t%d\t", map.pointCount, map.labelCount);
  return map.fileName + "\t" + map.mapName + "\t" + map.creator + "\t" + counts;
}

bool MapListOrderedBefore(const MapInfo& a, const MapInfo& b, int column) {
  switch (column) {
    case 0: return a.fileName < b.fileName;
    case 1: return a.mapName < b.mapName;
    case 2: return a.creator < b.creator;
    case 3: return a.pointCount < b.pointCount;
    case 4: return a.labelCount < b.labelCount;
    case 5: return FourCCText(a.type) < FourCCText(b.type);
    case 6: return FourCCText(a.version) < FourCCText(b.version);
    default: return false;
  }
}

}  // namespace korvane
