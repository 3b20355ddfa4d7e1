// CGraphWindow: the base of the windows that draw a picture instead of lines
// of text (charts, instruments, the grid of symbol icons).
//
// A graph window erases its content, draws its header strip and then its
// picture through DrawForPrint, so that printing and the screen show the
// same drawing. Clicks below the header go to GraphClick; the mouse-up
// hands GraphMouseUp a canvas in the inverting pen mode, so a derived
// window can take away a cursor it drew in that mode.
#pragma once

#include <string_view>

#include "ui/cwindow.hpp"

namespace korvane {

// Every graph window of the program is created this size.
inline constexpr int kGraphWindowWidth = 620;
inline constexpr int kGraphWindowHeight = 400;
inline constexpr int kGraphFontSize = 12;
// The header strip stops this far left of the right edge beside a vertical scroll bar.
inline constexpr int kGraphScrollBarAllowance = 15;

class CGraphWindow : public CWindow {
 public:
  CGraphWindow(WindowEnvironment& environment, std::string_view title, FourCharCode subKind,
               int width = kGraphWindowWidth, int height = kGraphWindowHeight,
               WindowCascade cascade = WindowCascade::On, ScrollBarRequest bars = {});

  // ---- CWindow slots ----
  void DoUpdate(Canvas& canvas, const Rect& area) override;        // 3
  void DoContentClick(Point p) override;                           // 6
  void DoMouseUp() override;                                       // 8
  void DrawForPrint(Canvas& canvas, int page) override;            // 34

  // ---- graph slots ----
  virtual void DrawHeaderStrip(Canvas&, const Rect&) {}            // 45
  virtual bool GraphClick(Point, Canvas&) { return false; }        // 46
  virtual void GraphMouseUp(Canvas&) {}                            // 47

  // The header strip of a content rectangle: cut at the header height
  // (when there is one) and clear of the vertical scroll bar.
  Rect HeaderStripOf(const Rect& area) const;

  // A picture drawn into a print page (no erasing, no header of the screen).
  void PrintTo(Canvas& canvas) { DrawForPrint(canvas, 1); }
};

}  // namespace korvane
