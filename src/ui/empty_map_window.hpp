// The map window before any map is drawn in it: a 'MAPW' window titled
// "Map" with an empty white content. It keeps its place in the registry,
// the window configuration and the window locations like any map window.
#pragma once

#include "ui/cwindow.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

inline constexpr int kMapWindowWidthMargin = 70;
inline constexpr int kMapWindowDefaultHeight = 500;

class EmptyMapWindow : public CWindow {
 public:
  EmptyMapWindow(WindowEnvironment& environment, Point screen)
      : CWindow(environment, "Map", kKindMap, kNoSubKind, screen.h - kMapWindowWidthMargin,
                kMapWindowDefaultHeight) {}
  void DoUpdate(Canvas&, const Rect&) override {}  // nothing to draw yet
};

}  // namespace korvane
