// The grid overlays of a map window: Maidenhead grid squares at three
// levels, the world grid of 15-degree squares, the Civil Air Patrol search
// grid with its sectional charts, and the outline of one named grid square.
// Each draws once over the current picture through the view's projection.
#pragma once

#include <optional>
#include <string_view>

#include "core/coordinates.hpp"
#include "maps/map_view.hpp"
#include "platform/canvas.hpp"

namespace korvane {

// The level the grid squares are drawn at for a view: 2 (fields, 20 x 10
// degrees) when more than 10 000 000 units are shown across, 4 (squares,
// 2 x 1 degrees) above 1 000 000, else 6 (subsquares, 5' x 2.5').
int GridSquareLevelFor(const MapView& view);

// Level 0 chooses by the shown width. Names appear once the squares are 51
// pixels apart; `textColour` is an index of the 8-colour palette.
void DrawGridSquares(Canvas& canvas, const MapView& view, int level, int textColour);

// Every 15 x 15 degree square whose north-west and south-east corners are
// both visible, outlined in the current colour.
void DrawWorldGrid(Canvas& canvas, const MapView& view);

enum class WithNames { No, Yes };
void DrawCivilAirPatrolGrid(Canvas& canvas, const MapView& view, WithNames names, int textColour);

// The square a locator names outlined in blue; its centre, or nothing when
// the text names no square. With a label the text is written centred there.
std::optional<InternalPoint> ShowGridSquare(Canvas& canvas, const MapView& view, std::string_view text,
                                            bool withLabel);

}  // namespace korvane
