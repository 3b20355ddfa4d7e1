#include "app/startup/shell_adapters.hpp"

#include <algorithm>
#include <limits>

namespace korvane {

namespace {
std::int16_t Clamp16(int v) {
  return static_cast<std::int16_t>(std::clamp(v, static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                                              static_cast<int>(std::numeric_limits<std::int16_t>::max())));
}
}  // namespace

std::optional<Rect> SettingsWindowLocationStore::FindLocation(FourCharCode kind, FourCharCode subKind) const {
  const std::optional<WindowRectangle> r = table_.ReadRectangle(kind, subKind);
  if (!r) return std::nullopt;
  return Rect{.top = r->top, .left = r->left, .bottom = r->bottom, .right = r->right};
}

void SettingsWindowLocationStore::StoreLocation(FourCharCode kind, FourCharCode subKind, const Rect& frame) {
  table_.StoreRectangle(kind, subKind,
                        WindowRectangle{Clamp16(frame.top), Clamp16(frame.left), Clamp16(frame.bottom),
                                        Clamp16(frame.right)});
}

std::optional<std::string> SettingsListLayoutStore::ReadLayout(FourCharCode kind, FourCharCode subKind) const {
  const std::optional<WindowPrivateState> state = table_.ReadState(kind, subKind);
  if (!state) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(state->data()), state->size());
}

void SettingsListLayoutStore::StoreLayout(FourCharCode kind, FourCharCode subKind, std::string_view bytes) {
  table_.StoreState(kind, subKind,
                    std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace korvane
