// The column row of a list window: titles, edges, the default layout, which
// columns sort, the sort column, and the drag of a column edge.
//
// Edges are pixels from the left of the list (before the horizontal scroll).
// There is one more edge than columns: edge i is the left of column i, the
// last edge the right of the last column.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr std::size_t kColumnTitleLength = 31;  // 32-byte title records
inline constexpr int kListLeftMargin = 8;
inline constexpr int kColumnEdgeGrip = 2;        // pixels either side of an edge that start a drag
inline constexpr int kColumnMinimumDrag = 10;    // a dragged edge must stay this far right of the previous
inline constexpr int kSavedEdgeMinimumGap = 5;   // restored edges at least this far apart
inline constexpr int kSavedEdgeMaximumGap = 800; // a wider restored gap becomes kSavedEdgeReplacementGap
inline constexpr int kSavedEdgeReplacementGap = 150;
inline constexpr int kMinimumHorizontalRange = 100;
inline constexpr std::size_t kSavedLayoutBytes = 512;

enum class Sortable { No, Yes };

// What a click in the column row does.
struct ColumnClick {
  enum class Kind { None, ResetLayout, BeginDrag, Sort } kind = Kind::None;
  int column = -1;  // the edge being dragged, or the column to sort by
  bool operator==(const ColumnClick&) const = default;
};

enum class DragResult { NotDragging, Moved, Refused };

class ListColumns {
 public:
  // `widths` has count + 1 entries: the left margin, then each column's width.
  // Missing entries count as 0 width; titles are cut to 31 bytes.
  ListColumns(std::vector<std::string> titles, std::vector<int> widths, Sortable sortable);

  int count() const { return static_cast<int>(titles_.size()); }
  const std::string& title(int column) const;
  const std::vector<int>& edges() const { return edges_; }
  const std::vector<int>& defaultEdges() const { return defaultEdges_; }
  int edge(int i) const;  // 0 for an index outside the edges
  int lastEdge() const { return edges_.empty() ? 0 : edges_.back(); }
  // The horizontal scroll range: the last edge, at least 100.
  int horizontalRange() const;

  bool sortable() const { return sortable_ == Sortable::Yes; }
  bool columnSortable(int column) const;
  void SetColumnSortable(int column, bool on);
  int sortColumn() const { return sortColumn_; }
  void SetSortColumn(int column);

  // The column under an x position of the list (after adding the scroll
  // offset): the first box starts at 0, the last runs to the right edge.
  int ColumnAt(int x) const;
  // The edge index (1..count) within the grip distance of x, or -1. The first
  // edge never drags.
  int EdgeNear(int x) const;

  // A click in the column row at list position x (scroll offset included).
  ColumnClick Click(int x, unsigned modifiers) const;
  void ResetLayout() { edges_ = defaultEdges_; }

  // The drag of an edge: begin at an edge index, follow, end at x.
  void BeginDrag(int edgeIndex);
  bool dragging() const { return dragEdge_ > 0; }
  int dragEdge() const { return dragEdge_; }
  // Moved: the edge and every later one moved by the same amount. Refused:
  // the position is not more than 10 pixels right of the previous edge.
  DragResult EndDrag(int x);

  // The layout as stored in the window-location table's private state:
  // little-endian 16-bit values, the number of edges, then the edges.
  std::string SavedLayout() const;
  // Replaces the edges by a stored layout (same count of edges), each at
  // least 5 pixels right of the previous, a gap above 800 becoming 150.
  // A layout of another count (a zero-filled state among them) is ignored;
  // bytes after the layout are allowed. Returns whether it was used.
  bool RestoreSavedLayout(std::string_view bytes);

 private:
  std::vector<std::string> titles_;
  std::vector<int> edges_;
  std::vector<int> defaultEdges_;
  std::vector<bool> columnSortable_;
  Sortable sortable_;
  int sortColumn_ = 0;
  int dragEdge_ = -1;
};

}  // namespace korvane
