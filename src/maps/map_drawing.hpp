// Drawing a map's layers on a canvas through a view: vectors (polylines and
// filled polygons), labels (plain, angled "#" and symbol "$"), the catalogue's
// boundaries, and the map part of a window update.
#pragma once

#include <cstdint>
#include <vector>

#include "maps/map_catalogue.hpp"
#include "maps/map_records.hpp"
#include "maps/map_view.hpp"
#include "platform/canvas.hpp"

namespace korvane {

struct MapDrawOptions {
  bool filledPolygons = true;
  bool mapLabels = true;
  bool mapSymbols = true;
  bool colouredBackground = false;
  bool whiteText = false;
  bool opaqueText = false;
  int labelFontSize = 14;
  int mapLabelColour = 9;  // map palette; the colour of kind-1 labels
  int globalLabelColour = 13;  // map palette; the colour of the global labels
  bool iconsAvailable = true;
};

inline constexpr int kDefaultMapFontSize = 14;

// The text colour of a window: white on a coloured background with white
// text, black otherwise (text palette).
int WindowTextColour(const MapDrawOptions& options);

// One vector layer, record by record: points beyond the pixel limit lift
// the pen; a style-128 point starts a filled polygon (its edges are drawn as
// lines too). Polygons are clipped to the shown area before they are filled,
// so a polygon whose first vertex is far outside still fills the window.
void DrawVectors(Canvas& canvas, const MapView& view, const std::vector<MapPoint>& points,
                 const MapDrawOptions& options);

// One label layer; `layerColour` (map palette) replaces colour 1.
void DrawLabels(Canvas& canvas, const MapView& view, const std::vector<MapLabel>& labels, int layerColour,
                const MapDrawOptions& options);
void DrawLabel(Canvas& canvas, const MapView& view, const MapLabel& label, int layerColour, int lineHeight,
               const MapDrawOptions& options);

// One weather-alert county outline and its alert type, filled over the
// map's own polygons and under the labels.
struct AlertAreaLayer {
  const std::vector<MapPoint>* points = nullptr;
  int alertType = 0;
};

// The program-wide layers every map draws over its own (the global label
// files, the alerted counties).
struct GlobalMapLayers {
  const std::vector<MapPoint>* vectors = nullptr;
  const std::vector<MapLabel>* labels = nullptr;
  const std::vector<AlertAreaLayer>* alertAreas = nullptr;
};

// CMapWindowSqr::DrawMap: erase the content, the global vectors, the
// map's points, the weather-alert counties, the map's labels, then the
// global labels in the global label colour.
void DrawMapLayers(Canvas& canvas, MapView& view, const MapData& map, const MapDrawOptions& options,
                   const GlobalMapLayers& global = {});

// The bounds of every catalogue map with a type and bounds, in the type's
// colour, with the file name centred when it fits.
void DisplayMapBoundaries(Canvas& canvas, const MapView& view, const MapCatalogue& catalogue);

// Clipping of a polygon in internal coordinates to a box (exposed for tests).
struct MapBox {
  std::int64_t left, top, right, bottom;
};
std::vector<std::pair<std::int64_t, std::int64_t>> ClipPolygon(
    const std::vector<std::pair<std::int64_t, std::int64_t>>& polygon, const MapBox& box);

}  // namespace korvane
