/*
 * Draws a grid of symbol icons under a header and keeps one code selected. DrawForPrint lays out
 * the grid and stores each cell's rectangle; GraphClick tests clicks against those rectangles, so
 * it needs an earlier grid draw. A click draws on the canvas it is given, while Select and the
 * arrow keys get one through ShowSelection. Both paths end in DrawSelection, which repaints just
 * the header.
 */
#include "ui/graph/icon_window.hpp"

#include <algorithm>
#include <cstdio>

#include "maps/symbol_icons.hpp"
#include "maps/symbol_names.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

// A width of 175 gives (175 - 5) / 17 = 10 cells. The floor of one keeps DrawForPrint from
// dividing by zero in a very narrow window.
int IconCellsPerRow(int width) { return std::max(1, (width - kIconGridMargin) / kIconCell); }

char IconTableCharacter(int code) { return (code & 0x80) != 0 ? '\\' : '/'; }

std::string IconSelectionText(int code, std::string_view description) {
  char head[32];
  // Code 193 (0xC1) has the high bit set, so it gives "Icon # 193 \'A' - ". The description is
  // joined outside the buffer, so its length is not bound by head.
  std::snprintf(head, sizeof head, "Icon # %d %c'%c' - ", code, IconTableCharacter(code),
                static_cast<char>(code & 0x7F));
  return std::string(head) + std::string(description);
}

CIconWindow::CIconWindow(WindowEnvironment& environment, int minFontSize)
    : CGraphWindow(environment, kIconWindowTitle, kSubIcons), minFontSize_(minFontSize) {
  SetHeaderHeight(kIconHeaderHeight);
  for (int code = 0; code < kIconRecordCount; ++code) {
    IconRecord& r = records_[static_cast<std::size_t>(code)];
    r.code = static_cast<std::uint8_t>(code);
    r.iconNumber = static_cast<std::int16_t>(kPrimaryIconBase + code);
  }
}

void CIconWindow::DrawForPrint(Canvas& canvas, int) {
  const Rect& area = portRect_;
  if (minFontSize_ > 9) canvas.TextSize(minFontSize_);
  canvas.ForeColourRgb(kBrushBlack);
  canvas.MoveTo(area.left, headerHeight_ - 1);
  canvas.LineTo(area.right, headerHeight_ - 1);
  const int perRow = IconCellsPerRow(area.width());
  for (int code = kFirstIconCode; code <= kLastIconCode; ++code) {
    // With 10 cells a row, code 45 has i = 13: column 3, row 1, so 51 pixels right and 17 down.
    const int i = code - kFirstIconCode;
    const Point at{area.left + (i % perRow) * kIconCell, headerHeight_ + (i / perRow) * kIconCell};
    IconRecord& r = records_[static_cast<std::size_t>(code)];
    r.iconNumber = static_cast<std::int16_t>(kPrimaryIconBase + code);
    r.cell = Rect{.top = at.v, .left = at.h, .bottom = at.v + kIconSize, .right = at.h + kIconSize};
    canvas.DrawIcon(r.iconNumber, at, kIconSize);
  }
  if (selection_ >= 0) DrawSelection(canvas);
}

void CIconWindow::DrawSelection(Canvas& canvas) {
  if (selection_ < kFirstIconCode || selection_ > kLastIconCode) return;
  IconRecord& r = records_[static_cast<std::size_t>(selection_)];
  // Stops short of the separator at headerHeight_ - 1, which only DrawForPrint draws.
  canvas.EraseRect(Rect{.top = portRect_.top, .left = portRect_.left, .bottom = headerHeight_ - 2,
                        .right = portRect_.right});
  canvas.DrawIcon(kPrimaryIconBase + selection_, Point{3, 3}, kSelectedIconSize);
  // The name is looked up once and kept in the record, cut to the maximum length.
  if (r.description.empty()) {
    const std::string_view name = SymbolName(selection_);
    r.description = std::string(name.substr(0, std::min<std::size_t>(name.size(), kIconDescriptionMax)));
  }
  canvas.ForeColourRgb(kBrushBlack);
  canvas.MoveTo(5, headerHeight_ - 5);
  canvas.DrawText(IconSelectionText(selection_, r.description));
}

void CIconWindow::ShowSelection() {
  Canvas* canvas = BeginDrawing("CIconWindow::ShowSelection", __LINE__);
  // selection_ is already set here, so the next DrawForPrint shows it. EndDrawing is called only
  // after a successful BeginDrawing.
  if (canvas == nullptr) {
    Redraw();
    return;
  }
  if (minFontSize_ > 9) canvas->TextSize(minFontSize_);
  DrawSelection(*canvas);
  EndDrawing();
}

void CIconWindow::Select(int code) {
  selection_ = std::clamp(code, kFirstIconCode, kLastIconCode);
  ShowSelection();
}

bool CIconWindow::GraphClick(Point p, Canvas& canvas) {
  for (int code = kFirstIconCode; code <= kLastIconCode; ++code) {
    if (!records_[static_cast<std::size_t>(code)].cell.Contains(p)) continue;
    selection_ = code;
    DrawSelection(canvas);
    return true;
  }
  return false;
}

KeyHandling CIconWindow::DoKeyDown(int key) {
  if (key != kKeyLeft && key != kKeyRight) return CGraphWindow::DoKeyDown(key);
  // With nothing selected the step starts from 32: Left selects 32, Right 33. At either end the
  // key is still handled, without a redraw.
  const int from = selection_ < 0 ? kFirstIconCode : selection_;
  const int to = std::clamp(from + (key == kKeyRight ? 1 : -1), kFirstIconCode, kLastIconCode);
  if (to != selection_) Select(to);
  return KeyHandling::Handled;
}

CWindow* OpenIconWindow(WindowEnvironment& environment, int minFontSize, int menuItem) {
  if (CWindow* open = environment.registry.FindWindow(kKindGraph, kSubIcons, {}, BringToFront::Yes)) return open;
  auto window = std::make_unique<CIconWindow>(environment, minFontSize);
  // Must come before OpenWindow, which takes over the pointer.
  window->SetMenuItem(menuItem);
  return OpenWindow(std::move(window));
}

}  // namespace korvane
