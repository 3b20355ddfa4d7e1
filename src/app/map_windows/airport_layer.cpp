/*
 * Draws the airports that fall inside a map view straight onto the canvas, with the held modifier
 * keys deciding which airports and labels appear.
 */
#include "app/map_windows/airport_layer.hpp"

#include "maps/station_plotting.hpp"

namespace korvane {

namespace {

constexpr int kLabelRight = 10;  // the label's left end right of the point
constexpr int kLabelBelow = 4;   // its base line below the point

}  // namespace

std::string AirportLabel(const Airport& airport, std::int32_t labelRangeMiles) {
  const std::string identifier = AirportIdentifierText(airport.identifier);
  // The limit is exclusive: at 39 miles the name is added, at exactly 40 it is not.
  return labelRangeMiles < kAirportNameRangeMiles ? identifier + " - " + airport.name : identifier;
}

int DrawAirportLayer(Canvas& canvas, const MapView& view, const AirportTable& airports, const KeyState& keys) {
  const bool listedOnly = keys.shift;
  const bool labels = keys.shift || keys.control;
  int drawn = 0;
  for (const Airport& a : airports.airports()) {
    if (listedOnly && !a.listed) continue;
    // Inside the current view, edges included.
    if (a.x < view.left() || a.x > view.right() || a.y < view.top() || a.y > view.bottom()) continue;
    Point p;
    // An airport that cannot be turned into a pixel is neither drawn nor counted.
    if (!MapToPixel(view, a.x, a.y, p)) continue;
    canvas.ForeColourRgb(HueRamp(AirportAltitudeColourIndex(a.elevation)));
    // Right and bottom are exclusive, so -1 to +2 covers three pixels centred on the point.
    canvas.PaintRect(Rect{.top = p.v - 1, .left = p.h - 1, .bottom = p.v + 2, .right = p.h + 2});
    if (labels) {
      canvas.MoveTo(p.h + kLabelRight, p.v + kLabelBelow);
      canvas.DrawText(AirportLabel(a, view.labelRange()));
    }
    ++drawn;
  }
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  return drawn;
}

}  // namespace korvane
