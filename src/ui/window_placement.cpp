#include "ui/window_placement.hpp"

#include "ui/cwindow.hpp"
#include "ui/window_environment.hpp"

namespace korvane {

Rect CascadeStep(const Rect& stored, Point screen) {
  Rect r = stored;
  r.top += kCascadeStepDown;
  r.bottom += kCascadeStepDown;
  r.left += kCascadeStepRight;
  r.right += kCascadeStepRight;
  if (r.top > screen.v / 2) {
    r.bottom = kDefaultPlacementTop + r.height();
    r.top = kDefaultPlacementTop;
  }
  if (r.left > screen.h / 2) {
    r.right = kDefaultPlacementLeft + r.width();
    r.left = kDefaultPlacementLeft;
  }
  return r;
}

namespace {
bool AnotherOfPair(const WindowEnvironment& env, const CWindow& window) {
  for (const CWindow* w : env.registry.windows()) {
    if (w != &window && w->kind() == window.kind() && w->subKind() == window.subKind()) return true;
  }
  return false;
}
}  // namespace

std::optional<Rect> ChooseWindowPlacement(WindowEnvironment& env, const CWindow& window) {
  const Point screen = env.ScreenSize();
  const KeyState keys = env.ReadKeys();
  if (!keys.control && !keys.shift && env.locations != nullptr) {
    if (std::optional<Rect> stored = env.locations->FindLocation(window.kind(), window.subKind())) {
      if (window.cascade() == WindowCascade::On && AnotherOfPair(env, window)) {
        *stored = CascadeStep(*stored, screen);
        env.locations->StoreLocation(window.kind(), window.subKind(), *stored);
      }
      return stored;
    }
  }
  Rect r{.top = env.placement.top, .left = env.placement.left, .bottom = env.placement.top + window.requestedHeight(),
         .right = env.placement.left + window.requestedWidth()};
  if (window.requestedWidth() > screen.h) {
    r.left = 2;
    r.right = screen.h - 3;
  }
  if (r.bottom > screen.v) r.bottom = screen.v - 3;
  env.placement.top += kCascadeStepDown;
  env.placement.left += kCascadeStepRight;
  if (env.placement.top > screen.v / 2) env.placement.top = kDefaultPlacementTop;
  if (env.placement.left > screen.h / 2) env.placement.left = kDefaultPlacementLeft;
  return r;
}

}  // namespace korvane
