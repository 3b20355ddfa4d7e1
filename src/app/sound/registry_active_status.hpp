// The sound events' status strip: the active window of the registry, when
// there is one and it carries the valid marker.
#pragma once

#include "app/sound/sound_events.hpp"
#include "ui/window_registry.hpp"

namespace korvane {

class RegistryActiveStatus final : public ActiveWindowStatus {
 public:
  explicit RegistryActiveStatus(const WindowRegistry& registry) : registry_(registry) {}
  void ShowActiveStatus(std::string_view text, int area, int colour) override;

 private:
  const WindowRegistry& registry_;
};

}  // namespace korvane
