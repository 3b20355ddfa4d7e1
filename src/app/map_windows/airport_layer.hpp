// The airport overlay ("Airports"): every airport inside a map window's
// view as a 3 x 3 square in the colour of its elevation, drawn once over the
// window (the next redraw of the window removes it). With Shift held only
// the listed airports are drawn, each with its label; otherwise a label is
// added while Control is held. The label is "identifier - name" while the
// window's label range is below 40 miles, else the identifier.
#pragma once

#include "maps/map_view.hpp"
#include "platform/canvas.hpp"
#include "refdata/airport_table.hpp"
#include "ui/keyboard_state.hpp"

namespace korvane {

inline constexpr int kAirportNameRangeMiles = 40;

// The label of one airport at a label range.
std::string AirportLabel(const Airport& airport, std::int32_t labelRangeMiles);

// Draws the overlay; returns the number of airports drawn.
int DrawAirportLayer(Canvas& canvas, const MapView& view, const AirportTable& airports, const KeyState& keys);

}  // namespace korvane
