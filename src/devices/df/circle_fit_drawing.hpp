// Draws a circle fit on the front map window: each chord (3 pixels, black)
// with a small red circle at its midpoint, and for each centre a blue line
// from the midpoint, the circle as a blue ellipse outline, then a shrinking
// ellipse in the inverting mode (18 steps, 32 ms each) ending as a small
// red one. Nothing of it is stored: the next update of the window replaces it.
#pragma once

#include <functional>
#include <optional>

#include "devices/df/direction_finding_marks.hpp"
#include "platform/canvas.hpp"

namespace korvane {

inline constexpr int kCircleShrinkSteps = 18;
inline constexpr int kCircleShrinkTicks = 2;

void DrawCircleFit(const CircleFitPlan& plan, Canvas& canvas,
                   const std::function<std::optional<Point>(std::int32_t x, std::int32_t y)>& toPixel,
                   const std::function<void(int ticks)>& delay);

}  // namespace korvane
