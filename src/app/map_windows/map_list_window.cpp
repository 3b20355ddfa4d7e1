#include "app/map_windows/map_list_window.hpp"

#include <algorithm>
#include <memory>

#include "app/menu/command_ids.hpp"
#include "maps/map_list_model.hpp"
#include "app/map_windows/map_system.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {
constexpr int kKeyReturn = 13;
constexpr int kHeaderRows = 1;
constexpr int kFooterRows = 1;
}  // namespace

CMapListWindow::CMapListWindow(MapSystem& maps)
    : CWindow(maps.environment(), "Map List", kKindList, kSubMapList, kMapListWidth, kMapListHeight),
      maps_(maps) {
  SetMenuItem(kCmdMapList);
}

int CMapListWindow::VisibleRows() const {
  return std::max(1, portRect_.height() / kMapListRowHeight - kHeaderRows - kFooterRows);
}

void CMapListWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  canvas.EraseRect(area);
  canvas.TextSize(11);
  const auto& maps = maps_.catalogue().maps;
  auto drawRow = [&](int line, const std::array<std::string, kMapListColumns>& cells) {
    int left = kMapListLeftMargin;
    const int baseline = (line + 1) * kMapListRowHeight - 3;
    for (int c = 0; c < kMapListColumns; ++c) {
      const int width = kMapListColumnTable[static_cast<std::size_t>(c)].width;
      // Each text stays within its column.
      canvas.ClipRect({baseline - kMapListRowHeight + 3, left, baseline + 3, left + width - 4});
      canvas.MoveTo(left, baseline);
      canvas.DrawText(cells[static_cast<std::size_t>(c)]);
      left += width;
    }
    canvas.ClipNone();
  };
  std::array<std::string, kMapListColumns> header;
  for (int c = 0; c < kMapListColumns; ++c) {
    header[static_cast<std::size_t>(c)] = std::string(kMapListColumnTable[static_cast<std::size_t>(c)].title);
  }
  canvas.ForeColour(0);
  drawRow(0, header);
  const int rows = VisibleRows();
  for (int i = 0; i < rows && firstRow_ + i < static_cast<int>(maps.size()); ++i) {
    const int index = firstRow_ + i;
    const int top = (i + kHeaderRows) * kMapListRowHeight;
    if (selection_.count(index) != 0) {
      canvas.ForeColourRgb(kBrushLightGrey);
      canvas.PaintRect({top, 0, top + kMapListRowHeight, portRect_.right});
    }
    canvas.ForeColour(MapListRowColour(maps[static_cast<std::size_t>(index)]));
    drawRow(i + kHeaderRows, MapListCells(maps[static_cast<std::size_t>(index)]));
  }
  canvas.ForeColour(0);
  canvas.MoveTo(kMapListLeftMargin, portRect_.bottom - 3);
  canvas.DrawText(MapListFooter(maps.size()));
}

void CMapListWindow::DoContentClick(Point p) {
  const int row = firstRow_ + p.v / kMapListRowHeight - kHeaderRows;
  if (row < 0 || row >= static_cast<int>(maps_.catalogue().maps.size())) return;
  if (!environment_.modifiers.shift) selection_.clear();
  selection_.insert(row);
  if (environment_.modifiers.doubleClick) OpenSelectedRows();
  Redraw();
}

KeyHandling CMapListWindow::DoKeyDown(int key) {
  const int count = static_cast<int>(maps_.catalogue().maps.size());
  if (key == kKeyReturn) {
    OpenSelectedRows();
    return KeyHandling::Handled;
  }
  if (environment_.modifiers.navigationKey && (key == kKeyUp || key == kKeyDown)) {
    firstRow_ = std::clamp(firstRow_ + (key == kKeyUp ? -1 : 1), 0, std::max(0, count - 1));
    Redraw();
    return KeyHandling::Handled;
  }
  return CWindow::DoKeyDown(key);
}

void CMapListWindow::OpenSelectedRows() {
  const std::vector<int> rows(selection_.begin(), selection_.end());
  maps_.OpenMapListRows(rows);
}

void CMapListWindow::SelectAll() {
  selection_.clear();
  for (int i = 0; i < static_cast<int>(maps_.catalogue().maps.size()); ++i) selection_.insert(i);
  Redraw();
}

void OpenMapListWindow(MapSystem& maps) {
  WindowEnvironment& env = maps.environment();
  if (env.registry.FindWindow(kKindList, kSubMapList, {}, BringToFront::Yes) != nullptr) return;
  OpenWindow(std::make_unique<CMapListWindow>(maps));
}

}  // namespace korvane
