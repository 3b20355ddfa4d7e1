#include "ui/lists/list_view.hpp"

#include <algorithm>
#include <cstdio>

#include "ui/lists/list_text_export.hpp"

namespace korvane {

ListView::ListView(ListSetup setup, ListEffects& effects, ListSearch& search)
    : title_(std::move(setup.title)),
      subKind_(setup.subKind),
      effects_(effects),
      search_(search),
      columns_(std::move(setup.columnTitles), std::move(setup.columnWidths), setup.sortable),
      saveName_(title_ + ".TXT") {}

std::string ListView::GetLineText(std::int32_t, std::int32_t) { return std::string(kCopyNotImplemented); }

// ---- Drawing ----

Rect ListView::LineBand(int screenLine, int right) const {
  const int top = headerHeight_ + 1 + screenLine * lines_.lineHeight();
  return Rect{.top = top, .left = 0, .bottom = top + lines_.lineHeight(), .right = right};
}

void ListView::DrawColumnTitles(Canvas& canvas, int top, int right) {
  const int count = columns_.count();
  if (count == 0) return;
  const int bottom = top + kColumnTitleRowHeight;
  const FontMetrics m = canvas.GetFontMetrics();
  for (int i = 0; i < count; ++i) {
    const int left = i == 0 ? 0 : columns_.edge(i);
    const int boxRight = i == count - 1 ? std::max(right, columns_.edge(i + 1)) : columns_.edge(i + 1);
    const bool sortColumn = columns_.sortable() && i == columns_.sortColumn();
    canvas.ForeColourRgb(sortColumn ? kBrushGrey : kBrushLightGrey);
    canvas.PaintRect(Rect{.top = top, .left = left, .bottom = bottom, .right = boxRight});
    canvas.ForeColour(static_cast<int>(TextColour::Black));
    const std::string& text = columns_.title(i);
    if (text.empty()) continue;
    canvas.TextFace(sortColumn ? (fontFace_ | kFaceUnderline) : fontFace_);
    canvas.MoveTo(columns_.edge(i) + kColumnTitleInset, bottom - 3 - m.descent);
    canvas.DrawText(text);
    canvas.TextFace(fontFace_);
  }
  canvas.MoveTo(0, bottom - 2);
  canvas.LineTo(right, bottom - 2);
}

void ListView::DoUpdate(Canvas& canvas, const Rect& port) {
  portWidth_ = port.width();
  portHeight_ = port.height();
  canvas.TextSize(fontSize_);
  canvas.TextFace(fontFace_);
  const int lineHeight = std::max(LineHeightFor(canvas.GetFontMetrics()), 1);
  lines_.SetLayout((port.height() - headerHeight_ - kListBottomReserve) / lineHeight, lineHeight);
  LayoutChanged();

  if (headerHeight_ > 0) {
    const Rect strip{.top = port.top,
                     .left = port.left,
                     .bottom = port.top + std::max(headerHeight_ - kColumnTitleRowHeight, 0),
                     .right = port.right};
    DrawHeaderStrip(canvas, strip);
    DrawHeaderExtra(canvas, strip);
  }
  canvas.SetOrigin(hOffset_, 0);
  const int right = port.right + hOffset_;
  DrawColumnTitles(canvas, headerHeight_ - kColumnTitleRowHeight, right);
  const int bodyBottom = port.bottom - kListBottomRuleAbove;
  drawnFingerprints_.clear();
  drawnTopLine_ = lines_.topLine();
  for (int i = 0; i < lines_.visibleLines(); ++i) {
    const std::int32_t index = lines_.topLine() + i;
    if (index >= lines_.lineCount()) break;
    const Rect band = LineBand(i, right);
    if (band.top >= bodyBottom) break;
    ListLine& line = lines_.line(index);
    // Every line starts from the list's font and colour, whatever the line
    // before it drew.
    canvas.TextSize(fontSize_);
    canvas.TextFace(fontFace_);
    canvas.ForeColour(static_cast<int>(TextColour::Black));
    DrawLine(canvas, line.record, line.subRecord, band, DrawPurpose::Screen);
    drawnFingerprints_.push_back(LineFingerprint(line.record, line.subRecord));
    line.changed = false;
    if (line.selected) canvas.InvertRect(band);
  }
  if (columns_.dragging()) {
    canvas.SetPenMode(PenMode::Invert);
    canvas.MoveTo(dragX_, headerHeight_ - kColumnTitleRowHeight);
    canvas.LineTo(dragX_, bodyBottom);
    canvas.SetPenMode(PenMode::Copy);
  }
  canvas.SetOrigin(0, 0);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.MoveTo(port.left, bodyBottom);
  canvas.LineTo(port.right, bodyBottom);
  SyncScrollBars();
}

bool ListView::RefreshChangedLines() {
  bool changed = drawnTopLine_ != lines_.topLine();
  for (std::size_t i = 0; !changed && i < drawnFingerprints_.size(); ++i) {
    const std::int32_t index = drawnTopLine_ + static_cast<std::int32_t>(i);
    if (index >= lines_.lineCount()) {
      changed = true;
      break;
    }
    const ListLine& line = lines_.line(index);
    changed = line.changed || LineFingerprint(line.record, line.subRecord) != drawnFingerprints_[i];
  }
  // Lines that came into the visible part since the last draw.
  if (!changed) {
    const std::int32_t shown = std::min<std::int32_t>(lines_.visibleLines(), lines_.lineCount() - lines_.topLine());
    changed = static_cast<std::int32_t>(drawnFingerprints_.size()) < std::max<std::int32_t>(shown, 0);
  }
  if (changed) effects_.InvalidateAll();
  return changed;
}

void ListView::SyncScrollBars() {
  effects_.SetScrollBars(lines_.ScrollBarMaximum(), lines_.ScrollBarPosition(), columns_.horizontalRange(),
                         hOffset_);
}

// ---- Selection with its notices ----

std::vector<bool> ListView::SelectionSnapshot() const {
  std::vector<bool> s(static_cast<std::size_t>(lines_.lineCount()));
  for (std::int32_t i = 0; i < lines_.lineCount(); ++i) s[static_cast<std::size_t>(i)] = lines_.line(i).selected;
  return s;
}

void ListView::NotifySelectionChanges(const std::vector<bool>& before) {
  for (std::int32_t i = 0; i < lines_.lineCount() && static_cast<std::size_t>(i) < before.size(); ++i) {
    const ListLine& l = lines_.line(i);
    if (l.selected && !before[static_cast<std::size_t>(i)]) LineSelected(l.record, l.subRecord);
    if (!l.selected && before[static_cast<std::size_t>(i)]) LineDeselected(l.record, l.subRecord);
  }
}

void ListView::SelectLine(std::int32_t index, ClearOthers clear) {
  const auto before = SelectionSnapshot();
  lines_.Select(index, clear);
  if (lines_.Valid(index)) lines_.SetCurrentLine(index);
  NotifySelectionChanges(before);
  effects_.InvalidateAll();
}

void ListView::DeselectAll() {
  const auto before = SelectionSnapshot();
  lines_.DeselectAll();
  NotifySelectionChanges(before);
  effects_.InvalidateAll();
}

void ListView::SelectAll() {
  const auto before = SelectionSnapshot();
  lines_.SelectAll();
  NotifySelectionChanges(before);
  effects_.InvalidateAll();
}

// ---- Mouse ----

void ListView::DoContentClick(Point where, unsigned modifiers) {
  mouseIsDown_ = true;
  if (where.v > headerHeight_) {
    const std::int32_t line = (where.v - headerHeight_) / lines_.lineHeight() + lines_.topLine();
    const ClickKind kind = (modifiers & kModShift)     ? ClickKind::Shift
                           : (modifiers & kModControl) ? ClickKind::Control
                                                       : ClickKind::Plain;
    const auto before = SelectionSnapshot();
    const bool onLine = lines_.ClickLine(line, kind);
    NotifySelectionChanges(before);
    effects_.InvalidateAll();
    if (onLine && (modifiers & kModDoubleClick)) {
      const ListLine& l = lines_.line(line);
      OpenLine(l.record, l.subRecord, line, lines_.SelectedCount(), modifiers);
    }
    return;
  }
  if (where.v >= headerHeight_ - kColumnTitleRowHeight) ClickInColumnRow(where, modifiers);
}

void ListView::ClickInColumnRow(Point where, unsigned modifiers) {
  const int x = where.h + hOffset_;
  const ColumnClick click = columns_.Click(x, modifiers);
  switch (click.kind) {
    case ColumnClick::Kind::None: break;
    case ColumnClick::Kind::ResetLayout:
      columns_.ResetLayout();
      effects_.StoreColumnLayout(columns_.SavedLayout());
      SyncScrollBars();
      effects_.InvalidateAll();
      break;
    case ColumnClick::Kind::BeginDrag:
      columns_.BeginDrag(click.column);
      dragX_ = x;
      effects_.InvalidateAll();
      break;
    case ColumnClick::Kind::Sort:
      columns_.SetSortColumn(click.column);
      SortBy(click.column);
      effects_.InvalidateAll();
      break;
  }
}

void ListView::DoMouseMoved(Point where) {
  if (!columns_.dragging()) return;
  dragX_ = where.h + hOffset_;
  effects_.InvalidateAll();
}

void ListView::DoMouseUp(Point where) {
  mouseIsDown_ = false;
  switch (columns_.EndDrag(where.h + hOffset_)) {
    case DragResult::NotDragging: return;
    case DragResult::Moved:
      effects_.StoreColumnLayout(columns_.SavedLayout());
      SyncScrollBars();
      break;
    case DragResult::Refused: effects_.Beep(); break;
  }
  effects_.InvalidateAll();
}

bool ListView::AdjustCursor(Point where) {
  const bool overEdge = where.v >= headerHeight_ - kColumnTitleRowHeight && where.v <= headerHeight_ &&
                        columns_.EdgeNear(where.h + hOffset_) > 0;
  effects_.SetResizeCursor(overEdge || columns_.dragging());
  return overEdge;
}

// ---- Keys ----

void ListView::OpenFirstSelected(unsigned modifiers) {
  std::int32_t line = lines_.capacity() == 0 ? lines_.currentLine() : lines_.FirstSelected();
  if (line < 0) return;
  const std::int32_t record = lines_.RecordOf(line);
  const std::int32_t sub = lines_.Valid(line) ? lines_.line(line).subRecord : 0;
  OpenLine(record, sub, line, lines_.SelectedCount(), modifiers);
}

bool ListView::DoKeyDown(const KeyPress& key) {
  if (KeyHook(key)) return true;
  const ClearOthers clear =
      (key.Has(kModShift) || key.Has(kModControl)) ? ClearOthers::No : ClearOthers::Yes;
  switch (ClassifyListKey(key)) {
    case ListKey::Other: return false;
    case ListKey::Enter: OpenFirstSelected(key.modifiers); return true;
    case ListKey::End: lines_.End(); break;
    case ListKey::Home: lines_.Home(); break;
    case ListKey::PageUp: lines_.VScroll(VScrollCode::PageUp, 0); break;
    case ListKey::PageDown: lines_.VScroll(VScrollCode::PageDown, 0); break;
    case ListKey::Up:
    case ListKey::Down: {
      const auto before = SelectionSnapshot();
      lines_.MoveCurrent(ClassifyListKey(key) == ListKey::Up ? -1 : 1, clear);
      NotifySelectionChanges(before);
      break;
    }
    case ListKey::Left: HScroll(HScrollCode::PageLeft, 0); return true;
    case ListKey::Right: HScroll(HScrollCode::PageRight, 0); return true;
    case ListKey::Query: {
      char text[80];
      std::snprintf(text, sizeof text, "Selected lines = %d total = %ld", static_cast<int>(lines_.SelectedCount()),
                    static_cast<long>(lines_.lineCount()));
      effects_.ShowStatus(text);
      return true;
    }
  }
  SyncScrollBars();
  effects_.InvalidateAll();
  return true;
}

// ---- Scrolling ----

void ListView::VScroll(VScrollCode code, std::int32_t position) {
  if (lines_.VScroll(code, position) != 0) effects_.InvalidateAll();
  SyncScrollBars();
}

void ListView::HScroll(HScrollCode code, int position) {
  int target = hOffset_;
  switch (code) {
    case HScrollCode::Left: target -= kHorizontalLineStep; break;
    case HScrollCode::Right: target += kHorizontalLineStep; break;
    case HScrollCode::PageLeft: {
      int previous = 0;
      for (int e : columns_.edges()) {
        if (e < hOffset_) previous = e;
      }
      target = std::max(previous, hOffset_ - kHorizontalColumnStepMaximum);
      break;
    }
    case HScrollCode::PageRight: {
      int next = hOffset_ + kHorizontalColumnStepMaximum;
      for (int e : columns_.edges()) {
        if (e > hOffset_) {
          next = e;
          break;
        }
      }
      target = std::min(next, hOffset_ + kHorizontalColumnStepMaximum);
      break;
    }
    case HScrollCode::Thumb: target = position; break;
    case HScrollCode::Start: target = 0; break;
    case HScrollCode::End: target = kHorizontalEndPosition; break;
  }
  target = std::clamp(target, 0, columns_.horizontalRange());
  if (target != hOffset_) {
    hOffset_ = target;
    effects_.InvalidateAll();
  }
  SyncScrollBars();
}

void ListView::Resize(int width, int height) {
  portWidth_ = width;
  portHeight_ = height;
  const int lineHeight = std::max(lines_.lineHeight(), 1);
  lines_.SetLayout((height - headerHeight_ - kListBottomReserve) / lineHeight, lineHeight);
  SyncScrollBars();
}

void ListView::ShowLine(std::int32_t index) {
  if (lines_.ShowLine(index)) effects_.InvalidateAll();
  SyncScrollBars();
}

void ListView::ScrollToEnd() {
  lines_.ScrollToEnd();
  effects_.InvalidateAll();
  SyncScrollBars();
}

// ---- Find, copy, save ----

bool ListView::FindAndSelect(std::string_view text, std::int32_t start) {
  const std::int32_t found = FindFrom(text, start);
  if (!lines_.Valid(found)) return false;
  lines_.ShowLine(found);
  SelectLine(found, ClearOthers::Yes);
  SyncScrollBars();
  return true;
}

void ListView::Find(std::string_view text) {
  if (!findable_) {
    effects_.Alert(kFindNotSupported);
    return;
  }
  search_.text = std::string(text.substr(0, kSearchTextLength));
  if (!FindAndSelect(search_.text, 0)) effects_.Beep();
}

void ListView::FindAgain() {
  if (!findable_) {
    effects_.Alert(kFindNotSupported);
    return;
  }
  const std::int32_t start = lines_.currentLine() + 1;
  // Past the last match the search starts over at the top.
  if (FindAndSelect(search_.text, start)) return;
  if (start > 0 && FindAndSelect(search_.text, 0)) return;
  effects_.Beep();
}

void ListView::Copy() {
  std::vector<std::int32_t> selected;
  for (std::int32_t i = 0; i < lines_.lineCount(); ++i) {
    if (lines_.line(i).selected) selected.push_back(i);
  }
  if (selected.empty()) return;
  const CopyResult result = BuildCopyText(selected, [this](std::int32_t i) {
    return GetLineText(lines_.line(i).record, lines_.line(i).subRecord);
  });
  if (!result.complete) effects_.Beep();
  effects_.SetClipboardText(result.text);
}

FileError ListView::WriteText(TextSink& sink) {
  return WriteListText(lines_.lineCount(), [this](std::int32_t i) {
    return GetSaveText(lines_.line(i).record, lines_.line(i).subRecord);
  }, sink);
}

FileError ListView::WriteHtml(TextSink& sink) {
  return WriteListHtml(lines_.lineCount(), [this](std::int32_t i) {
    return GetLineText(lines_.line(i).record, lines_.line(i).subRecord);
  }, sink);
}

bool ListView::SetCapacity(std::int32_t count, ReportFailure report) {
  const bool ok = lines_.SetCapacity(count);
  if (!ok && report == ReportFailure::Yes) effects_.Alert(kScreenArrayFailure);
  SyncScrollBars();
  return ok;
}

void ListView::SetFont(int size, int face) {
  fontSize_ = size;
  fontFace_ = face;
  effects_.InvalidateAll();
}

void ListView::RestoreColumnLayout(std::string_view bytes) {
  if (columns_.RestoreSavedLayout(bytes)) SyncScrollBars();
}

// ---- Printing ----

bool ListView::PrintJob(ListPrinter& printer, const DateTimeRecord& today) {
  PrintGeometry geometry;
  geometry.pageHeight = printer.pageHeight();
  geometry.headerStripHeight = std::max(headerHeight_ - kColumnTitleRowHeight, 0);
  geometry.titleRowHeight = columns_.count() > 0 ? kColumnTitleRowHeight : 0;
  geometry.lineHeight = std::max(lines_.lineHeight(), kMinimumPrintLineHeight);
  const int width = printer.pageWidth();
  const std::string date = PrintDateText(today);
  for (const PrintPage& page : PaginateList(geometry, lines_.lineCount())) {
    Canvas* canvas = printer.NewPage();
    if (canvas == nullptr) return false;
    canvas->ForeColour(static_cast<int>(TextColour::Black));
    canvas->TextSize(kPrintTitleSize);
    canvas->TextFace(kFaceBold);
    canvas->MoveTo((width - canvas->TextWidth(title_)) / 2, kPrintHeaderBaseline);
    canvas->DrawText(title_);
    const std::string number = std::to_string(page.number);
    canvas->MoveTo(width - kPrintPageNumberFromRight, kPrintHeaderBaseline);
    canvas->DrawText(number);
    canvas->TextSize(kPrintDateSize);
    canvas->TextFace(kFacePlain);
    canvas->MoveTo(kPrintDateFromLeft, kPrintHeaderBaseline);
    canvas->DrawText(date);
    canvas->MoveTo(0, kPrintHeaderBaseline + kPrintRuleBelowHeader);
    canvas->LineTo(width, kPrintHeaderBaseline + kPrintRuleBelowHeader);
    canvas->TextSize(fontSize_);
    canvas->TextFace(fontFace_);
    if (page.withHeaderStrip) {
      DrawHeaderStrip(*canvas, Rect{.top = page.stripTop,
                                    .left = 0,
                                    .bottom = page.stripTop + geometry.headerStripHeight,
                                    .right = width});
    }
    if (geometry.titleRowHeight > 0) DrawColumnTitles(*canvas, page.titleTop, width);
    for (std::int32_t k = 0; k < page.lineCount; ++k) {
      const ListLine& line = lines_.line(page.firstLine + k);
      const int top = page.bodyTop + static_cast<int>(k) * geometry.lineHeight;
      canvas->ForeColour(static_cast<int>(TextColour::Black));
      DrawLine(*canvas, line.record, line.subRecord,
               Rect{.top = top, .left = 0, .bottom = top + geometry.lineHeight, .right = width}, DrawPurpose::Print);
    }
  }
  return true;
}

}  // namespace korvane
