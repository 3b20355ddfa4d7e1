#include "devices/df/circle_fit_drawing.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/palette.hpp"

namespace korvane {

namespace {

constexpr int kMidpointRadius = 3;

// A box given in internal coordinates, in pixels; nothing when a corner is not shown.
std::optional<Rect> PixelBox(const std::function<std::optional<Point>(std::int32_t, std::int32_t)>& toPixel,
                             std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  auto clampUnits = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, INT32_MAX)); };
  const std::optional<Point> a = toPixel(clampUnits(left), clampUnits(top));
  const std::optional<Point> b = toPixel(clampUnits(right), clampUnits(bottom));
  if (!a || !b) return std::nullopt;
  return Rect{.top = std::min(a->v, b->v), .left = std::min(a->h, b->h), .bottom = std::max(a->v, b->v),
              .right = std::max(a->h, b->h)};
}

}  // namespace

void DrawCircleFit(const CircleFitPlan& plan, Canvas& canvas,
                   const std::function<std::optional<Point>(std::int32_t x, std::int32_t y)>& toPixel,
                   const std::function<void(int ticks)>& delay) {
  for (std::size_t i = 0; i < plan.chords.size(); ++i) {
    const auto& [p, q] = plan.chords[i];
    const std::optional<Point> a = toPixel(p.x, p.y);
    const std::optional<Point> b = toPixel(q.x, q.y);
    canvas.PenSize(3, 3);
    if (a && b) {
      canvas.ForeColour(static_cast<int>(TextColour::Black));
      canvas.MoveTo(a->h, a->v);
      canvas.LineTo(b->h, b->v);
    }
    if (const std::optional<Point> m = toPixel(plan.midpoints[i].x, plan.midpoints[i].y)) {
      canvas.ForeColour(static_cast<int>(TextColour::Red));
      canvas.FrameOval(Rect{.top = m->v - kMidpointRadius, .left = m->h - kMidpointRadius,
                            .bottom = m->v + kMidpointRadius, .right = m->h + kMidpointRadius});
    }
  }
  for (const CircleFitCentre& c : plan.centres) {
    const std::optional<Point> from = toPixel(c.from.x, c.from.y);
    const std::optional<Point> centre = toPixel(c.centre.x, c.centre.y);
    canvas.ForeColour(static_cast<int>(TextColour::Blue));
    canvas.PenSize(3, 3);
    if (from && centre) {
      canvas.MoveTo(from->h, from->v);
      canvas.LineTo(centre->h, centre->v);
    }
    std::optional<Rect> box = PixelBox(toPixel, std::int64_t{c.centre.x} - c.radius, std::int64_t{c.centre.y} - c.radius,
                                       std::int64_t{c.centre.x} + c.radius, std::int64_t{c.centre.y} + c.radius);
    if (!box) continue;
    canvas.PenSize(2, 2);
    canvas.FrameOval(*box);
    canvas.SetPenMode(PenMode::Invert);
    const int sx = std::abs(box->right - box->left) / 40;
    const int sy = std::abs(box->bottom - box->top) / 40;
    for (int step = 0; step < kCircleShrinkSteps; ++step) {
      canvas.FrameOval(*box);
      if (delay) delay(kCircleShrinkTicks);
      canvas.FrameOval(*box);  // drawn again in this mode, it goes away
      box->left += sx;
      box->top += sy;
      box->right -= sx;
      box->bottom -= sy;
    }
    canvas.SetPenMode(PenMode::Copy);
    canvas.ForeColour(static_cast<int>(TextColour::Red));
    canvas.FrameOval(*box);
  }
  canvas.PenSize(1, 1);
  canvas.SetPenMode(PenMode::Copy);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
}

}  // namespace korvane
