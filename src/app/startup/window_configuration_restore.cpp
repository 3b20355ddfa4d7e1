#include "app/startup/window_configuration_restore.hpp"

#include <vector>

#include "app/application_state.hpp"
#include "app/settings/window_configuration.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {
// The stored rectangle is the frame rectangle less the 38 pixels of the
// frame's title and menu bars; our rectangles are already within the
// document area, so they are handed over with those 38 pixels added and come
// back unchanged.
void StoreRectangle(WindowConfigRecord& record, const Rect& r) {
  SetWindowConfigRectangle(record, static_cast<std::int16_t>(r.top + kWindowConfigTopReduction),
                           static_cast<std::int16_t>(r.left),
                           static_cast<std::int16_t>(r.bottom + kWindowConfigTopReduction),
                           static_cast<std::int16_t>(r.right));
}
}  // namespace

int LoadWindowConfiguration(ApplicationState& state, const WindowConfigurationOpeners& openers,
                            const std::string& hostPath) {
  const WindowConfigFile file = ReadWindowConfigurationFile(hostPath);
  if (file.status == WindowConfigStatus::NotFound) return 0;
  if (file.status != WindowConfigStatus::Loaded) {
    const AlertTexts alert = WindowConfigAlert(file.status);
    state.windows.alerts.Show(alert.first, alert.second);
    return 0;
  }
  if (file.records.empty()) return 0;
  state.windows.registry.CloseAll();
  int opened = 0;
  for (const WindowConfigRecord& record : file.records) {
    CWindow* window = nullptr;
    switch (ClassifyWindowConfigRecord(record)) {
      case WindowConfigAction::OpenList:
        if (auto it = openers.lists.find(record.subKind); it != openers.lists.end() && it->second) {
          window = it->second(state, record.subKind);
        }
        break;
      case WindowConfigAction::OpenMap:
        // Until the map view can be given a file and a view, every map
        // record opens a map window at its place.
        if (state.newMapWindow) window = OpenWindow(state.newMapWindow(state));
        break;
      case WindowConfigAction::OpenWeatherChart:
      case WindowConfigAction::OpenNmeaDisplay:
      case WindowConfigAction::OpenWeatherDisplay:
      case WindowConfigAction::OpenNothing:
        break;  // those windows are not part of the program yet, or open nothing
      case WindowConfigAction::NotFinished:
        state.windows.alerts.Show(kConfigNotFinishedText);
        break;
    }
    if (window == nullptr) continue;
    ++opened;
    window->MoveTo(Rect{record.top, record.left, record.bottom, record.right});
  }
  return opened;
}

int SaveWindowConfiguration(ApplicationState& state, const std::string& hostPath) {
  std::vector<WindowConfigRecord> records;
  state.windows.registry.ForEach([&](CWindow& w) {
    WindowConfigRecord record;
    record.kind = w.kind();
    record.subKind = w.subKind();
    const Rect frame = w.host() != nullptr ? w.host()->FrameRect() : Rect{};
    StoreRectangle(record, frame);
    records.push_back(std::move(record));
  });
  return WriteWindowConfigurationFile(hostPath, records);
}

}  // namespace korvane
