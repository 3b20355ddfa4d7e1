#include "app/map_windows/map_list_window.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/map_windows/map_system.hpp"
#include "app/menu/command_ids.hpp"
#include "maps/map_list_model.hpp"
#include "ui/lists/list_cells.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

constexpr int kFooterBaselineUp = 3; // "Total Maps" baseline above the bottom edge

ListSetup MapListSetup() {
  ListSetup setup;
  setup.title = "Map List";
  setup.subKind = kSubMapList;
  setup.columnWidths.push_back(kMapListLeftMargin);
  for (const MapListColumn& column : kMapListColumnTable) {
    setup.columnTitles.emplace_back(column.title);
    setup.columnWidths.push_back(column.width);
  }
  setup.sortable = Sortable::Yes;
  return setup;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

}  // namespace

MapListView::MapListView(ListEffects& effects, MapSystem& maps)
    : ListView(MapListSetup(), effects, maps.listServices().search), maps_(maps) {
  columns().SetColumnSortable(kMapListBlankColumn, false);
  SetFindable(true);
  SetCanSave(true);
  Redraw();
}

const MapInfo* MapListView::MapOf(std::int32_t record) const {
  const auto& list = maps_.catalogue().maps;
  if (record < 0 || static_cast<std::size_t>(record) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(record)];
}

void MapListView::Redraw() {
  const auto count = static_cast<std::int32_t>(maps_.catalogue().maps.size());
  // A fresh capacity numbers the lines in catalogue order (record = index).
  if (lines().capacity() != count) SetCapacity(count, ReportFailure::Yes);
  effects().InvalidateAll();
}

void MapListView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band,
                           DrawPurpose purpose) {
  const MapInfo* map = MapOf(record);
  if (map == nullptr) return;
  // Coloured text is for the screen; the printed page stays black.
  const int colour = purpose == DrawPurpose::Print ? static_cast<int>(TextColour::Black) : MapListRowColour(*map);
  canvas.ForeColour(colour);
  const auto cells = MapListCells(*map);
  DrawColumnCells(canvas, columns(), band, {cells.begin(), cells.end()}, 2 + canvas.GetFontMetrics().descent);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
}

std::string MapListView::GetLineText(std::int32_t record, std::int32_t) {
  const MapInfo* map = MapOf(record);
  return map != nullptr ? MapListCopyText(*map) : std::string();
}

void MapListView::OpenLine(std::int32_t, std::int32_t, std::int32_t, std::int32_t, unsigned) {
  OpenSelectedRows();
}

std::set<int> MapListView::SelectedMaps() const {
  std::set<int> selected;
  for (std::int32_t i = 0; i < lines().lineCount(); ++i) {
    if (lines().line(i).selected && MapOf(lines().line(i).record) != nullptr) selected.insert(lines().line(i).record);
  }
  return selected;
}

void MapListView::OpenSelectedRows() {
  const std::set<int> selected = SelectedMaps();
  maps_.OpenMapListRows(std::vector<int>(selected.begin(), selected.end()));
}

void MapListView::SortBy(int column) {
  if (column < 0 || column >= kMapListColumns || column == kMapListBlankColumn) return;
  std::stable_sort(lines().begin(), lines().end(), [&](const ListLine& a, const ListLine& b) {
    const MapInfo* ma = MapOf(a.record);
    const MapInfo* mb = MapOf(b.record);
    if (ma == nullptr || mb == nullptr) return ma != nullptr && mb == nullptr;
    return MapListOrderedBefore(*ma, *mb, column);
  });
  for (std::int32_t i = 0; i < lines().lineCount(); ++i) lines().line(i).lineNumber = i;
  effects().InvalidateAll();
}

std::int32_t MapListView::FindFrom(std::string_view text, std::int32_t start) {
  if (text.empty()) return -1;
  const std::string wanted = Lowered(text);
  for (std::int32_t i = std::max<std::int32_t>(start, 0); i < lines().lineCount(); ++i) {
    const MapInfo* map = MapOf(lines().line(i).record);
    if (map != nullptr && Lowered(MapListCopyText(*map)).find(wanted) != std::string::npos) return i;
  }
  return -1;
}

CMapListWindow::CMapListWindow(MapSystem& maps)
    : CListWindow(maps.listServices(), "Map List", kSubMapList, WindowCascade::Off), maps_(maps) {
  requestedWidth_ = kMapListWidth;
  requestedHeight_ = kMapListHeight;
  SetView(std::make_unique<MapListView>(*this, maps));
  SetMenuItem(kCmdMapList);
}

void CMapListWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  CListWindow::DoUpdate(canvas, area);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.MoveTo(portRect_.left + kMapListLeftMargin, portRect_.bottom - kFooterBaselineUp);
  canvas.DrawText(MapListFooter(maps_.catalogue().maps.size()));
}

void OpenMapListWindow(MapSystem& maps) {
  WindowEnvironment& env = maps.environment();
  if (env.registry.FindWindow(kKindList, kSubMapList, {}, BringToFront::Yes) != nullptr) return;
  OpenWindow(std::make_unique<CMapListWindow>(maps));
}

}  // namespace korvane
