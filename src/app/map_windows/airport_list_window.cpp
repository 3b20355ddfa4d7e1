/*
 * Shows the shared airport table as a sortable, searchable list in a window of its own. The view
 * keeps no airports: each method asks MapSystem for the loaded table and copes with there being
 * none. A line's record is an index into that table, so sorting reorders the table and then
 * renumbers the lines to match. Opening loads the table first, because the view takes its line
 * count from it during construction.
 */
#include "app/map_windows/airport_list_window.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/map_windows/map_system.hpp"
#include "app/map_windows/map_window.hpp"
#include "core/coordinates.hpp"
#include "maps/station_plotting.hpp"
#include "ui/lists/list_cells.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

constexpr int kLeftMargin = 8;
// Column numbers are cast to AirportColumn and back, so kColumns must keep the order of that enum.
constexpr int kBlankColumn = static_cast<int>(AirportColumn::Blank);
constexpr int kFooterBaselineUp = 3;

struct Column {
  const char* title;
  int width;
};
// Wide enough for a four-letter code, a 17-byte name and the title
// "Elevation (ft)", each clipped to its column.
constexpr std::array<Column, kAirportListColumns> kColumns = {{
    {"Code", 48}, {"St", 28}, {"City", 130}, {"Latitude", 95},
    {"Longitude", 100}, {"Elevation (ft)", 95}, {"-", 50},
}};

ListSetup AirportListSetup() {
  ListSetup setup;
  setup.title = "Airport List";
  setup.subKind = kSubAirportList;
  // The margin goes in as a width without a title, so seven columns add seven titles but eight
  // widths.
  setup.columnWidths.push_back(kLeftMargin);
  for (const Column& c : kColumns) {
    setup.columnTitles.emplace_back(c.title);
    setup.columnWidths.push_back(c.width);
  }
  setup.sortable = Sortable::Yes;
  return setup;
}

// «  34 03' 00"N »: the position text without its "Lat"/"Lon" prefix.
std::string WithoutPrefix(std::string text) { return text.size() > 1 && text[0] == ' ' ? text.substr(1) : text; }

}  // namespace

std::array<std::string, kAirportListColumns> AirportListCells(const Airport& a) {
  char elevation[16];
  std::snprintf(elevation, sizeof elevation, "%5d", static_cast<int>(a.elevation));
  return {AirportIdentifierText(a.identifier),
          AirportStateText(a.state),
          a.name,
          WithoutPrefix(LatitudeTextOfY("", a.y)),
          WithoutPrefix(LongitudeTextOfX("", a.x)),
          elevation,
          ""};
}

// The elevation is formatted afresh instead of taken from its cell, which is padded for display:
// 850 is copied as "850", not "  850". The blank column is left out.
std::string AirportListLineText(const Airport& a) {
  const auto cells = AirportListCells(a);
  return cells[0] + '\t' + cells[1] + '\t' + cells[2] + '\t' + cells[3] + '\t' + cells[4] + '\t' +
         std::to_string(a.elevation);
}

std::string AirportListStatus(std::size_t count) {
  char text[48];
  std::snprintf(text, sizeof text, "Total airports = %ld", static_cast<long>(count));
  return text;
}

AirportListView::AirportListView(ListEffects& effects, MapSystem& maps)
    : ListView(AirportListSetup(), effects, maps.listServices().search), maps_(maps) {
  // The last column has nothing to sort by, so it is marked unsortable; SortBy still handles it in
  // case it is asked.
  columns().SetColumnSortable(kBlankColumn, false);
  SetFindable(true);
  SetCanSave(true);
  Redraw();
}

// Turns a line's record into an airport, or null when no table is loaded or the record lies
// outside it. The pointer refers to a table entry, so after a sort it may show a different
// airport; fetch it again instead of keeping it.
const Airport* AirportListView::AirportOf(std::int32_t record) const {
  const AirportTable* table = maps_.LoadedAirports();
  if (table == nullptr || record < 0 || static_cast<std::size_t>(record) >= table->count()) return nullptr;
  return &table->at(static_cast<std::size_t>(record));
}

void AirportListView::Redraw() {
  const AirportTable* table = maps_.LoadedAirports();
  const auto count = static_cast<std::int32_t>(table != nullptr ? table->count() : 0);
  // The capacity is set only when the number of airports differs from it, while the repaint is
  // requested either way.
  if (lines().capacity() != count) SetCapacity(count, ReportFailure::Yes);
  effects().InvalidateAll();
}

void AirportListView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band,
                               DrawPurpose purpose) {
  const Airport* airport = AirportOf(record);
  if (airport == nullptr) return;
  // Red marks a listed airport on screen only; printed lines are all black.
  const bool red = airport->listed && purpose != DrawPurpose::Print;
  canvas.ForeColour(static_cast<int>(red ? TextColour::Red : TextColour::Black));
  const auto cells = AirportListCells(*airport);
  // The last argument lifts the base line above the bottom of the band by the font's descent plus
  // 2, so a descent of 3 gives 5.
  DrawColumnCells(canvas, columns(), band, {cells.begin(), cells.end()}, 2 + canvas.GetFontMetrics().descent);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
}

std::string AirportListView::GetLineText(std::int32_t record, std::int32_t) {
  const Airport* airport = AirportOf(record);
  return airport != nullptr ? AirportListLineText(*airport) : std::string();
}

// Works on the whole selection and ignores the line that was clicked. One beep sounds if no
// selected airport could be shown; a single success is enough to suppress it.
void AirportListView::OpenLine(std::int32_t, std::int32_t, std::int32_t, std::int32_t, unsigned) {
  bool shown = false;
  for (std::int32_t i = 0; i < lines().lineCount(); ++i) {
    if (!lines().line(i).selected) continue;
    const Airport* a = AirportOf(lines().line(i).record);
    // Airports with a coordinate below 1 are passed over without a map search.
    if (a == nullptr || a->x < 1 || a->y < 1) continue;
    if (maps_.FindOpenMapForPoint(a->x, a->y, true, false) != nullptr) shown = true;
  }
  if (!shown) effects().Beep();
}

void AirportListView::SortBy(int column) {
  if (column == kBlankColumn) {
    effects().Beep();
    effects().InvalidateAll();
    return;
  }
  AirportTable* table = maps_.LoadedAirports();
  // The blank column has been dealt with above, so what remains must be a valid data column before
  // it is cast to the enum.
  if (table == nullptr || column < 0 || column >= kBlankColumn) return;
  table->SortBy(static_cast<AirportColumn>(column));
  // The table itself is in the new order: line i shows airport i again.
  for (std::int32_t i = 0; i < lines().lineCount(); ++i) {
    lines().line(i).record = i;
    lines().line(i).lineNumber = i;
    // Selection belongs to the line and not to the airport, so if kept it would now mark whichever
    // airport moved into that line.
    lines().line(i).selected = false;
  }
  effects().InvalidateAll();
}

std::int32_t AirportListView::FindFrom(std::string_view text, std::int32_t start) {
  const AirportTable* table = maps_.LoadedAirports();
  if (table == nullptr || text.empty()) return -1;
  // The index found in the table serves as the line number, which holds because line i shows
  // airport i.
  return table->FindByName(text, start);
}

CAirportListWindow::CAirportListWindow(MapSystem& maps)
    : CListWindow(maps.listServices(), "Airport List", kSubAirportList), maps_(maps) {
  SetView(std::make_unique<AirportListView>(*this, maps));
  SetMenuItem(kCmdAirportList);
}

void CAirportListWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  // The base class draws first, so that the count lands on top of what it painted.
  CListWindow::DoUpdate(canvas, area);
  // The count in the strip under the list, as the other map lists show theirs.
  const AirportTable* table = maps_.LoadedAirports();
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.MoveTo(portRect_.left + kLeftMargin, portRect_.bottom - kFooterBaselineUp);
  canvas.DrawText(AirportListStatus(table != nullptr ? table->count() : 0));
}

void OpenAirportListWindow(MapSystem& maps) {
  maps.Airports();  // the table, read on first use (an alert when it cannot be)
  WindowEnvironment& env = maps.environment();
  // An open list is brought forward and kept, so a second window is never created.
  if (env.registry.FindWindow(kKindList, kSubAirportList, {}, BringToFront::Yes) != nullptr) return;
  OpenWindow(std::make_unique<CAirportListWindow>(maps));
}

}  // namespace korvane
