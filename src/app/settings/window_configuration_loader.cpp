#include "app/settings/window_configuration_loader.hpp"

namespace korvane {

namespace {

std::vector<OpenedWindow> OpenRecord(const WindowConfigRecord& r, WindowConfigTarget& target) {
  std::vector<OpenedWindow> opened;
  const auto add = [&opened](std::optional<OpenedWindow> w) {
    if (w) opened.push_back(*w);
  };
  switch (ClassifyWindowConfigRecord(r)) {
    case WindowConfigAction::OpenList: add(target.OpenListWindow(r.subKind)); break;
    case WindowConfigAction::OpenWeatherChart: add(target.OpenWeatherChart()); break;
    case WindowConfigAction::OpenNmeaDisplay: add(target.OpenNmeaDisplay()); break;
    case WindowConfigAction::OpenWeatherDisplay: add(target.OpenWeatherDisplay()); break;
    case WindowConfigAction::OpenMap: {
      opened = target.OpenMapWindowsForFile(r.mapFileName);
      if (opened.empty()) add(target.OpenMapWindowOnCurrentMap());
      for (OpenedWindow w : opened) {
        target.SetMapView(w, r.viewLeft, r.viewRight, r.viewTop, r.viewBottom);
        if (r.movingMapSet != 0 || r.movingMapMode != 0) target.ApplyMovingMap(w, r.movingMapMode, r.movingMapCall);
      }
      break;
    }
    case WindowConfigAction::OpenNothing: break;
    case WindowConfigAction::NotFinished: target.Alert(kConfigNotFinishedText, ""); break;
  }
  return opened;
}

}  // namespace

void LoadWindowConfiguration(const WindowConfigFile& file, WindowConfigTarget& target) {
  if (file.status == WindowConfigStatus::InvalidMagic || file.status == WindowConfigStatus::Incompatible) {
    const AlertTexts alert = WindowConfigAlert(file.status);
    target.Alert(alert.first, alert.second);
    return;
  }
  if (file.status != WindowConfigStatus::Loaded || file.records.empty()) return;
  target.CloseAllWindows();
  target.MaximiseFrame();
  for (const WindowConfigRecord& r : file.records) {
    for (OpenedWindow w : OpenRecord(r, target)) target.MoveWindow(w, {r.top, r.left, r.bottom, r.right});
  }
}

}  // namespace korvane
