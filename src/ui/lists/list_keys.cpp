/*
 * Maps a key press to a list action or a Control-letter, testing the navigation mark first in both
 * cases because the same codes serve both uses.
 */
#include "ui/lists/list_keys.hpp"

namespace korvane {

namespace {

ListKey KeyFromCode(int code) {
  switch (code) {
    case list_key::kEnter:
    case list_key::kEnterAlternate: return ListKey::Enter;
    case list_key::kEnd: return ListKey::End;
    case list_key::kHome: return ListKey::Home;
    case list_key::kPageUp: return ListKey::PageUp;
    case list_key::kPageDown: return ListKey::PageDown;
    case list_key::kUp: return ListKey::Up;
    case list_key::kDown: return ListKey::Down;
    case list_key::kLeft: return ListKey::Left;
    case list_key::kRight: return ListKey::Right;
    case '?': return ListKey::Query;
    default: return ListKey::Other;
  }
}

}  // namespace

ListKey ClassifyListKey(const KeyPress& key) {
  if (key.Has(kModNavigationKey)) return KeyFromCode(key.code);
  // Must precede the Control test, or Control-M would not act as Enter. ControlLetter still
  // answers 'M' for that key, so the two results can overlap.
  if (key.code == list_key::kEnter) return ListKey::Enter;
  if (key.code < 32 && key.Has(kModControl)) return ListKey::Other;  // a Control-letter
  return KeyFromCode(key.code);
}

char ControlLetter(const KeyPress& key) {
  if (key.Has(kModNavigationKey) || !key.Has(kModControl)) return 0;
  // Code 19 with Control and no navigation mark gives 'S', while ClassifyListKey answers Other for
  // it.
  if (key.code >= 1 && key.code <= 26) return static_cast<char>('A' + key.code - 1);
  if (key.code >= 'a' && key.code <= 'z') return static_cast<char>(key.code - 'a' + 'A');
  if (key.code >= 'A' && key.code <= 'Z') return static_cast<char>(key.code);
  return 0;
}

}  // namespace korvane
