/*
 * Shows the packet history as a scrolling list. Redraw turns the newest records into lines that
 * hold buffer offsets, and drawing, copying and searching read the text back through RecordAtLine,
 * so a line without a readable record yields nothing. Redraw also notes whether the end was in
 * view, which decides there and in LayoutChanged whether to scroll. The notice functions at the
 * end bring open windows up to date after the history changes, by an immediate rebuild or a mark
 * for later.
 */
#include "ui/lists/history_list.hpp"

#include <algorithm>
#include <cstdio>

#include "ui/lists/station_info.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

TextColour HistoryPortColour(char portCode) {
  switch (portCode) {
    case '1':
    case 'H':
    case 'h': return TextColour::Red;
    case '2':
    case 'V':
    case 'v': return TextColour::Blue;
    case '3':
    case 'T': return TextColour::Green;
    case 'Q': return TextColour::Magenta;
    default: return TextColour::Black;
  }
}

namespace {

ListSetup HistorySetup() {
  ListSetup setup;
  setup.title = "History List";
  setup.subKind = kSubHistoryList;
  setup.columnTitles = {"History"};
  // The widths start with the left margin, so there is one more of them than there are titles.
  setup.columnWidths = {kListLeftMargin, kHistoryColumnWidth};
  setup.sortable = Sortable::No;
  return setup;
}

}  // namespace

HistoryListView::HistoryListView(ListEffects& effects, ListServices& services)
    : ListView(HistorySetup(), effects, services.search), services_(services) {
  SetFindable(true);
  SetCanSave(true);
  SetSaveName("History.log");
  SetHeaderHeight(kHistoryHeaderHeight);
  const PacketHistory* history = History();
  const auto capacity = history != nullptr ? static_cast<std::int32_t>(history->MaxShownRecords()) : 0;
  // Redraw derives the number of records from this capacity and writes into the lines, so the
  // capacity has to be set first. Without a reception object it is 0 and Redraw returns at once.
  SetCapacity(capacity, ReportFailure::Yes);
  ClearLines();
  Redraw();
}

// Null when the services have no reception object; callers in this class test for that before use.
const PacketHistory* HistoryListView::History() const {
  return services_.reception != nullptr ? &services_.reception->history : nullptr;
}

bool HistoryListView::RecordAtLine(std::int32_t offset, PacketHistoryRecord& record) const {
  const PacketHistory* history = History();
  // The sign test comes before the cast: an emptied line holds record -1, which would turn into a
  // huge unsigned offset.
  return history != nullptr && offset >= 0 && history->RecordAt(static_cast<std::size_t>(offset), record);
}

void HistoryListView::Redraw() {
  const PacketHistory* history = History();
  if (history == nullptr) return;
  // Read before the lines change, since it asks whether the user had the end in view under the old
  // contents.
  followsNewest_ = lines().ShowsEnd();
  // The newest records are kept when there are more than the window shows;
  // the history knows where each record starts, so no record is read here.
  const std::size_t records = history->recordCount();
  // A capacity of 1000 shows 990 records; with 1200 in the history, first is 210 and the lines
  // hold records 210 to 1199. The floor of 0 matters for capacities under 10, where a negative
  // number would become a huge size_t.
  const std::size_t shown = static_cast<std::size_t>(std::max<std::int32_t>(lines().capacity() - kHistoryReservedLines, 0));
  const std::size_t first = records > shown ? records - shown : 0;
  ListLines& l = lines();
  const std::int32_t count = static_cast<std::int32_t>(records - first);
  for (std::int32_t i = 0; i < count; ++i) {
    ListLine& line = l.line(i);
    const auto offset = static_cast<std::int32_t>(history->RecordOffset(first + static_cast<std::size_t>(i)));
    // Only lines that now stand for another record are flagged; the flag is not cleared here.
    if (line.record != offset || line.subRecord != 1) line.changed = true;
    line.lineNumber = i;
    line.record = offset;
    line.subRecord = 1;  // a record line (0: empty)
  }
  for (std::int32_t i = count; i < l.lineCount(); ++i) l.line(i) = ListLine{i, -1, 0, {0, 0}, false, true};
  SetLineCount(count);
  if (autoScroll_ && followsNewest_) {
    ScrollToEnd();
  } else {
    effects().InvalidateAll();
  }
}

void HistoryListView::LayoutChanged() {
  // A window that grew (or its first draw) shows a full window of records
  // ending at the newest, not a few lines at its top.
  if (autoScroll_ && followsNewest_) lines().ScrollToEnd();
}

void HistoryListView::DrawHeaderStrip(Canvas& canvas, const Rect& strip) {
  const int capacity = std::max<std::int32_t>(lines().capacity(), 1);
  // Widened to long long so that the product with 100 cannot overflow; 250 lines of 1000 give 25.
  // The capacity is raised to at least 1 above to avoid dividing by zero.
  const int percent = static_cast<int>(static_cast<long long>(lines().lineCount()) * 100 / capacity);
  const FontMetrics m = canvas.GetFontMetrics();
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.MoveTo(strip.left + 8, strip.top + 4 + m.ascent);
  canvas.DrawText("Buffer utilization");
  const int left = strip.left + 8 + canvas.TextWidth("Buffer utilization ") + 4;
  const Rect bar{.top = strip.top + 5, .left = left, .bottom = strip.top + 5 + m.ascent, .right = left + 200};
  canvas.FrameRect(bar);
  canvas.ForeColour(static_cast<int>(TextColour::Green));
  // The fill lies inside the one-pixel frame, so 198 of the 200 pixels are usable: 25 percent
  // paints 49 pixels, and 100 percent would end just at the frame.
  canvas.PaintRect(Rect{.top = bar.top + 1,
                        .left = bar.left + 1,
                        .bottom = bar.bottom - 1,
                        .right = bar.left + 1 + percent * 198 / 100});
  canvas.ForeColour(static_cast<int>(TextColour::Black));
}

void HistoryListView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band,
                               DrawPurpose purpose) {
  PacketHistoryRecord r;
  // Blank lines have sub 0 and are dropped before the buffer is read.
  if (sub != 1 || !RecordAtLine(record, r)) return;
  canvas.ForeColour(static_cast<int>(purpose == DrawPurpose::Print ? TextColour::Black : HistoryPortColour(r.portCode)));
  const FontMetrics m = canvas.GetFontMetrics();
  canvas.MoveTo(columns().edge(0), band.bottom - 2 - m.descent);
  canvas.DrawText(r.text);
  // Sets black again so that later drawing on this canvas does not inherit the port colour.
  canvas.ForeColour(static_cast<int>(TextColour::Black));
}

std::string HistoryListView::GetLineText(std::int32_t record, std::int32_t sub) {
  PacketHistoryRecord r;
  if (sub != 1 || !RecordAtLine(record, r)) return {};
  return std::string(r.text);
}

// Searches downwards from start, that line included, and returns a line index, not a record
// offset. A negative start counts as 0, and the match is exact, including case.
std::int32_t HistoryListView::FindFrom(std::string_view text, std::int32_t start) {
  for (std::int32_t i = std::max<std::int32_t>(start, 0); i < lines().lineCount(); ++i) {
    PacketHistoryRecord r;
    if (lines().line(i).subRecord == 1 && RecordAtLine(lines().line(i).record, r) &&
        r.text.find(text) != std::string_view::npos) {
      return i;
    }
  }
  return -1;
}

// ---- Opening and notices ----

namespace {

class HistoryListWindow final : public CListWindow {
 public:
  explicit HistoryListWindow(ListServices& services) : CListWindow(services, "History List", kSubHistoryList) {
    // The window passes itself as the view's ListEffects, so the view's redraw requests reach this
    // window.
    SetView(std::make_unique<HistoryListView>(*this, services));
    SetMenuItem(kCmdHistoryList);
  }
};

}  // namespace

CWindow* OpenHistoryList(ListServices& services) {
  if (CWindow* open = services.windows.registry.FindWindow(kKindList, kSubHistoryList, {}, BringToFront::Yes)) {
    return open;
  }
  return OpenWindow(std::make_unique<HistoryListWindow>(services));
}

// Does not ask for the window to be brought to the front, so notices can call it quietly. A
// missing window or one of another type gives nullptr through the casts.
HistoryListView* FindHistoryList(ListServices& services) {
  auto* window = dynamic_cast<CListWindow*>(services.windows.registry.FindWindow(kKindList, kSubHistoryList));
  return window != nullptr ? dynamic_cast<HistoryListView*>(window->view()) : nullptr;
}

void NoticeHistoryAppended(ListServices& services, std::string_view source, int stationIndex) {
  if (CWindow* window = services.windows.registry.FindWindow(kKindList, kSubHistoryList)) {
    HistoryListView* history = FindHistoryList(services);
    if (history != nullptr && history->autoScroll()) {
      history->Redraw();
    } else {
      window->SetNeedsRedraw(true);
    }
  }
  // A negative index or an empty source skips the station information lookup.
  if (stationIndex >= 0 && !source.empty()) {
    if (CWindow* info = services.windows.registry.FindWindow(kKindList, kSubStationInfo, source)) {
      info->SetNeedsRedraw(true);
    }
  }
}

void NoticeHistoryTrimmed(ListServices& services) {
  // Walks the whole registry, because station information windows are kept per source and several
  // may be open. The null and marker tests come before the kind is read.
  for (CWindow* window : services.windows.registry.windows()) {
    if (window == nullptr || window->validMarker() != kWindowValidMarker || window->kind() != kKindList) continue;
    if (window->subKind() == kSubHistoryList || window->subKind() == kSubStationInfo) window->Redraw();
  }
}

}  // namespace korvane
