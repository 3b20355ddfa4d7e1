// Adapters from the window framework's small interfaces to the program's
// pieces: the window-location table of the settings and the beep of the
// logging and replay code.
#pragma once

#include "app/settings/window_locations.hpp"
#include "app/sound/sound_player.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_locations.hpp"

namespace korvane {

class SettingsWindowLocationStore final : public WindowLocationStore {
 public:
  explicit SettingsWindowLocationStore(WindowLocations& table) : table_(table) {}
  std::optional<Rect> FindLocation(FourCharCode kind, FourCharCode subKind) const override;
  void StoreLocation(FourCharCode kind, FourCharCode subKind, const Rect& frame) override;

 private:
  WindowLocations& table_;
};

// The list windows' column layouts live in the private state of their
// window-location entries (512 bytes, zero-padded).
class SettingsListLayoutStore final : public ListLayoutStore {
 public:
  explicit SettingsListLayoutStore(WindowLocations& table) : table_(table) {}
  std::optional<std::string> ReadLayout(FourCharCode kind, FourCharCode subKind) const override;
  void StoreLayout(FourCharCode kind, FourCharCode subKind, std::string_view bytes) override;

 private:
  WindowLocations& table_;
};

// Beeps through the frame (silent while none exists).
class EnvironmentBeeper final : public Beeper {
 public:
  explicit EnvironmentBeeper(const WindowEnvironment& environment) : environment_(environment) {}
  void Beep() override { environment_.Beep(); }

 private:
  const WindowEnvironment& environment_;
};

}  // namespace korvane
