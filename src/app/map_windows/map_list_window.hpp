// The "Map List" window: one row per catalogue map in its type's colour,
// the columns of the map list, "Total Maps = n" below. Clicking selects rows
// (Shift adds to the selection); a double click or Return opens every
// selected map in its own new window. Only one exists.
#pragma once

#include <set>

#include "ui/cwindow.hpp"

namespace korvane {

class MapSystem;

inline constexpr int kMapListRowHeight = 14;
inline constexpr int kMapListWidth = 400;
inline constexpr int kMapListHeight = 300;

class CMapListWindow final : public CWindow {
 public:
  explicit CMapListWindow(MapSystem& maps);

  void DoUpdate(Canvas& canvas, const Rect& area) override;
  KeyHandling DoKeyDown(int key) override;
  void DoContentClick(Point p) override;
  void SelectAll() override;

  // The rows the user chose, in catalogue order.
  const std::set<int>& selection() const { return selection_; }
  void OpenSelectedRows();
  int firstRow() const { return firstRow_; }

 private:
  int VisibleRows() const;
  MapSystem& maps_;
  std::set<int> selection_;
  int firstRow_ = 0;
};

// Opens the map list, or brings the open one to the front.
void OpenMapListWindow(MapSystem& maps);

}  // namespace korvane
