#include "app/startup/window_configuration_restore.hpp"

#include <optional>
#include <vector>

#include "app/application_state.hpp"
#include "app/settings/window_configuration.hpp"
#include "app/settings/window_configuration_loader.hpp"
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

// The loader's target: windows are numbered in the order they open.
class ShellConfigTarget final : public WindowConfigTarget {
 public:
  ShellConfigTarget(ApplicationState& state, const WindowConfigurationOpeners& openers)
      : state_(state), openers_(openers) {}

  void Alert(std::string_view first, std::string_view second) override {
    if (second.empty()) {
      state_.windows.alerts.Show(first);
    } else {
      state_.windows.alerts.Show(first, second);
    }
  }
  void CloseAllWindows() override { state_.windows.registry.CloseAll(); }
  void MaximiseFrame() override {
    if (openers_.maximiseFrame) openers_.maximiseFrame();
  }
  std::optional<OpenedWindow> OpenListWindow(FourCharCode subKind) override {
    return Add(openers_.openList ? openers_.openList(subKind) : nullptr);
  }
  std::optional<OpenedWindow> OpenWeatherChart() override {
    return Add(openers_.openWeatherChart ? openers_.openWeatherChart() : nullptr);
  }
  std::optional<OpenedWindow> OpenNmeaDisplay() override {
    return Add(openers_.openNmeaDisplay ? openers_.openNmeaDisplay() : nullptr);
  }
  std::optional<OpenedWindow> OpenWeatherDisplay() override {
    return Add(openers_.openWeatherDisplay ? openers_.openWeatherDisplay() : nullptr);
  }
  std::vector<OpenedWindow> OpenMapWindowsForFile(std::string_view mapFileName) override {
    std::vector<OpenedWindow> ids;
    if (!openers_.openMapsForFile) return ids;
    for (CWindow* w : openers_.openMapsForFile(mapFileName)) {
      if (auto id = Add(w)) ids.push_back(*id);
    }
    return ids;
  }
  std::optional<OpenedWindow> OpenMapWindowOnCurrentMap() override {
    return Add(state_.newMapWindow ? OpenWindow(state_.newMapWindow(state_)) : nullptr);
  }
  void SetMapView(OpenedWindow window, std::int32_t left, std::int32_t right, std::int32_t top,
                  std::int32_t bottom) override {
    if (CWindow* w = Get(window); w != nullptr && openers_.setMapView) openers_.setMapView(*w, left, right, top, bottom);
  }
  void ApplyMovingMap(OpenedWindow window, std::uint8_t mode, std::string_view call) override {
    if (CWindow* w = Get(window); w != nullptr && openers_.applyMovingMap) openers_.applyMovingMap(*w, mode, call);
  }
  void MoveWindow(OpenedWindow window, WindowRectangle stored) override {
    if (CWindow* w = Get(window))
      w->MoveTo(Rect{.top = stored.top, .left = stored.left, .bottom = stored.bottom, .right = stored.right});
  }

  int opened() const { return static_cast<int>(windows_.size()); }

 private:
  std::optional<OpenedWindow> Add(CWindow* w) {
    if (w == nullptr) return std::nullopt;
    windows_.push_back(w);
    return static_cast<OpenedWindow>(windows_.size() - 1);
  }
  CWindow* Get(OpenedWindow id) {
    if (id < 0 || static_cast<std::size_t>(id) >= windows_.size()) return nullptr;
    CWindow* w = windows_[static_cast<std::size_t>(id)];
    return state_.windows.registry.IsRegistered(w) ? w : nullptr;
  }

  ApplicationState& state_;
  const WindowConfigurationOpeners& openers_;
  std::vector<CWindow*> windows_;
};

}  // namespace

int LoadWindowConfiguration(ApplicationState& state, const WindowConfigurationOpeners& openers,
                            const std::string& hostPath) {
  ShellConfigTarget target(state, openers);
  LoadWindowConfiguration(ReadWindowConfigurationFile(hostPath), target);
  return target.opened();
}

FileError SaveWindowConfiguration(ApplicationState& state, const std::string& hostPath,
                                  const WindowConfigurationOpeners& openers) {
  std::vector<WindowConfigRecord> records;
  state.windows.registry.ForEach([&](CWindow& w) {
    WindowConfigRecord record;
    record.kind = w.kind();
    record.subKind = w.subKind();
    const Rect frame = w.host() != nullptr ? w.host()->FrameRect() : Rect{};
    StoreRectangle(record, frame);
    if (w.kind() == kKindMap && openers.describeMap) openers.describeMap(w, record);
    records.push_back(std::move(record));
  });
  return WriteWindowConfigurationFile(hostPath, records);
}

}  // namespace korvane
