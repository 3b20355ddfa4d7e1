// The lines of a list window and where the window stands in them: the line
// records (each naming a record and sub-record of some table), the
// selection, the current line, the first visible line and the scroll
// arithmetic. No drawing here; the list window draws from this state.
#pragma once

#include <cstdint>
#include <vector>

namespace korvane {

// One line of a list: which record (and sub-record) of the list's table it
// shows, two flag bytes for the derived list, selected, and changed (cleared
// whenever the line is drawn).
struct ListLine {
  std::int32_t lineNumber = 0;
  std::int32_t record = 0;
  std::int32_t subRecord = 0;
  std::uint8_t flags[2] = {0, 0};
  bool selected = false;
  bool changed = false;
  bool operator==(const ListLine&) const = default;
};

// Scroll bars hold 16-bit ranges.
inline constexpr std::int32_t kScrollBarRange = 32767;
inline constexpr int kPageOverlap = 2;        // a page is visibleLines - 2
inline constexpr int kShowLineContext = 3;    // lines kept above a line scrolled into view

enum class VScrollCode : int { LineUp = 0, LineDown = 1, PageUp = 2, PageDown = 3, Thumb = 4, Top = 6, Bottom = 7 };
enum class HScrollCode : int { Left = 0, Right = 1, PageLeft = 2, PageRight = 3, Thumb = 4, Start = 6, End = 7 };

enum class ClearOthers { No, Yes };
enum class ClickKind { Plain, Shift, Control };

class ListLines {
 public:
  // Frees the old lines and makes `count` fresh ones (line number = record =
  // index). The count is in use at once; current and top line go to 0.
  // Returns false (and leaves the list empty) when they cannot be had.
  bool SetCapacity(std::int32_t count);
  // Uses the first n lines of the capacity; top goes back to 0 when it lies
  // beyond n. Ignored when n is negative or above the capacity.
  void SetLineCount(std::int32_t n);
  void Clear();

  std::int32_t capacity() const { return static_cast<std::int32_t>(lines_.size()); }
  std::int32_t lineCount() const { return lineCount_; }
  bool Valid(std::int32_t index) const { return index >= 0 && index < lineCount_; }
  ListLine& line(std::int32_t index) { return lines_[static_cast<std::size_t>(index)]; }
  const ListLine& line(std::int32_t index) const { return lines_[static_cast<std::size_t>(index)]; }
  // The record a line shows; its own index when out of range.
  std::int32_t RecordOf(std::int32_t index) const;
  // The lines in use, for a derived list's sort.
  std::vector<ListLine>::iterator begin() { return lines_.begin(); }
  std::vector<ListLine>::iterator end() { return lines_.begin() + lineCount_; }

  // Selection.
  std::int32_t SelectedCount() const;
  bool IsSelected(std::int32_t index) const { return Valid(index) && line(index).selected; }
  void Select(std::int32_t index, ClearOthers clear);
  void DeselectAll();
  void SelectAll();
  std::int32_t FirstSelected() const;  // -1 when none

  // The geometry the window last drew with.
  void SetLayout(int visibleLines, int lineHeight);
  int visibleLines() const { return visibleLines_; }
  int lineHeight() const { return lineHeight_; }

  std::int32_t topLine() const { return topLine_; }
  std::int32_t currentLine() const { return currentLine_; }
  void SetCurrentLine(std::int32_t index) { currentLine_ = index; }
  bool IsVisible(std::int32_t index) const {
    return index >= topLine_ && index < topLine_ + visibleLines_;
  }

  // The scroll bar's scale: 1, or lineCount / 32767 + 1 above 32767 lines.
  std::int32_t scrollScale() const { return lineCount_ > kScrollBarRange ? lineCount_ / kScrollBarRange + 1 : 1; }
  bool scaled() const { return scrollScale() > 1; }
  // The bar's maximum and position in bar units.
  std::int32_t ScrollBarMaximum() const { return lineCount_ / scrollScale(); }
  std::int32_t ScrollBarPosition() const { return topLine_ / scrollScale(); }

  // Sets the top line, kept within 0 .. lineCount - 1 (0 for an empty list).
  // Returns the number of lines moved (positive: down).
  std::int32_t ScrollTo(std::int32_t top);
  std::int32_t VScroll(VScrollCode code, std::int32_t thumbPosition);

  // The click on a line: plain (select it alone unless already selected),
  // Shift (every line from the current line to it), Control (toggle). A line
  // beyond the last deselects all and returns false.
  bool ClickLine(std::int32_t index, ClickKind kind);

  // End: the top line becomes lineCount - 2, never below 0.
  void End() { ScrollTo(lineCount_ - 2); }
  void Home() { ScrollTo(0); }
  // Up and Down: the current line moves by one within the list, the list
  // scrolls by one when it leaves the visible lines; `clear` deselects the
  // others first; the new line is selected. Returns false at the ends.
  bool MoveCurrent(int delta, ClearOthers clear);
  // Scroll to show a line: a line outside the visible ones comes to 3 below
  // the top. Returns whether the list moved.
  bool ShowLine(std::int32_t index);
  // Auto-scroll to the end: when the last line is not visible, or the list
  // is scrolled past it, a full window of lines ending at the last one is
  // shown (top line lineCount - visible lines, at least 0); returns whether
  // the list moved.
  bool ScrollToEnd();
  // Whether the last line is in the visible lines (or the list is empty).
  bool ShowsEnd() const { return lineCount_ == 0 || topLine_ + visibleLines_ >= lineCount_; }

 private:
  std::vector<ListLine> lines_;
  std::int32_t lineCount_ = 0;
  std::int32_t topLine_ = 0;
  std::int32_t currentLine_ = 0;
  int visibleLines_ = 1;
  int lineHeight_ = 1;
};

}  // namespace korvane
