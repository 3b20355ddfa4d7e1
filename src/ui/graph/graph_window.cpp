#include "ui/graph/graph_window.hpp"

#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

CGraphWindow::CGraphWindow(WindowEnvironment& environment, std::string_view title, FourCharCode subKind, int width,
                           int height, WindowCascade cascade, ScrollBarRequest bars)
    : CWindow(environment, title, kKindGraph, subKind, width, height, bars, cascade) {
  fontSize_ = kGraphFontSize;
}

Rect CGraphWindow::HeaderStripOf(const Rect& area) const {
  Rect strip = area;
  if (headerHeight_ > 0) strip.bottom = area.top + headerHeight_;
  if (bars_.vertical) strip.right -= kGraphScrollBarAllowance;
  return strip;
}

void CGraphWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  canvas.TextSize(fontSize_);
  canvas.BackColourRgb(kBrushWhite);
  canvas.EraseRect(area);
  DrawHeaderStrip(canvas, HeaderStripOf(area));
  DrawForPrint(canvas, 0);
}

void CGraphWindow::DoContentClick(Point p) {
  if (host() == nullptr) {
    environment_.Beep();
    return;
  }
  if (p.v < headerHeight_) return;
  Canvas* canvas = BeginDrawing("CGraphWindow::DoContentClick", __LINE__);
  if (canvas == nullptr) {
    ++drawFailures_;
    return;
  }
  canvas->TextSize(fontSize_);
  GraphClick(p, *canvas);
  EndDrawing();
}

void CGraphWindow::DoMouseUp() {
  if (Canvas* canvas = BeginDrawing("CGraphWindow::DoMouseUp", __LINE__)) {
    canvas->SetPenMode(PenMode::Invert);
    GraphMouseUp(*canvas);
    canvas->SetPenMode(PenMode::Copy);
    EndDrawing();
  }
  CWindow::DoMouseUp();
}

void CGraphWindow::DrawForPrint(Canvas& canvas, int) { DrawHeaderStrip(canvas, HeaderStripOf(portRect_)); }

}  // namespace korvane
