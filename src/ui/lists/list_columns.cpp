/*
 * Turns column widths into running edges and answers every position question from those edges. A
 * click is only classified here: the caller passes a reported edge to BeginDrag and later ends the
 * drag with EndDrag, which shifts the edges. The edges can also be saved as bytes and restored,
 * while the default edges stay as built, so a reset works after either.
 */
#include "ui/lists/list_columns.hpp"

#include <algorithm>
#include <cstdlib>

#include "ui/lists/list_keys.hpp"

namespace korvane {

ListColumns::ListColumns(std::vector<std::string> titles, std::vector<int> widths, Sortable sortable)
    : titles_(std::move(titles)), sortable_(sortable) {
  for (std::string& t : titles_) {
    if (t.size() > kColumnTitleLength) t.resize(kColumnTitleLength);
  }
  const std::size_t edgeCount = titles_.size() + 1;
  edges_.resize(edgeCount, 0);
  int sum = 0;
  for (std::size_t i = 0; i < edgeCount; ++i) {
    // Widths 8, 100, 60 give edges 8, 108, 168. A missing width repeats the previous edge, leaving
    // a column with no width.
    sum += i < widths.size() ? widths[i] : 0;
    edges_[i] = sum;
  }
  defaultEdges_ = edges_;
  columnSortable_.assign(edgeCount, true);
}

const std::string& ListColumns::title(int column) const {
  static const std::string kEmpty;
  if (column < 0 || column >= count()) return kEmpty;
  return titles_[static_cast<std::size_t>(column)];
}

int ListColumns::edge(int i) const {
  if (i < 0 || i >= static_cast<int>(edges_.size())) return 0;
  return edges_[static_cast<std::size_t>(i)];
}

int ListColumns::horizontalRange() const { return std::max(lastEdge(), kMinimumHorizontalRange); }

bool ListColumns::columnSortable(int column) const {
  if (column < 0 || column >= static_cast<int>(columnSortable_.size())) return false;
  return columnSortable_[static_cast<std::size_t>(column)];
}

void ListColumns::SetColumnSortable(int column, bool on) {
  if (column < 0 || column >= static_cast<int>(columnSortable_.size())) return;
  columnSortable_[static_cast<std::size_t>(column)] = on;
}

void ListColumns::SetSortColumn(int column) {
  if (column >= 0 && column < count()) sortColumn_ = column;
}

// The last edge at or left of x wins, and edge 0 is not tested, so a position in the left margin
// or below 0 belongs to column 0. With no columns the result is -1.
int ListColumns::ColumnAt(int x) const {
  if (count() == 0) return -1;
  int column = 0;
  for (int i = 1; i < count(); ++i) {
    if (x >= edge(i)) column = i;
  }
  return column;
}

int ListColumns::EdgeNear(int x) const {
  // Only the edges that exist are looked at, whatever the column count.
  for (int i = 1; i <= count(); ++i) {
    if (std::abs(x - edge(i)) <= kColumnEdgeGrip) return i;
  }
  return -1;
}

ColumnClick ListColumns::Click(int x, unsigned modifiers) const {
  const bool command = (modifiers & kModCommand) != 0;
  // Tested before the edges, so a command double-click resets the layout even on an edge. The edge
  // test in turn precedes sorting, so a click within the grip does not sort.
  if ((modifiers & kModDoubleClick) && command) return {ColumnClick::Kind::ResetLayout, -1};
  const int near = EdgeNear(x);
  if (near > 0) return {ColumnClick::Kind::BeginDrag, near};
  const int column = ColumnAt(x);
  if (column >= 0 && sortable() && columnSortable(column) && !command) {
    return {ColumnClick::Kind::Sort, column};
  }
  return {};
}

void ListColumns::BeginDrag(int edgeIndex) {
  dragEdge_ = (edgeIndex >= 1 && edgeIndex <= count()) ? edgeIndex : -1;
}

DragResult ListColumns::EndDrag(int x) {
  if (!dragging()) return DragResult::NotDragging;
  const int index = dragEdge_;
  // Cleared before the position is checked, so a refused drag is over too and the edges stay as
  // they were.
  dragEdge_ = -1;
  const int previous = edge(index - 1);
  if (x <= previous + kColumnMinimumDrag) return DragResult::Refused;
  const int delta = x - edge(index);
  // Later columns keep their widths. With edges 8, 108, 168, dropping edge 1 at 58 gives 8, 58,
  // 118.
  for (std::size_t i = static_cast<std::size_t>(index); i < edges_.size(); ++i) edges_[i] += delta;
  return DragResult::Moved;
}

namespace {

void PutInt16(std::string& bytes, int value) {
  const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  bytes += static_cast<char>(v & 0xFF);
  bytes += static_cast<char>(v >> 8);
}

int GetInt16(std::string_view bytes, std::size_t at) {
  const auto lo = static_cast<std::uint8_t>(bytes[at]);
  const auto hi = static_cast<std::uint8_t>(bytes[at + 1]);
  // The cast back to a signed type restores negative values: bytes FF FF read as -1.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

}  // namespace

std::string ListColumns::SavedLayout() const {
  std::string bytes;
  PutInt16(bytes, static_cast<int>(edges_.size()));
  for (int e : edges_) PutInt16(bytes, e);
  return bytes;
}

bool ListColumns::RestoreSavedLayout(std::string_view bytes) {
  // Offset 0: the number of edges; then the edges. A state of another list
  // (or an unused, zero-filled one) has another count and is ignored; bytes
  // after the layout are padding of the stored state.
  if (bytes.size() < 2 || static_cast<std::size_t>(GetInt16(bytes, 0)) != edges_.size()) return false;
  if (bytes.size() < 2 + 2 * edges_.size()) return false;
  std::vector<int> restored(edges_.size());
  for (std::size_t i = 0; i < restored.size(); ++i) {
    int e = GetInt16(bytes, 2 + 2 * i);
    // Each edge is measured from the previous one as already corrected. After 8, a saved 1000
    // becomes 158; a following 1100 is then 942 away and becomes 308. The first edge is taken as
    // saved.
    if (i > 0) {
      const int previous = restored[i - 1];
      if (e > previous + kSavedEdgeMaximumGap) e = previous + kSavedEdgeReplacementGap;
      if (e < previous + kSavedEdgeMinimumGap) e = previous + kSavedEdgeMinimumGap;
    }
    restored[i] = e;
  }
  // The edges are replaced only here, so a rejected layout leaves the current ones untouched.
  edges_ = std::move(restored);
  return true;
}

}  // namespace korvane
