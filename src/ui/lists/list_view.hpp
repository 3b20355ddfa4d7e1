// ListView: the behaviour every tabular window shares. A header strip, a row
// of column titles that can be resized and clicked to sort, a scrolling body
// of fixed-height lines, multi-line selection, keys, find, copy, save as text
// and as an HTML table, and the printed pages.
//
// A derived list supplies only its lines: it fills `lines()` with records of
// its own table and overrides the list operations below (how to draw one
// line, turn it into text, open it, sort, find). The window that shows a list
// (CListWindow) owns the ListView and forwards its events to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/clock_seconds.hpp"
#include "platform/file_error.hpp"
#include "platform/four_char_code.hpp"
#include "ui/lists/list_columns.hpp"
#include "ui/lists/list_effects.hpp"
#include "ui/lists/list_keys.hpp"
#include "ui/lists/list_lines.hpp"
#include "ui/lists/list_print_layout.hpp"
#include "ui/lists/list_text_sink.hpp"

namespace korvane {

inline constexpr int kListHeaderHeight = 20;
inline constexpr int kColumnTitleRowHeight = 15;
inline constexpr int kListBottomReserve = 18;     // the status strip and the bottom rule
inline constexpr int kListBottomRuleAbove = 15;   // the rule lies this far above the bottom edge
inline constexpr int kColumnTitleInset = 4;
inline constexpr int kListFontSize = 12;
inline constexpr int kHorizontalLineStep = 12;
inline constexpr int kHorizontalColumnStepMaximum = 150;
inline constexpr int kHorizontalEndPosition = 100;
inline constexpr int kListWindowWidth = 600;
inline constexpr std::string_view kCopyNotImplemented = "Sorry, copy is not implemented for this window type";
inline constexpr std::string_view kFindNotSupported = "Sorry Find is not supported for this window";
inline constexpr std::string_view kScreenArrayFailure = " Failed to allocated screen array";

enum class DrawPurpose { Screen, Print };
enum class ReportFailure { No, Yes };

// A page to print on: the printer hands out one canvas per page, in units
// of 1/72 inch.
class ListPrinter {
 public:
  virtual ~ListPrinter() = default;
  virtual int pageWidth() const = 0;
  virtual int pageHeight() const = 0;
  // The canvas of the next page; nullptr when the job failed.
  virtual Canvas* NewPage() = 0;
};

struct ListSetup {
  std::string title;
  FourCharCode subKind = 0;
  std::vector<std::string> columnTitles;
  std::vector<int> columnWidths;  // the margin, then one width per column
  Sortable sortable = Sortable::Yes;
};

class ListView {
 public:
  ListView(ListSetup setup, ListEffects& effects, ListSearch& search);
  virtual ~ListView() = default;
  ListView(const ListView&) = delete;
  ListView& operator=(const ListView&) = delete;

  // ---- The list operations a derived list replaces ----
  virtual void DrawHeaderStrip(Canvas&, const Rect&) {}
  virtual void DrawHeaderExtra(Canvas&, const Rect&) {}
  virtual void DrawLine(Canvas&, std::int32_t /*record*/, std::int32_t /*subRecord*/, const Rect&,
                        DrawPurpose) {}
  virtual std::string GetLineText(std::int32_t record, std::int32_t subRecord);
  virtual std::string GetSaveText(std::int32_t record, std::int32_t subRecord) {
    return GetLineText(record, subRecord);
  }
  virtual void OpenLine(std::int32_t /*record*/, std::int32_t /*subRecord*/, std::int32_t /*line*/,
                        std::int32_t /*selectedCount*/, unsigned /*modifiers*/) {}
  virtual void LineSelected(std::int32_t /*record*/, std::int32_t /*subRecord*/) {}
  virtual void LineDeselected(std::int32_t /*record*/, std::int32_t /*subRecord*/) {}
  virtual bool KeyHook(const KeyPress&) { return false; }
  virtual void SortBy(int /*column*/) {}
  virtual std::int32_t FindFrom(std::string_view /*text*/, std::int32_t /*start*/) { return -1; }
  // Rebuild the lines from the list's table (the needs-redraw pass).
  virtual void Redraw() { effects_.InvalidateAll(); }
  // A fingerprint of what a line shows today (0: the list does not tell),
  // so that a line whose record changed is drawn again without a rebuild.
  virtual std::uint64_t LineFingerprint(std::int32_t /*record*/, std::int32_t /*subRecord*/) { return 0; }
  // Called by every draw after the visible lines are known.
  virtual void LayoutChanged() {}
  // The line height for the font's metrics: ascent + descent + leading + 3.
  virtual int LineHeightFor(const FontMetrics& m) const { return m.ascent + m.descent + m.leading + 3; }

  // ---- Window events, forwarded by the list window ----
  void DoUpdate(Canvas& canvas, const Rect& port);
  // Returns whether the key was taken; an untaken key goes on to the
  // window's Control-key shortcuts.
  bool DoKeyDown(const KeyPress& key);
  void DoContentClick(Point where, unsigned modifiers);
  void DoMouseMoved(Point where);
  void DoMouseUp(Point where);
  bool AdjustCursor(Point where);
  void VScroll(VScrollCode code, std::int32_t position);
  void HScroll(HScrollCode code, int position);
  void Resize(int width, int height);
  // The periodic pass: when a visible line's record shows something other
  // than when it was drawn, the window is drawn again. Returns whether it was.
  bool RefreshChangedLines();

  // Find with a text the operator typed (the "Find" dialog gives it).
  void Find(std::string_view text);
  void FindAgain();
  void Copy();
  void SelectAll();
  FileError WriteText(TextSink& sink);
  FileError WriteHtml(TextSink& sink);
  // Prints every page; returns false when the printer failed to give a page.
  bool PrintJob(ListPrinter& printer, const DateTimeRecord& today);

  // ---- The list base's own operations ----
  bool SetCapacity(std::int32_t count, ReportFailure report);
  void SetLineCount(std::int32_t n) { lines_.SetLineCount(n); SyncScrollBars(); }
  void ClearLines() { lines_.Clear(); SyncScrollBars(); }
  void SelectLine(std::int32_t index, ClearOthers clear);
  void DeselectAll();
  void ShowLine(std::int32_t index);
  void ScrollToEnd();
  void SetFont(int size, int face);
  void RestoreColumnLayout(std::string_view bytes);

  ListLines& lines() { return lines_; }
  const ListLines& lines() const { return lines_; }
  ListColumns& columns() { return columns_; }
  const ListColumns& columns() const { return columns_; }
  const std::string& title() const { return title_; }
  FourCharCode subKind() const { return subKind_; }
  int headerHeight() const { return headerHeight_; }
  void SetHeaderHeight(int h) { headerHeight_ = h; }
  int hOffset() const { return hOffset_; }
  int fontSize() const { return fontSize_; }
  bool findable() const { return findable_; }
  void SetFindable(bool on) { findable_ = on; }
  bool canSave() const { return canSave_; }
  void SetCanSave(bool on) { canSave_ = on; }
  const std::string& saveName() const { return saveName_; }
  void SetSaveName(std::string name) { saveName_ = std::move(name); }
  bool mouseIsDown() const { return mouseIsDown_; }
  int portHeight() const { return portHeight_; }

 protected:
  ListEffects& effects() { return effects_; }
  void SyncScrollBars();
  // The band of screen line i (0 = first visible), before the scroll offset.
  Rect LineBand(int screenLine, int right) const;

 private:
  void DrawColumnTitles(Canvas& canvas, int top, int right);
  void NotifySelectionChanges(const std::vector<bool>& before);
  std::vector<bool> SelectionSnapshot() const;
  void ClickInColumnRow(Point where, unsigned modifiers);
  void OpenFirstSelected(unsigned modifiers);
  bool FindAndSelect(std::string_view text, std::int32_t start);

  std::string title_;
  FourCharCode subKind_;
  ListEffects& effects_;
  ListSearch& search_;
  ListColumns columns_;
  ListLines lines_;
  int headerHeight_ = kListHeaderHeight;
  int hOffset_ = 0;
  int fontSize_ = kListFontSize;
  int fontFace_ = kFacePlain;
  bool findable_ = false;
  bool canSave_ = false;
  std::string saveName_;
  bool mouseIsDown_ = false;
  int dragX_ = 0;
  // The fingerprints of the lines drawn last, from the top line down.
  std::vector<std::uint64_t> drawnFingerprints_;
  std::int32_t drawnTopLine_ = 0;
  int portWidth_ = kListWindowWidth;
  int portHeight_ = 0;
};

}  // namespace korvane
