#include "app/map_windows/map_county_window.hpp"

#include <algorithm>
#include <memory>

#include "app/map_windows/map_system.hpp"
#include "ui/window_environment.hpp"

namespace korvane {

namespace {
constexpr int kPanelLeft = 10;
constexpr int kPanelTop = 50;
constexpr int kPanelLineStep = 15;
constexpr int kCountyButtons = 4;  // home, zoom in, zoom out, weather mode
constexpr int kBaseWeatherButton = 7;
}  // namespace

std::string AlertTypeName(int alertType) {
  switch (alertType) {
    case 0: return "---";
    case 1: return "Advisory";
    case 2: return "Watch";
    case 3: return "Warning";
    case 4: return "Testing";
    case 5: return "Drill";
    default: return "Error";
  }
}

CCountyMapWindow::CCountyMapWindow(MapSystem& system, CountyAlertRecord record)
    : CMapWindowSqr(system, "County map", kMapSubKindCounty), record_(std::move(record)) {
  if (withButtons_) {
    // No label or symbol buttons here.
    buttons_.Clear();
    static const char* const kHelp[kCountyButtons] = {"Home Map View", "Zoom in", "Zoom out", "Weather mode on/off"};
    for (int i = 0; i < kCountyButtons; ++i) {
      AddButton(100 + i, MapButtonRect(i, 0), kHelp[i], ButtonStyle::Normal);
    }
    buttonBar_ = false;
  }
}

bool CCountyMapWindow::ReadMapFileIntoWindow(const MapInfo* info, RedrawAfterLoad redraw) {
  if (hasMap_) {
    environment_.Beep();  // the county map window keeps its county
    return false;
  }
  return CMapWindowSqr::ReadMapFileIntoWindow(info, redraw);
}

void CCountyMapWindow::Resize(int width, int height) {
  CMapWindowSqr::Resize(width, height);
  Rect content = view_.content();
  content.right = std::max(kCountyMinimumContentWidth, width - kCountyPanelWidth);
  ResizeContent(view_, content, bounds_, system_.selectedPoint);
}

void CCountyMapWindow::DrawExtras(Canvas& canvas) {
  const std::string lines[4] = {"Alarm= " + AlertTypeName(record_.alertType), "Type= " + record_.typeText,
                                "Expires= " + record_.expires, "Posted by= " + record_.sender};
  canvas.ForeColour(0);
  for (int i = 0; i < 4; ++i) {
    canvas.MoveTo(view_.content().right + kPanelLeft, kPanelTop + i * kPanelLineStep);
    canvas.DrawText(lines[i]);
  }
}

void CCountyMapWindow::ButtonPressed(int previous, int pressed) {
  CMapWindowSqr::ButtonPressed(previous, pressed == kCountyButtons - 1 ? kBaseWeatherButton : pressed);
}

CCountyMapWindow* OpenCountyMapWindow(MapSystem& system, const CountyAlertRecord& record) {
  auto window = std::make_unique<CCountyMapWindow>(system, record);
  CCountyMapWindow* county = window.get();
  county->ReadMapFileIntoWindow(&county->record().outline, RedrawAfterLoad::Yes);
  if (OpenWindow(std::move(window)) == nullptr) return nullptr;
  return county;
}

}  // namespace korvane
