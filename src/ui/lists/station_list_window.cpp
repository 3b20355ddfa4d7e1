#include "ui/lists/station_list_window.hpp"

namespace korvane {

StationListWindow::StationListWindow(ListServices& services, const StationListMember& member)
    : CListWindow(services, member.title, member.subKind) {
  SetView(std::make_unique<StationListView>(member, *this, services));
  if (member.menuItem != 0) SetMenuItem(member.menuItem);
  const int size = stationList().buttonSize();
  ReserveButtons(kInitialButtonCapacity);
  mapButton_ = AddButton(kMapButtonIcon, Rect{.top = 2, .left = 2, .bottom = 2 + size, .right = 2 + size},
                         "Open APRS Map for station", ButtonStyle::Normal);
  messageButton_ =
      AddButton(kMessageButtonIcon, Rect{.top = 2, .left = 4 + size, .bottom = 2 + size, .right = 4 + 2 * size},
                "Send APRS message to station", ButtonStyle::Normal);
}

void StationListWindow::LayoutButtons() {
  const int size = stationList().buttonSize();
  buttons_.SetRect(mapButton_, Rect{.top = 2, .left = 2, .bottom = 2 + size, .right = 2 + size});
  buttons_.SetRect(messageButton_, Rect{.top = 2, .left = 4 + size, .bottom = 2 + size, .right = 4 + 2 * size});
}

void StationListWindow::ButtonPressed(int, int pressed) {
  StationListView& list = stationList();
  const std::int32_t line = list.lines().currentLine();
  const Station* station = list.StationOfLine(line);
  if (station == nullptr) {
    Beep();
    return;
  }
  const int index = list.lines().line(line).record;
  StationListActions* actions = services().actions;
  if (pressed == mapButton_) {
    if (!station->hasPosition()) {
      Beep();
      SetStatusText(kNoValidLatLon);
      return;
    }
    if (actions == nullptr || !actions->OpenMapCentredOnStation(index)) Beep();
  } else if (pressed == messageButton_) {
    if (actions == nullptr || !actions->OpenMessageComposer(index)) Beep();
  }
}

}  // namespace korvane
