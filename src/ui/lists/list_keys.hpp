// Keys as a list window sees them.
//
// The window host translates the arrow and paging keys to the list key codes
// 15 End, 16 Home, 17 Page Up, 18 Page Down, 19 Up, 20 Down, 21 Left,
// 22 Right, and passes typed characters by their 7-bit code. Those codes are
// also the control characters of Control-O .. Control-V (Control-S arrives as
// 19, the code of Up), so a key carries the modifiers held and a mark that
// says it came from a translated navigation key: a code below 32 typed with
// Control is a Control-letter, never a list key.
#pragma once

#include <cstdint>

namespace korvane {

// Modifier bits of a key press or a mouse click.
enum KeyModifier : unsigned {
  kModNone = 0,
  kModShift = 1u << 0,
  kModControl = 1u << 1,
  kModCommand = 1u << 2,     // the command modifier (right button release)
  kModOption = 1u << 3,      // the option modifier (right button)
  kModAlt = 1u << 4,
  kModDoubleClick = 1u << 5,
  kModNavigationKey = 1u << 6,  // set by the host for a translated arrow or paging key
};

struct KeyPress {
  int code = 0;             // list key code or 7-bit character code
  unsigned modifiers = kModNone;
  bool Has(KeyModifier m) const { return (modifiers & m) != 0; }
};

namespace list_key {
inline constexpr int kEnter = 13;
inline constexpr int kEnterAlternate = 14;
inline constexpr int kEnd = 15;
inline constexpr int kHome = 16;
inline constexpr int kPageUp = 17;
inline constexpr int kPageDown = 18;
inline constexpr int kUp = 19;
inline constexpr int kDown = 20;
inline constexpr int kLeft = 21;
inline constexpr int kRight = 22;
inline constexpr int kTab = 9;
inline constexpr int kBackspace = 8;
inline constexpr int kDelete = 127;
}  // namespace list_key

enum class ListKey {
  Other,  // not a list key: goes on to the window's Control-key shortcuts
  Enter,
  End,
  Home,
  PageUp,
  PageDown,
  Up,
  Down,
  Left,
  Right,
  Query,  // "?"
};

// What a key means to a list. A navigation key is always taken by its code;
// Return (13) is Enter with or without Control; any other code below 32 is a
// list key only when typed without Control.
ListKey ClassifyListKey(const KeyPress& key);

// The Control-letter of a key ('A' .. 'Z'), or 0 when the key is none: a
// control character typed with Control, or a letter typed with Control.
char ControlLetter(const KeyPress& key);

}  // namespace korvane
