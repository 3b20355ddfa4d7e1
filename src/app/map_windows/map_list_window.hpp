// The "Map List" window: a list window with one line per catalogue map, its
// text in the colour of the map's type, the columns of the map list, and
// "Total Maps = n" below the list. The list base gives it column drag,
// sorting by each column, find, copy and save as text. A double click or
// Return opens every selected map in its own new window. Only one exists.
//
// Lines hold catalogue indexes; a sort reorders the lines, never the
// catalogue.
#pragma once

#include <cstdint>
#include <set>

#include "maps/map_records.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/list_window.hpp"

namespace korvane {

class MapSystem;

inline constexpr int kMapListWidth = 400;
inline constexpr int kMapListHeight = 300;

class MapListView final : public ListView {
 public:
  MapListView(ListEffects& effects, MapSystem& maps);

  // Rebuilds the lines when the catalogue's size changed; otherwise keeps
  // their order and selection.
  void Redraw() override;
  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;
  // Opens every selected line, not only the clicked one.
  void OpenLine(std::int32_t record, std::int32_t sub, std::int32_t line, std::int32_t selectedCount,
                unsigned modifiers) override;
  void SortBy(int column) override;
  // The first line from `start` whose row text holds `text`, ignoring case.
  std::int32_t FindFrom(std::string_view text, std::int32_t start) override;

  // The catalogue indexes of the selected lines, in catalogue order.
  std::set<int> SelectedMaps() const;
  void OpenSelectedRows();

 private:
  const MapInfo* MapOf(std::int32_t record) const;

  MapSystem& maps_;
};

class CMapListWindow final : public CListWindow {
 public:
  explicit CMapListWindow(MapSystem& maps);

  // The list, then "Total Maps = n" under the list's bottom rule.
  void DoUpdate(Canvas& canvas, const Rect& area) override;

  MapListView& list() const { return static_cast<MapListView&>(*view()); }

 private:
  MapSystem& maps_;
};

// Opens the map list, or brings the open one to the front.
void OpenMapListWindow(MapSystem& maps);

}  // namespace korvane
