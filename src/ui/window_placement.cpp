#include "ui/window_placement.hpp"

#include <algorithm>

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

Rect CascadeRect(int n, Point requested, Point area) {
  // The part of the area a cascade step may start in, so that every window
  // keeps a usable size.
  const int stepsDown = std::max((area.v / 2 - kDefaultPlacementTop) / kCascadeStepDown, 1);
  const int stepsRight = std::max((area.h / 2 - kDefaultPlacementLeft) / kCascadeStepRight, 1);
  const int top = kDefaultPlacementTop + (n % stepsDown) * kCascadeStepDown;
  const int left = kDefaultPlacementLeft + (n % stepsRight) * kCascadeStepRight;
  // A size that does not fit from this corner becomes two thirds of the
  // area (never less than the window's minimum).
  int width = requested.h;
  if (width <= 0 || left + width > area.h) width = std::max(area.h * 2 / 3, kMinWindowWidth);
  int height = requested.v;
  if (height <= 0 || top + height > area.v) height = std::max(area.v * 2 / 3, kMinWindowHeight);
  return {.top = top, .left = left, .bottom = top + height, .right = left + width};
}

std::vector<Rect> CascadeWindows(WindowEnvironment& env) {
  const Point area = env.ScreenSize();
  std::vector<Rect> given;
  int n = 0;
  env.registry.ForEach([&](CWindow& w) {
    if (w.host() != nullptr && w.host()->ShowState() == WindowShowState::Minimised) return;
    const Rect r = CascadeRect(n++, {w.requestedWidth(), w.requestedHeight()}, area);
    w.MoveTo(r);
    if (w.host() != nullptr) w.host()->BringToFront();
    given.push_back(r);
  });
  return given;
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
        // A window that filled the area stays inside it after the step.
        if (stored->right > screen.h && screen.h - 3 - stored->left >= kMinWindowWidth) stored->right = screen.h - 3;
        if (stored->bottom > screen.v && screen.v - 3 - stored->top >= kMinWindowHeight) stored->bottom = screen.v - 3;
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
