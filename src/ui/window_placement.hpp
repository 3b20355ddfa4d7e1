// Where a new window goes: the stored location of its kind (moved on by the
// cascade step when another window of the pair is open), or the default
// placement; with Control or Shift held the stored location is ignored.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas.hpp"

namespace korvane {

class CWindow;
class WindowEnvironment;

// The frame rectangle for `window` (already registered). Advances the
// default placement when it is used and moves the stored location on when
// cascading. Never returns nullopt today; the optional leaves room for the
// system's own default.
std::optional<Rect> ChooseWindowPlacement(WindowEnvironment& environment, const CWindow& window);

// "Cascade" and "Reset Window Locations": the open windows, in registry
// order, each a cascade step below and right of the one before (starting
// again at the top left when a step passes half the area), each at its
// requested size, or two thirds of the area in a direction where that size
// does not fit. Minimised windows stay where they are. The last window ends
// in front. Returns the rectangles given, in order.
std::vector<Rect> CascadeWindows(WindowEnvironment& environment);
// The rectangle of the n-th cascaded window of `requested` size.
Rect CascadeRect(int n, Point requested, Point area);

// The stored rectangle moved 23 down and 3 right; an edge past half the
// screen starts again at the default top or left.
Rect CascadeStep(const Rect& stored, Point screen);

}  // namespace korvane
