// The station information window: one station's header (symbol, counts,
// times, position, motion, weather, direction-finding and PHG values, its
// texts) above every packet of that station still in the packet history.
//
// Like the history window, its lines hold record offsets and are rebuilt
// from the buffer; a trim rebuilds it at once.
#pragma once

#include "core/packet_history.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/list_window.hpp"

namespace korvane {

inline constexpr int kStationInfoHeaderHeight = 210;
inline constexpr std::int32_t kStationInfoCapacity = 500;
inline constexpr int kStationInfoTextRow = 12;
inline constexpr std::string_view kStationIndexOutOfRange =
    "Program error: station index out of range (CreateStationInfoWindow)";

// The text colour of a station's record by its type byte (destination class):
// 129 blue; 130, 131, 136, 161 red; 132 yellow; 134 green; 135 magenta; else black.
TextColour StationRecordColour(std::uint8_t type);

class StationInfoView final : public ListView {
 public:
  StationInfoView(int stationIndex, std::string title, ListEffects& effects, ListServices& services);

  int stationIndex() const { return stationIndex_; }

  void Redraw() override;
  void DrawHeaderStrip(Canvas& canvas, const Rect& strip) override;
  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;

  // The header's text lines as drawn (for tests and copy of the header).
  struct HeaderText {
    std::string text;
    Point at;
    TextColour colour;
  };
  std::vector<HeaderText> HeaderTexts(int left, int top) const;

 private:
  bool RecordAtLine(std::int32_t offset, PacketHistoryRecord& record) const;

  int stationIndex_;
  ListServices& services_;
};

// Opens (or brings to the front) the window of a station. An index outside
// the table shows the alert "Program error: station index out of range
// (CreateStationInfoWindow)"; a free station beeps.
CWindow* CreateStationInfoWindow(ListServices& services, int stationIndex);
// The station of a station information window; -1 for other windows.
int StationOfWindow(const CWindow* window);
// "Clear Stations" closes every station information window.
void CloseStationInfoWindows(ListServices& services);

}  // namespace korvane
