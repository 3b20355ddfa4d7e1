// The mouse in a map window: which gesture a click begins (by its button,
// keys and double click), what each mouse move does while the gesture runs,
// and what its release does; the wheel zooms around the pointer. The
// machine only decides; the map window carries out each step (drawing the
// rubber band, zooming, sending the area query). One MapGestures serves all
// map windows, as one interaction state does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/coordinates.hpp"
#include "maps/map_view.hpp"
#include "platform/canvas.hpp"

namespace korvane {

enum class MouseButton { Left, Right };

// A press as the window sees it: the button, the keys held and whether it
// is the second press of a double click.
struct PointerPress {
  MouseButton button = MouseButton::Left;
  bool control = false;
  bool shift = false;
  bool doubleClick = false;
  Point at;
};

// What a content click begins.
enum class ClickAction {
  Select,                   // left click (also with Shift, Ctrl-right, Shift-double-click ...)
  BeginZoomBox,             // right button
  BeginDistanceMeasurement, // Ctrl with the left button
  OpenStationOrAlertArea,   // left double click
  ZoomIntoSmallerMap,       // right double click
  ZoomIntoMapAtPoint,       // right double click with Shift or Ctrl
};

// The click dispatch: the right button is the option modifier.
ClickAction DispatchClick(const PointerPress& press);

enum class DragMode { Plain, MoveObject, ZoomBox, DistanceMeasurement, Pan };

// What one event asks the window to do.
enum class GestureStep {
  None,
  ShowPointInfo,        // no gesture: the position under the pointer
  Abandon,              // the release was missed: erase the rubber band, end the gesture
  ShowDistanceLine,     // plain drag: read-out and the line from the anchor
  DrawZoomBox,          // zoom box: read-out and the rectangle
  DrawMeasureCircle,    // distance measurement: the circle and "Dist:"
  MoveObject,           // move object: the object follows the pointer
  PanView,              // empty map dragged: the view follows the pointer
  ApplyZoomBox,         // release: zoom to the rectangle
  SendAreaQuery,        // release: the area query with `radius`
  LineDragged,          // release of a plain drag
  RedrawMovedObject,    // release of an object move
  EndWithoutAction,     // release: erase the rubber band, nothing else
  ZoomInAtPointer,      // wheel towards the user's screen
  ZoomOutAtPointer,
};

// Pixels a left drag on empty map must travel before the view follows.
inline constexpr int kPanThreshold = 3;
// A zoom box must be taller and wider than this.
inline constexpr int kSmallestZoomBox = 10;
inline constexpr std::int32_t kLargestAreaQueryMiles = 7999;

struct ReleaseKeys {
  MouseButton released = MouseButton::Left;
  bool rightStillDown = false;
  bool alt = false;
  bool control = false;
  bool shift = false;
};

class MapGestures {
 public:
  // A press on the content. For Select, `onStation` says whether the hit
  // test found a station, `movableObject` whether it is an object the
  // operator may move, `alt` whether Alt is held: Alt on an object moves
  // it, a press on a station is a plain drag with the distance line, and a
  // press on empty map pans once it is dragged.
  ClickAction Press(const PointerPress& press, bool onStation, bool movableObject, bool alt);
  // The mouse moved to `at`; `buttonDown` whether any button is still down.
  GestureStep Move(Point at, bool buttonDown);
  // A release; `measuredMiles` is the distance measurement's radius.
  GestureStep Release(const ReleaseKeys& keys);
  // The wheel turned by `angleDelta` (120 a notch, positive away from the user).
  GestureStep Wheel(int angleDelta);

  bool active() const { return active_; }
  DragMode mode() const { return mode_; }
  Point anchor() const { return anchor_; }
  Point last() const { return last_; }
  // The rectangle of a zoom box, normalised.
  Rect box() const;
  // The radius of the query a distance measurement's release sends.
  std::int32_t queryRadius() const { return queryRadius_; }
  std::int32_t measuredMiles = 0;

 private:
  bool active_ = false;
  bool panning_ = false;
  DragMode mode_ = DragMode::Plain;
  Point anchor_;
  Point last_;
  std::int32_t queryRadius_ = 0;
  int wheelRemainder_ = 0;
};

// What is drawn in inverting mode: drawing it again erases it. At most one
// exists at a time.
struct RubberBand {
  enum class Shape { None, Line, Rectangle, Oval };
  Shape shape = Shape::None;
  Point from;  // a line's ends
  Point to;
  Rect rect;   // a rectangle's or oval's normalised pixels
  bool operator==(const RubberBand&) const = default;
  static RubberBand Line(Point a, Point b) {
    RubberBand band;
    band.shape = Shape::Line;
    band.from = a;
    band.to = b;
    return band;
  }
  static RubberBand Framed(Shape shape, const Rect& r) {
    RubberBand band;
    band.shape = shape;
    band.rect = r;
    return band;
  }
};

// The interaction state of the whole program (whichever map window is
// being clicked): the gesture, the rubber band, the last position the
// distance read-out showed, the airport the Find dialog found and the
// search text and kind.
struct MapInteraction {
  MapGestures gestures;
  RubberBand band;
  InternalPoint lastMouse;
  std::int32_t foundAltitude = 0;
  std::string searchText;
  int searchKind = 0;  // SearchKind
  bool firstFind = true;
};

// ---- read-outs ----

enum class Units { Imperial, Metric };

// Line 5 of a drag: «1.25 mi, 45 deg», «2640 ft, 180 deg», «2.01 km, 45 deg», «800 m, 0 deg».
std::string DistanceReadout(double miles, std::int32_t wholeMiles, int bearing, Units units);
// The same from the selected point to `to`.
std::string DistanceReadout(InternalPoint from, InternalPoint to, Units units);
// «Dist:    150 mi» / «Dist:    240 km».
std::string MeasuredDistanceText(std::int32_t miles, Units units);

// The pixel rectangle of the circle of `miles` around `centre`: half-axes
// miles x 6910 units across and that times the cosine of the whole degrees
// of the latitude up and down.
Rect MeasureCircleRect(const MapView& view, InternalPoint centre, std::int32_t miles);

// The three lines "Copy" puts on the clipboard, joined by "\r".
std::string PositionClipboardText(InternalPoint p);

// The alert county a double click at `p` opens: among the counties whose
// bounds strictly contain the point, the one whose centre is nearest by
// the sum of the squared x and y differences each divided by 8 (in 64
// bits: a county wider than about 1.5 degrees overflows 32); the earlier
// one on a tie. -1 when none contains it.
int PickCounty(const std::vector<MapBounds>& counties, InternalPoint p);

// ---- view moves of the mouse ----

// The view zoomed in (`steps` > 0) or out by a factor of 2 a step so that
// the position under `pixel` stays under it. Beep when it cannot zoom in.
ViewChange ZoomAroundPixel(MapView& view, Point pixel, int steps);
// The view `start` moved so that the map follows a drag of (dh, dv) pixels.
ViewChange PanFrom(MapView& view, const MapView& start, int dh, int dv);

}  // namespace korvane
