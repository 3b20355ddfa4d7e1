/*
 * Shows the alert system's radiograms as a thirteen-column list with their total above it. The
 * view reads the store afresh whenever it draws or copies, using a line's record number as the
 * index into it, and Redraw brings the number of lines into step with the store. The window itself
 * only installs the view and its menu item; opening a line is handed on to the alert system.
 */
#include "app/alerts/radiogram_list_window.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/alerts/alert_system.hpp"
#include "app/application_state.hpp"
#include "platform/date_text.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

constexpr int kLeftMargin = 8;
constexpr int kCellInset = 2;
constexpr int kHeaderStripHeight = 40;

struct Column {
  const char* title;
  int width;
};
// Titles and widths pair by position with the texts from RadiogramListCells, so a column added or
// moved here must be added or moved there too.
constexpr std::array<Column, kRadiogramListColumns> kColumns = {{{"ID", 26},
                                                                 {"Who From", 70},
                                                                 {"Who To", 70},
                                                                 {"Time Rcvd", 60},
                                                                 {"Num", 40},
                                                                 {"Precidence", 60},
                                                                 {"Handling", 60},
                                                                 {"Origniation", 60},
                                                                 {"Destination", 80},
                                                                 {"Date", 50},
                                                                 {"Time", 60},
                                                                 {"Rcv Check", 40},
                                                                 {"Act Check", 40}}};

ListSetup RadiogramListSetup() {
  ListSetup setup;
  setup.title = std::string(kRadiogramListTitle);
  setup.subKind = kSubNtsList;
  // The left margin is pushed first as an untitled width, so there are fourteen widths for
  // thirteen titles.
  setup.columnWidths.push_back(kLeftMargin);
  for (const Column& c : kColumns) {
    setup.columnTitles.emplace_back(c.title);
    setup.columnWidths.push_back(c.width);
  }
  setup.sortable = Sortable::No;
  return setup;
}

}  // namespace

// The received time is formatted without seconds and the actual check is turned from a number into
// text; the rest are copies of the stored texts.
std::array<std::string, kRadiogramListColumns> RadiogramListCells(const RadiogramRecord& r) {
  return {r.identifier.str(),  r.sender.str(),    r.addressee.str(),
          TimeText(r.time, WithSeconds::No),   r.number.str(),    r.precedence.str(),
          r.handling.str(),    r.stationOfOrigin.str(), r.destination.str(),
          r.dateFiled.str(),   r.timeFiled.str(), r.check.str(),
          std::to_string(r.actualCheck)};
}

std::string RadiogramLineText(const RadiogramRecord& r) {
  return r.identifier.str() + '\t' + r.sender.str() + '\t' + r.addressee.str();
}

std::string RadiogramListStatus(std::size_t count) {
  // The fixed part takes 21 characters and a 64-bit number at most 20, so with the closing zero
  // the longest result needs 42 of the 48 bytes.
  char text[48];
  std::snprintf(text, sizeof text, "Total NTS Messages = %ld", static_cast<long>(count));
  return text;
}

RadiogramListView::RadiogramListView(ListEffects& effects, AlertSystem& alerts, ListSearch& search)
    : ListView(RadiogramListSetup(), effects, search), alerts_(alerts) {
  SetHeaderHeight(kHeaderStripHeight);
  SetCanSave(true);
  Redraw();
}

void RadiogramListView::Redraw() {
  const auto count = static_cast<std::int32_t>(alerts_.radiograms().records.size());
  // Setting the capacity only on a changed count leaves lines and selection alone when just the
  // contents of a radiogram have changed.
  if (lines().capacity() != count) SetCapacity(count, ReportFailure::Yes);
  effects().InvalidateAll();
}

void RadiogramListView::DrawHeaderStrip(Canvas& canvas, const Rect& strip) {
  const FontMetrics m = canvas.GetFontMetrics();
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.MoveTo(strip.left + kLeftMargin, strip.top + 4 + m.ascent);
  canvas.DrawText(RadiogramListStatus(alerts_.radiograms().records.size()));
}

void RadiogramListView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band, DrawPurpose) {
  const std::vector<RadiogramRecord>& records = alerts_.radiograms().records;
  // A line can outlast its radiogram until the next Redraw; nothing is drawn for it then.
  if (record < 0 || static_cast<std::size_t>(record) >= records.size()) return;
  const FontMetrics m = canvas.GetFontMetrics();
  const auto cells = RadiogramListCells(records[static_cast<std::size_t>(record)]);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  for (int c = 0; c < kRadiogramListColumns; ++c) {
    const int left = columns().edge(c);
    const int right = columns().edge(c + 1);
    // The right edge stays 2 short of the next column but is kept from passing the left edge: with
    // edges 100 and 101 it becomes 100, an empty cell.
    canvas.ClipRect(Rect{.top = band.top, .left = left, .bottom = band.bottom, .right = std::max(left, right - 2)});
    canvas.MoveTo(left + kCellInset, band.bottom - 2 - m.descent);
    canvas.DrawText(cells[static_cast<std::size_t>(c)]);
  }
  // Clearing the clip keeps the last cell's rectangle from cutting off later drawing.
  canvas.ClipNone();
}

std::string RadiogramListView::GetLineText(std::int32_t record, std::int32_t) {
  const std::vector<RadiogramRecord>& records = alerts_.radiograms().records;
  if (record < 0 || static_cast<std::size_t>(record) >= records.size()) return {};
  return RadiogramLineText(records[static_cast<std::size_t>(record)]);
}

void RadiogramListView::OpenLine(std::int32_t record, std::int32_t, std::int32_t, std::int32_t, unsigned) {
  alerts_.OpenRadiogramWindow(record);
}

CRadiogramListWindow::CRadiogramListWindow(AlertSystem& alerts)
    : CListWindow(alerts.state().lists, kRadiogramListTitle, kSubNtsList) {
  // The window passes itself as the view's ListEffects, so the view's requests to repaint come
  // back to it.
  SetView(std::make_unique<RadiogramListView>(*this, alerts, alerts.state().lists.search));
  SetMenuItem(kCmdNtsMessageList);
}

}  // namespace korvane
