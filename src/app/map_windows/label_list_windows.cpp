/*
 * Implements two label lists, one over the global label layer that the maps draw and one over the
 * labels read from a single map's file. The global view keeps no copy and asks MapSystem for the
 * layer at each use, so reloading and sorting act on what the maps show. The map label view owns
 * its labels, which TakeRecord replaces as a whole. In both, a line's record is an index into the
 * label vector, so code that reorders or replaces the vector must also renumber the lines or set
 * the capacity again.
 */
#include "app/map_windows/label_list_windows.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "app/map_windows/map_system.hpp"
#include "app/map_windows/map_window.hpp"
#include "core/coordinates.hpp"
#include "maps/label_names.hpp"
#include "maps/map_file.hpp"
#include "maps/station_plotting.hpp"
#include "ui/lists/list_cells.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

constexpr int kLeftMargin = 8;
constexpr int kLabelBaselineUp = 3;  // the label lists' base line, above the line's bottom
constexpr int kStripButtonHeight = 20;

std::string WithoutPrefix(std::string text) { return text.size() > 1 && text[0] == ' ' ? text.substr(1) : text; }
std::string LatitudeText(std::int32_t y, const char* prefix) { return LatitudeTextOfY(prefix, y); }
std::string LongitudeText(std::int32_t x, const char* prefix) { return LongitudeTextOfX(prefix, x); }

// Builds the list description shared by both views. The left margin is added as a width ahead of
// the real columns, so five columns add five titles but six widths, and the first column starts 8
// pixels in.
ListSetup Setup(const char* title, FourCharCode subKind, std::initializer_list<std::pair<const char*, int>> columns) {
  ListSetup setup;
  setup.title = title;
  setup.subKind = subKind;
  setup.columnWidths.push_back(kLeftMargin);
  for (const auto& [name, width] : columns) {
    setup.columnTitles.emplace_back(name);
    setup.columnWidths.push_back(width);
  }
  setup.sortable = Sortable::Yes;
  return setup;
}

// Upper-cases both sides of a search so that case does not matter. The cast to unsigned char is
// needed because std::toupper is undefined for negative values, which bytes above 127 become where
// char is signed.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The values serve as column numbers in SortBy and SetColumnSortable, so their order must match
// the column list given to Setup in the constructor below.
enum GlobalColumn { kGlobalLabel, kGlobalLat, kGlobalLon, kGlobalFlags, kGlobalRange };

}  // namespace

// ---- Global labels ----

GlobalLabelListView::GlobalLabelListView(ListEffects& effects, MapSystem& maps)
    : ListView(Setup("Global Labels", kSubGlobalLabelList,
                     {{"Label", 120}, {"Lat", 125}, {"Lon", 125}, {"Flags", 50}, {"Range", 130}}),
               effects, maps.listServices().search),
      maps_(maps) {
  SetHeaderHeight(kGlobalLabelHeaderHeight);
  columns().SetColumnSortable(kGlobalFlags, false);
  columns().SetColumnSortable(kGlobalRange, false);
  Redraw();
}

// Returns the live layer, or null when there is none. Callers fetch it anew each time, since a
// pointer kept across a reload could refer to labels that are gone. The vector can be changed
// through it, which SortBy relies on.
std::vector<MapLabel>* GlobalLabelListView::Labels() const {
  GlobalLabelLayers* layers = maps_.globalLabels();
  return layers != nullptr ? &layers->labels : nullptr;
}

void GlobalLabelListView::Redraw() {
  const std::vector<MapLabel>* labels = Labels();
  const auto count = static_cast<std::int32_t>(labels != nullptr ? labels->size() : 0);
  SetCapacity(count, ReportFailure::Yes);  // a reload may bring other labels: number them afresh
  effects().InvalidateAll();
}

void GlobalLabelListView::DrawHeaderStrip(Canvas& canvas, const Rect& strip) {
  const std::vector<MapLabel>* labels = Labels();
  char text[48];
  std::snprintf(text, sizeof text, "Total labels = %ld", static_cast<long>(labels != nullptr ? labels->size() : 0));
  const FontMetrics m = canvas.GetFontMetrics();
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  // The text starts 28 pixels below the top of the strip, leaving the Reload button's row free
  // above it; adding the ascent turns that top edge into a base line.
  canvas.MoveTo(strip.left + 5, strip.top + kStripButtonHeight + 8 + m.ascent);
  canvas.DrawText(text);
  // A missing layer and a layer without labels are treated alike: the count reads 0 and the
  // message appears below the column titles.
  if (labels == nullptr || labels->empty()) {
    // With no layer the list shows why in its first column.
    canvas.MoveTo(strip.left + kLeftMargin + kCellInset, strip.bottom + kListHeaderHeight + m.ascent + 2);
    canvas.DrawText(kNoGlobalLabels);
  }
}

void GlobalLabelListView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band, DrawPurpose) {
  const std::vector<MapLabel>* labels = Labels();
  // The record is checked against the current layer, because a line may be drawn with a number
  // that the layer no longer covers.
  if (labels == nullptr || record < 0 || static_cast<std::size_t>(record) >= labels->size()) return;
  const MapLabel& label = (*labels)[static_cast<std::size_t>(record)];
  char range[16];
  std::snprintf(range, sizeof range, "%d", static_cast<int>(label.range));
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  DrawColumnCells(canvas, columns(), band,
            {std::string(GlobalLabelDisplayName(label.name)), WithoutPrefix(LatitudeText(label.y, "")),
             WithoutPrefix(LongitudeText(label.x, "")), std::string(GlobalLabelFlags(label.name)), range},
            kLabelBaselineUp);
}

std::string GlobalLabelListView::GetLineText(std::int32_t, std::int32_t) { return std::string(kLabelCopyNotFinished); }

// Shows only the label of the line passed in, whatever else is selected, and makes no beep of its
// own.
void GlobalLabelListView::OpenLine(std::int32_t record, std::int32_t, std::int32_t, std::int32_t, unsigned) {
  const std::vector<MapLabel>* labels = Labels();
  if (labels == nullptr || record < 0 || static_cast<std::size_t>(record) >= labels->size()) return;
  const MapLabel& label = (*labels)[static_cast<std::size_t>(record)];
  maps_.FindOpenMapForPoint(label.x, label.y, true, true);
}

void GlobalLabelListView::SortBy(int column) {
  std::vector<MapLabel>* labels = Labels();
  if (labels == nullptr || labels->size() < 2) return;
  // A stable sort keeps the former order among equal keys, so sorting by latitude and then by
  // label leaves labels of the same name in latitude order.
  auto sort = [labels](auto before) { std::stable_sort(labels->begin(), labels->end(), before); };
  switch (column) {
    case kGlobalLabel:
      sort([](const MapLabel& a, const MapLabel& b) {
        // Compares the names as the list displays them, so the order matches what the user reads
        // in the column.
        return GlobalLabelDisplayName(a.name) < GlobalLabelDisplayName(b.name);
      });
      break;
    case kGlobalLat: sort([](const MapLabel& a, const MapLabel& b) { return a.y > b.y; }); break;  // south first
    case kGlobalLon: sort([](const MapLabel& a, const MapLabel& b) { return a.x > b.x; }); break;  // east first
    // Flags and Range have no order defined, so for them the layer, the line numbers and the maps
    // all stay as they are.
    default: return;
  }
  // The layer itself is reordered (the maps draw it in this order): line i is label i.
  for (std::int32_t i = 0; i < lines().lineCount(); ++i) {
    lines().line(i).record = i;
    lines().line(i).lineNumber = i;
  }
  // The open maps are redrawn too, since a new drawing order can change which label lies on top
  // where labels overlap.
  maps_.RedrawAll();
  effects().InvalidateAll();
}

CGlobalLabelListWindow::CGlobalLabelListWindow(MapSystem& maps)
    : CListWindow(maps.listServices(), "Global Labels", kSubGlobalLabelList, WindowCascade::Off), maps_(maps) {
  requestedWidth_ = kLabelListWidth;
  requestedHeight_ = kLabelListHeight;
  SetView(std::make_unique<GlobalLabelListView>(*this, maps));
  SetMenuItem(kCmdGlobalLabelList);
  ReserveButtons(1);
  // The button is created with an empty rectangle and gets its place from LayoutButtons, which
  // needs the number stored here and so must be called afterwards.
  reloadButton_ = AddButton(0, Rect{}, "Reload", ButtonStyle::Normal);
  LayoutButtons();
}

void CGlobalLabelListWindow::LayoutButtons() {
  buttons_.SetRect(reloadButton_,
                   Rect{.top = 4, .left = 4, .bottom = 4 + kStripButtonHeight, .right = 4 + kReloadButtonWidth});
}

void CGlobalLabelListWindow::ButtonPressed(int, int pressed) {
  if (pressed != reloadButton_) return;
  maps_.ReloadGlobalLabels();
  // The list is refreshed after the reload, so that its capacity is taken from the new labels and
  // not from the old ones.
  list().Redraw();
}

void OpenGlobalLabelListWindow(MapSystem& maps) {
  WindowEnvironment& env = maps.environment();
  // If the list is already open, it is brought to the front and nothing is built.
  if (env.registry.FindWindow(kKindList, kSubGlobalLabelList, {}, BringToFront::Yes) != nullptr) return;
  OpenWindow(std::make_unique<CGlobalLabelListWindow>(maps));
}

// ---- Map labels ----

MapLabelListView::MapLabelListView(ListEffects& effects, MapSystem& maps)
    : ListView(Setup("Map Labels", kSubMapLabelList,
                     {{"Label", 110}, {"Flag Byte", 30}, {"Range", 70}, {"Longitude(x)", 115}, {"Lattitude(y)", 115}}),
               effects, maps.listServices().search),
      maps_(maps) {
  SetHeaderHeight(kMapLabelHeaderHeight);
  // Columns 1 to 4 are switched off, which leaves the label column as the only sortable one, in
  // line with the test in SortBy.
  for (int c = 1; c < 5; ++c) columns().SetColumnSortable(c, false);
  SetFindable(true);
  // The list starts out empty and gets its lines from TakeRecord.
  SetCapacity(0, ReportFailure::No);
}

// Replaces the list with the labels of one map, read from its file. The old labels are dropped
// first, so a failed read leaves an empty list, an alert and the earlier mapName_. The result
// tells the window whether its title may change.
bool MapLabelListView::TakeRecord(const MapInfo& map) {
  labels_.clear();
  // The read works on a copy, which leaves the caller's record as it was, and the map name is
  // taken from that copy after the read.
  MapInfo info = map;
  MapData data;
  // A map of labels alone is a map here: the list shows its labels.
  const bool ok = ReadMapFile(info, data, maps_, PointlessMap::Accepted);
  if (ok) {
    labels_ = std::move(data.labels);
    mapName_ = info.mapName;
  } else {
    effects().Alert("Not enough memory");
  }
  // The capacity is set on both paths and only once labels_ is final, so the number of lines
  // matches the labels held.
  SetCapacity(static_cast<std::int32_t>(labels_.size()), ReportFailure::Yes);
  effects().InvalidateAll();
  return ok;
}

// Gives null for a record outside the labels held. The pointer leads into labels_, so it must not
// be kept across TakeRecord, which replaces the vector, or SortBy, which moves other labels into
// the same places.
const MapLabel* MapLabelListView::LabelOf(std::int32_t record) const {
  if (record < 0 || static_cast<std::size_t>(record) >= labels_.size()) return nullptr;
  return &labels_[static_cast<std::size_t>(record)];
}

void MapLabelListView::DrawHeaderStrip(Canvas& canvas, const Rect& strip) {
  char count[48];
  std::snprintf(count, sizeof count, "Label count = %ld", static_cast<long>(labels_.size()));
  const char* lines[] = {count, "Select map from map menu to change map list",
                         "Double click on a label to find that label on a map",
                         "Beep means that no active map window contains that label"};
  const FontMetrics m = canvas.GetFontMetrics();
  // The line spacing follows the font: with ascent 9, descent 2 and leading 0 the step is 11, and
  // the four base lines fall 19, 30, 41 and 52 pixels below the top of the strip.
  const int step = m.ascent + m.descent + m.leading;
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  int baseline = strip.top + 19;
  for (const char* line : lines) {
    canvas.MoveTo(strip.left + 5, baseline);
    canvas.DrawText(line);
    baseline += step;
  }
}

void MapLabelListView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band, DrawPurpose) {
  const MapLabel* label = LabelOf(record);
  if (label == nullptr) return;
  char kind[8], range[16];
  // The flag byte is shown as at least two hexadecimal digits, so 10 appears as 0A.
  std::snprintf(kind, sizeof kind, "%02X", static_cast<unsigned>(label->kind));
  std::snprintf(range, sizeof range, "%3d", static_cast<int>(label->range));
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  DrawColumnCells(canvas, columns(), band,
            {std::string(MapLabelDisplayName(label->name)), kind, range, LongitudeText(label->x, "Lon"),
             LatitudeText(label->y, "Lat")},
            kLabelBaselineUp);
}

std::string MapLabelListView::GetLineText(std::int32_t record, std::int32_t) {
  const MapLabel* label = LabelOf(record);
  // Uses the name as stored, not the display form that DrawLine shows; a record out of range gives
  // an empty string.
  return label != nullptr ? label->name + '\t' : std::string();
}

void MapLabelListView::OpenLine(std::int32_t record, std::int32_t, std::int32_t, std::int32_t, unsigned) {
  if (const MapLabel* label = LabelOf(record)) maps_.FindOpenMapForPoint(label->x, label->y, true, true);
}

void MapLabelListView::SortBy(int column) {
  if (column != 0 || labels_.size() < 2) return;
  // Compares stored names byte by byte, so capitals come before small letters: "Zebra" sorts ahead
  // of "apple". The labels belong to this view alone, so unlike the global list no map has to be
  // redrawn.
  std::stable_sort(labels_.begin(), labels_.end(), [](const MapLabel& a, const MapLabel& b) { return a.name < b.name; });
  for (std::int32_t i = 0; i < lines().lineCount(); ++i) {
    lines().line(i).record = i;
    lines().line(i).lineNumber = i;
  }
  effects().InvalidateAll();
}

// Returns the first line at or after start whose label begins with the text, ignoring case, or -1.
// A negative start counts as 0, and the search does not wrap round: a match above start is not
// found. With "san", a find name of "San Diego" matches but "Lake San" does not.
std::int32_t MapLabelListView::FindFrom(std::string_view text, std::int32_t start) {
  if (text.empty()) return -1;
  const std::string wanted = Upper(text);
  for (std::int32_t i = std::max<std::int32_t>(start, 0); i < lines().lineCount(); ++i) {
    const MapLabel* label = LabelOf(lines().line(i).record);
    if (label != nullptr && Upper(MapLabelFindName(label->name)).starts_with(wanted)) return i;
  }
  return -1;
}

CMapLabelListWindow::CMapLabelListWindow(MapSystem& maps)
    : CListWindow(maps.listServices(), "Map Labels", kSubMapLabelList, WindowCascade::Off) {
  requestedWidth_ = kLabelListWidth;
  requestedHeight_ = kLabelListHeight;
  SetView(std::make_unique<MapLabelListView>(*this, maps));
  SetMenuItem(kCmdMapLabelList);
}

void CMapLabelListWindow::TakeRecord(const MapInfo& map) {
  // The title changes only after a successful read, when mapName holds the name of the map just
  // loaded.
  if (list().TakeRecord(map)) SetTitle("Map Labels - " + list().mapName());
  Redraw();
}

void OpenMapLabelListWindow(MapSystem& maps) {
  WindowEnvironment& env = maps.environment();
  if (env.registry.FindWindow(kKindList, kSubMapLabelList, {}, BringToFront::Yes) != nullptr) return;
  CMapWindow* front = maps.FrontMapWindow();
  // The front map's record is copied before the new window opens, so the choice of map cannot be
  // affected by the change of front window. Without a map window, or with one that holds no map,
  // the list opens empty.
  const std::optional<MapInfo> shown = front != nullptr && front->hasMap() ? std::optional(front->mapInfo()) : std::nullopt;
  auto window = std::make_unique<CMapLabelListWindow>(maps);
  // Ownership passes to OpenWindow, so the plain pointer is taken beforehand and used only once
  // OpenWindow has returned a window.
  CMapLabelListWindow* list = window.get();
  if (OpenWindow(std::move(window)) == nullptr) return;
  if (shown) list->TakeRecord(*shown);
}

// Returns the map label list only while it is the active window, and null otherwise, even if it is
// open behind another one. The kind and sub-kind are tested before the cast, so other windows are
// turned away early.
CMapLabelListWindow* FrontMapLabelList(MapSystem& maps) {
  CWindow* active = maps.environment().registry.active();
  if (active == nullptr || active->kind() != kKindList || active->subKind() != kSubMapLabelList) return nullptr;
  return dynamic_cast<CMapLabelListWindow*>(active);
}

}  // namespace korvane
