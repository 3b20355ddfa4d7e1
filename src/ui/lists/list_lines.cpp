/*
 * Keeps the line records, selection and scroll position of a list consistent as lines are made,
 * clicked and scrolled. The vector may hold more lines than are in use; selection and scrolling
 * work on the lines in use. Scrolling goes through ScrollTo, which clamps the top line, and
 * selection changes mark the affected lines as changed.
 */
#include "ui/lists/list_lines.hpp"

#include <algorithm>
#include <new>

namespace korvane {

bool ListLines::SetCapacity(std::int32_t count) {
  lines_.clear();
  lines_.shrink_to_fit();
  // The counters are zeroed before the allocation, so a failure leaves an empty list rather than
  // indexes into lines that are gone.
  lineCount_ = 0;
  currentLine_ = 0;
  topLine_ = 0;
  if (count < 0) return false;
  try {
    lines_.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    lines_.clear();
    return false;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    ListLine& l = lines_[static_cast<std::size_t>(i)];
    l.lineNumber = i;
    l.record = i;
  }
  lineCount_ = count;
  return true;
}

void ListLines::SetLineCount(std::int32_t n) {
  if (n < 0 || n > capacity()) return;
  lineCount_ = n;
  if (topLine_ >= n) topLine_ = 0;
  if (currentLine_ >= n) currentLine_ = std::max<std::int32_t>(0, n - 1);
}

void ListLines::Clear() {
  // The capacity stays, but every record number becomes 0, not the line's index as after
  // SetCapacity.
  std::fill(lines_.begin(), lines_.end(), ListLine{});
  lineCount_ = 0;
  topLine_ = 0;
  currentLine_ = 0;
}

std::int32_t ListLines::RecordOf(std::int32_t index) const {
  return Valid(index) ? line(index).record : index;
}

std::int32_t ListLines::SelectedCount() const {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < lineCount_; ++i) n += line(i).selected ? 1 : 0;
  return n;
}

void ListLines::Select(std::int32_t index, ClearOthers clear) {
  if (clear == ClearOthers::Yes) DeselectAll();
  if (!Valid(index)) return;
  // Selecting a line that is already selected leaves its changed mark as it was.
  if (!line(index).selected) line(index).changed = true;
  line(index).selected = true;
}

void ListLines::DeselectAll() {
  for (std::int32_t i = 0; i < lineCount_; ++i) {
    if (line(i).selected) line(i).changed = true;
    line(i).selected = false;
  }
}

void ListLines::SelectAll() {
  for (std::int32_t i = 0; i < lineCount_; ++i) {
    if (!line(i).selected) line(i).changed = true;
    line(i).selected = true;
  }
}

std::int32_t ListLines::FirstSelected() const {
  for (std::int32_t i = 0; i < lineCount_; ++i) {
    if (line(i).selected) return i;
  }
  return -1;
}

void ListLines::SetLayout(int visibleLines, int lineHeight) {
  visibleLines_ = std::max(visibleLines, 1);
  lineHeight_ = std::max(lineHeight, 1);
}

std::int32_t ListLines::ScrollTo(std::int32_t top) {
  // The last line may become the top line, so the window can show blank space below it.
  const std::int32_t limit = std::max<std::int32_t>(lineCount_ - 1, 0);
  const std::int32_t clamped = std::clamp<std::int32_t>(top, 0, limit);
  const std::int32_t moved = clamped - topLine_;
  topLine_ = clamped;
  return moved;
}

std::int32_t ListLines::VScroll(VScrollCode code, std::int32_t thumbPosition) {
  // With 20 visible lines a page is 18; with one or two it is still 1, so paging keeps moving.
  const std::int32_t page = std::max(visibleLines_ - kPageOverlap, 1);
  switch (code) {
    case VScrollCode::LineUp: return ScrollTo(topLine_ - 1);
    case VScrollCode::LineDown: return ScrollTo(topLine_ + 1);
    case VScrollCode::PageUp: return ScrollTo(topLine_ - page);
    case VScrollCode::PageDown: return ScrollTo(topLine_ + page);
    case VScrollCode::Thumb: return ScrollTo(thumbPosition * scrollScale());
    case VScrollCode::Top: return ScrollTo(0);
    case VScrollCode::Bottom: return ScrollTo(lineCount_ - 1);
  }
  return 0;
}

bool ListLines::ClickLine(std::int32_t index, ClickKind kind) {
  if (!Valid(index)) {
    DeselectAll();
    return false;
  }
  switch (kind) {
    case ClickKind::Plain:
      // A click inside a multiple selection keeps all of it and moves only the current line.
      if (!line(index).selected) Select(index, ClearOthers::Yes);
      break;
    case ClickKind::Shift: {
      const std::int32_t from = std::clamp<std::int32_t>(currentLine_, 0, lineCount_ - 1);
      const std::int32_t lo = std::min(from, index);
      const std::int32_t hi = std::max(from, index);
      for (std::int32_t i = lo; i <= hi; ++i) Select(i, ClearOthers::No);
      break;
    }
    case ClickKind::Control:
      line(index).selected = !line(index).selected;
      line(index).changed = true;
      break;
  }
  currentLine_ = index;
  return true;
}

bool ListLines::MoveCurrent(int delta, ClearOthers clear) {
  if (lineCount_ == 0) return false;
  const std::int32_t from = std::clamp<std::int32_t>(currentLine_, 0, lineCount_ - 1);
  const std::int32_t to = std::clamp<std::int32_t>(from + delta, 0, lineCount_ - 1);
  // Happens even when the line cannot move, so at either end the current line is still selected
  // although the result is false.
  Select(to, clear);
  const bool moved = to != currentLine_;
  currentLine_ = to;
  if (to < topLine_) {
    ScrollTo(to);
  } else if (to >= topLine_ + visibleLines_) {
    ScrollTo(to - visibleLines_ + 1);
  }
  return moved;
}

bool ListLines::ShowLine(std::int32_t index) {
  if (IsVisible(index)) return false;
  return ScrollTo(std::max<std::int32_t>(index - kShowLineContext, 0)) != 0;
}

bool ListLines::ScrollToEnd() {
  if (lineCount_ == 0) return false;
  const std::int32_t fullWindow = std::max<std::int32_t>(lineCount_ - visibleLines_, 0);
  // With 100 lines and 10 visible, top 95 shows the last line but lies past 90, so the list comes
  // back to 90.
  if (IsVisible(lineCount_ - 1) && topLine_ <= fullWindow) return false;
  ScrollTo(fullWindow);
  return true;
}

}  // namespace korvane
