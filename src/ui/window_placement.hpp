// Where a new window goes: the stored location of its kind (moved on by the
// cascade step when another window of the pair is open), or the default
// placement; with Control or Shift held the stored location is ignored.
#pragma once

#include <optional>

#include "platform/canvas.hpp"

namespace korvane {

class CWindow;
class WindowEnvironment;

// The frame rectangle for `window` (already registered). Advances the
// default placement when it is used and moves the stored location on when
// cascading. Never returns nullopt today; the optional leaves room for the
// system's own default.
std::optional<Rect> ChooseWindowPlacement(WindowEnvironment& environment, const CWindow& window);

// The stored rectangle moved 23 down and 3 right; an edge past half the
// screen starts again at the default top or left.
Rect CascadeStep(const Rect& stored, Point screen);

}  // namespace korvane
