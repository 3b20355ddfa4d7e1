// What a list reaches outside itself for: the beep, the status strip and
// alert box, the clipboard, repainting, the scroll bars, the cursor and the
// window-location table's private state. The list window realises it on its
// host; tests record it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

class ListEffects {
 public:
  virtual ~ListEffects() = default;
  virtual void Beep() = 0;
  virtual void ShowStatus(std::string_view text) = 0;
  virtual void Alert(std::string_view text) = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  virtual void InvalidateAll() = 0;
  virtual void SetScrollBars(std::int32_t verticalMaximum, std::int32_t verticalPosition,
                             int horizontalMaximum, int horizontalPosition) = 0;
  virtual void SetResizeCursor(bool on) = 0;
  // The column layout kept in the window-location table for this list kind.
  virtual void StoreColumnLayout(std::string_view bytes) = 0;
};

// The search text of Find, shared by every list window (the application
// state owns one).
inline constexpr std::size_t kSearchTextLength = 255;
struct ListSearch {
  std::string text;
};

}  // namespace korvane
