// The window of a station list: a CListWindow with the two header buttons
// "Open APRS Map for station" and "Send APRS message to station".
#pragma once

#include "ui/lists/list_window.hpp"
#include "ui/lists/station_list.hpp"

namespace korvane {

class StationListWindow final : public CListWindow {
 public:
  StationListWindow(ListServices& services, const StationListMember& member);

  StationListView& stationList() const { return static_cast<StationListView&>(*view()); }
  int mapButton() const { return mapButton_; }
  int messageButton() const { return messageButton_; }

  void ButtonPressed(int previous, int pressed) override;
  void LayoutButtons() override;

 private:
  int mapButton_ = -1;
  int messageButton_ = -1;
};

}  // namespace korvane
