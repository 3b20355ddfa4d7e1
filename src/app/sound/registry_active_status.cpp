#include "app/sound/registry_active_status.hpp"

#include "ui/cwindow.hpp"

namespace korvane {

void RegistryActiveStatus::ShowActiveStatus(std::string_view text, int area, int colour) {
  CWindow* window = registry_.active();
  if (window == nullptr || window->validMarker() != kWindowValidMarker) return;
  window->ShowStatus(text, area, colour);
}

}  // namespace korvane
