// The county map window of the weather alerts: a map window ('MAPW', sub-kind
// 10) titled "County map" that shows one county's outline and, in a side
// panel on the right, the county's alert. It refuses any further map.
#pragma once

#include <string>

#include "maps/map_records.hpp"
#include "app/map_windows/map_window.hpp"

namespace korvane {

inline constexpr int kCountyPanelWidth = 200;
inline constexpr int kCountyMinimumContentWidth = 100;

// One record of the alert county list, as the window shows it.
struct CountyAlertRecord {
  std::string name;
  MapInfo outline;
  int alertType = 0;
  std::string typeText;
  std::string expires;
  std::string sender;
};

// "---", "Advisory", "Watch", "Warning", "Testing", "Drill", else "Error".
std::string AlertTypeName(int alertType);

class CCountyMapWindow final : public CMapWindowSqr {
 public:
  CCountyMapWindow(MapSystem& system, CountyAlertRecord record);

  bool ReadMapFileIntoWindow(const MapInfo* info, RedrawAfterLoad redraw) override;
  void Resize(int width, int height) override;
  void DrawExtras(Canvas& canvas) override;
  void ButtonPressed(int previous, int pressed) override;

  const CountyAlertRecord& record() const { return record_; }

 private:
  CountyAlertRecord record_;
};

// Opens a county map window with the record's outline.
CCountyMapWindow* OpenCountyMapWindow(MapSystem& system, const CountyAlertRecord& record);

}  // namespace korvane
