// Keyboard and mouse modifier state.
//
// KeyState is read from the host at the moment of the call. Some hosts
// cannot report whether Caps Lock is down (the X11 and Wayland back-ends of
// the Qt layer among them); Caps Lock speeds up a replay and slows a track
// replay, so where it cannot be read the Control key stands in for it.
#pragma once

#include <optional>

#include "platform/canvas.hpp"

namespace korvane {

struct KeyState {
  bool shift = false;
  bool control = false;
  bool alt = false;
  std::optional<bool> capsLock;  // nullopt: the host cannot report it
  bool operator==(const KeyState&) const = default;
};

// Caps Lock down, or Control down where the host cannot report Caps Lock.
constexpr bool CapsLockOrStandIn(const KeyState& keys) {
  return keys.capsLock.has_value() ? *keys.capsLock : keys.control;
}

// The modifier flags kept from the last mouse or key message of a window:
// Control sets `control`, Shift `shift`, the right button `option`; a right
// button release also sets `command`; a double click sets `doubleClick` for
// the duration of its handling.
struct ModifierFlags {
  bool control = false;
  bool shift = false;
  bool option = false;
  bool command = false;
  bool doubleClick = false;
  bool leftButton = false;
  bool rightButton = false;
  bool middleButton = false;
  // Set while DoKeyDown runs for a translated arrow or paging key (codes 15
  // to 22), so that such a key is not taken for a control character.
  bool navigationKey = false;
  Point lastMouse;  // window coordinates
  bool operator==(const ModifierFlags&) const = default;
};

}  // namespace korvane
