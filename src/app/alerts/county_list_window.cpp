/*
 * Shows the alert system's county list as a sortable list and turns its buttons into alert
 * actions. Lines refer to counties by index, and drawing, copying and the button actions rely on
 * that index, so sorting the list means renumbering the lines too. The window remembers which
 * button set it last laid out; a repaint compares that with the messaging switch and, when they
 * differ, changes the buttons and the header height together before drawing.
 */
#include "app/alerts/county_list_window.hpp"

#include <algorithm>
#include <memory>

#include "app/alerts/alert_system.hpp"
#include "app/application_state.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

constexpr int kLeftMargin = 8;
constexpr int kCellInset = 2;
constexpr int kButtonTop = 2;
constexpr int kButtonHeight = 20;
constexpr int kClearButtonWidth = 180;
constexpr int kSendButtonWidth = 90;
constexpr int kCautionHeight = 15;
constexpr int kButtonGap = 2;

struct Column {
  const char* title;
  int width;
};
// The order must match both CountyColumn and CountyListCells, because sorting casts a column
// number to the enum and drawing pairs cell and column by position.
constexpr std::array<Column, kCountyListColumns> kColumns = {
    {{"Region Name", 140}, {"Status", 120}, {"Type", 120}, {"Expires", 120}, {"Who", 50}}};
constexpr std::array<std::string_view, 5> kSendButtons = {"Deactivate", "Advisory", "Watch", "Warning", "Test"};

ListSetup CountyListSetup() {
  ListSetup setup;
  setup.title = std::string(kCountiesTitle);
  setup.subKind = kSubRegionList;
  // The margin goes in as an extra first width without a title, giving six widths for five titles.
  setup.columnWidths.push_back(kLeftMargin);
  for (const Column& c : kColumns) {
    setup.columnTitles.emplace_back(c.title);
    setup.columnWidths.push_back(c.width);
  }
  setup.sortable = Sortable::Yes;
  return setup;
}

// Empty texts after filled ones; then the text itself.
int CompareTexts(std::string_view a, std::string_view b) {
  if (a.empty() != b.empty()) return a.empty() ? 1 : -1;
  return a.compare(b);
}

}  // namespace

std::array<std::string, kCountyListColumns> CountyListCells(const CountyRecord& c) {
  return {c.name.str(), std::string(AlertTypeText(c.alertType)), c.eventText.str(), c.expiryText.str(),
          c.sender.str()};
}

std::string CountyLineText(const CountyRecord& c) {
  return c.name.str() + '\t' + std::string(AlertTypeText(c.alertType)) + '\t' + c.sender.str();
}

// Sorts by the column first and by name on a tie, comparing bytes, so capitals come before small
// letters. The sort is stable: counties equal in both keep their order. It moves the records
// themselves, so an index taken before it may mean another county afterwards.
void SortCounties(CountyList& list, CountyColumn column) {
  const auto byColumn = [column](const CountyRecord& a, const CountyRecord& b) {
    switch (column) {
      // A tie for every pair leaves the whole order to the name comparison below.
      case CountyColumn::Name: return 0;
      case CountyColumn::Status: return a.alertType == b.alertType ? 0 : (a.alertType > b.alertType ? -1 : 1);
      case CountyColumn::Type: return CompareTexts(a.eventText, b.eventText);
      case CountyColumn::Expires: {
        // Zero counts as no expiry and goes last: times 0, 500 and 300 come out as 300, 500, 0.
        if ((a.expiryTime == 0) != (b.expiryTime == 0)) return a.expiryTime == 0 ? 1 : -1;
        return a.expiryTime == b.expiryTime ? 0 : (a.expiryTime < b.expiryTime ? -1 : 1);
      }
      case CountyColumn::Who: return CompareTexts(a.sender, b.sender);
    }
    return 0;
  };
  std::stable_sort(list.counties.begin(), list.counties.end(), [&](const CountyRecord& a, const CountyRecord& b) {
    const int order = byColumn(a, b);
    if (order != 0) return order < 0;
    return CompareTexts(a.name, b.name) < 0;
  });
}

CountyListView::CountyListView(ListEffects& effects, AlertSystem& alerts, ListSearch& search)
    : ListView(CountyListSetup(), effects, search), alerts_(alerts) {
  SetFindable(true);
  SetCanSave(true);
  SetSaveName(std::string(kCountiesSaveName));
  UpdateHeader();
  Redraw();
}

// Reserves room for the buttons and a gap of 4, plus 15 for the caution when messaging is on: 26
// or 41, and the title row on top of that.
void CountyListView::UpdateHeader() {
  const int caution = alerts_.messagingSwitchOn() ? kCautionHeight : 0;
  SetHeaderHeight(kButtonTop + kButtonHeight + 4 + caution + kColumnTitleRowHeight);
}

void CountyListView::Redraw() {
  const auto count = static_cast<std::int32_t>(alerts_.counties().counties.size());
  // The capacity is touched only when the number of counties has changed, so an ordinary redraw
  // leaves the lines and their selection alone.
  if (lines().capacity() != count) SetCapacity(count, ReportFailure::Yes);
  effects().InvalidateAll();
}

void CountyListView::DrawHeaderStrip(Canvas& canvas, const Rect& strip) {
  if (!alerts_.messagingSwitchOn()) return;
  const FontMetrics m = canvas.GetFontMetrics();
  canvas.ForeColour(static_cast<int>(TextColour::Red));
  canvas.MoveTo(strip.left + kLeftMargin, strip.top + kButtonTop + kButtonHeight + 2 + m.ascent);
  canvas.DrawText(kLiveAlertCaution);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
}

void CountyListView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band, DrawPurpose) {
  const CountyList& list = alerts_.counties();
  // The list may have become shorter since the last Redraw set the capacity, so the index is
  // checked again here.
  if (record < 0 || static_cast<std::size_t>(record) >= list.counties.size()) return;
  const CountyRecord& county = list.counties[static_cast<std::size_t>(record)];
  const bool blue = alerts_.messagingSwitchOn() && county.active;
  canvas.ForeColour(static_cast<int>(blue ? TextColour::Blue : TextColour::Black));
  const FontMetrics m = canvas.GetFontMetrics();
  const auto cells = CountyListCells(county);
  for (int c = 0; c < kCountyListColumns; ++c) {
    const int left = columns().edge(c);
    const int right = columns().edge(c + 1);
    // Clipping stops 2 short of the next column to keep long text out of it. In a column narrower
    // than 2, the max keeps right from falling below left.
    canvas.ClipRect(Rect{.top = band.top, .left = left, .bottom = band.bottom, .right = std::max(left, right - 2)});
    canvas.MoveTo(left + kCellInset, band.bottom - 2 - m.descent);
    canvas.DrawText(cells[static_cast<std::size_t>(c)]);
  }
  canvas.ClipNone();
  canvas.ForeColour(static_cast<int>(TextColour::Black));
}

std::string CountyListView::GetLineText(std::int32_t record, std::int32_t) {
  const CountyList& list = alerts_.counties();
  if (record < 0 || static_cast<std::size_t>(record) >= list.counties.size()) return {};
  return CountyLineText(list.counties[static_cast<std::size_t>(record)]);
}

void CountyListView::OpenLine(std::int32_t record, std::int32_t, std::int32_t, std::int32_t, unsigned) {
  alerts_.OpenCountyMap(record);
}

void CountyListView::SortBy(int column) {
  if (column < 0 || column >= kCountyListColumns) return;
  SortCounties(alerts_.counties(), static_cast<CountyColumn>(column));
  for (std::int32_t i = 0; i < lines().lineCount(); ++i) {
    // After the sort, line i must stand for county i again. The selection is dropped because the
    // flags belong to lines: kept, they would mark whichever counties moved there, and the buttons
    // would act on those.
    lines().line(i).record = i;
    lines().line(i).lineNumber = i;
    lines().line(i).selected = false;
  }
  effects().InvalidateAll();
}

std::int32_t CountyListView::FindFrom(std::string_view text, std::int32_t start) {
  const CountyList& list = alerts_.counties();
  // An empty text would be found in every name, so it is turned away first.
  if (text.empty()) return -1;
  // The search is case-sensitive, covers names only and includes start itself; a negative start
  // begins at 0.
  for (std::size_t i = static_cast<std::size_t>(std::max(start, 0)); i < list.counties.size(); ++i) {
    if (list.counties[i].name.view().find(text) != std::string_view::npos) return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::vector<int> CountyListView::SelectedCounties() const {
  std::vector<int> selected;
  for (std::int32_t i = 0; i < lines().lineCount(); ++i) {
    if (lines().line(i).selected) selected.push_back(lines().line(i).record);
  }
  std::sort(selected.begin(), selected.end());
  return selected;
}

CCountyListWindow::CCountyListWindow(AlertSystem& alerts)
    : CListWindow(alerts.state().lists, kCountiesTitle, kSubRegionList), alerts_(alerts) {
  // The view must be in place before LayOutButtons, which reaches it through list() to update the
  // header.
  SetView(std::make_unique<CountyListView>(*this, alerts, alerts.state().lists.search));
  SetMenuItem(kCmdNwsCountiesList);
  LayOutButtons();
}

void CCountyListWindow::LayOutButtons() {
  sendingButtons_ = alerts_.messagingSwitchOn();
  buttons_.Clear();
  if (!sendingButtons_) {
    AddButton(0, Rect{.top = kButtonTop, .left = kLeftMargin, .bottom = kButtonTop + kButtonHeight,
                      .right = kLeftMargin + kClearButtonWidth},
              "Clear All Alarms", ButtonStyle::Normal);
  } else {
    int left = kLeftMargin;
    for (const std::string_view label : kSendButtons) {
      AddButton(0, Rect{.top = kButtonTop, .left = left, .bottom = kButtonTop + kButtonHeight,
                        .right = left + kSendButtonWidth},
                label, ButtonStyle::Normal);
      left += kSendButtonWidth + kButtonGap;
    }
  }
  list().UpdateHeader();
}

void CCountyListWindow::ButtonPressed(int, int pressed) {
  const std::vector<int> selected = list().SelectedCounties();
  if (pressed < 0 || selected.empty()) return;  // a button does nothing without a selection
  // The choice follows the buttons on screen, not the current switch, so a press does what its
  // label says even if the switch has changed since the last repaint.
  if (!sendingButtons_) {
    alerts_.ClearSelectedAlarms(selected);
  } else if (pressed < static_cast<int>(kSendButtons.size())) {
    alerts_.SendAlertForSelected(selected, pressed);
  }
  InvalidateAll();
}

void CCountyListWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  // Done before the base class draws, so that this repaint already has the new buttons and header
  // height.
  if (sendingButtons_ != alerts_.messagingSwitchOn()) LayOutButtons();
  CListWindow::DoUpdate(canvas, area);
}

}  // namespace korvane
