// The system side of a window.
//
// WindowHost is the system window of one CWindow (the Qt layer gives each
// window a child widget in the frame's MDI area); WindowSystem is the frame
// that creates them. CWindow and every window family talk to the system only
// through these two interfaces, so the framework runs in tests without a
// display.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/canvas.hpp"
#include "ui/keyboard_state.hpp"
#include "ui/text_box.hpp"

namespace korvane {

class CWindow;

enum class ScrollOrientation { Vertical, Horizontal };

// Scroll bar actions, passed to VScroll and HScroll with the position.
enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom, EndScroll };

struct ScrollBarSetting {
  int minimum = 0;
  int maximum = 0;
  int value = 0;
  int page = 1;
  bool operator==(const ScrollBarSetting&) const = default;
};

enum class WindowShowState { Normal, Maximised, Minimised };

// Which scroll bars the system window carries (16 pixels along the right
// and bottom edges).
struct ScrollBarRequest {
  bool vertical = false;
  bool horizontal = false;
};

inline constexpr int kScrollBarWidth = 16;

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  virtual void SetTitle(std::string_view title) = 0;
  // Schedules a paint of the whole content (DoUpdate).
  virtual void Invalidate() = 0;
  // The drawable content: (0,0) to the client size less the scroll bars.
  virtual Rect ContentRect() const = 0;
  // The position of the system window in the frame's client area.
  virtual Rect FrameRect() const = 0;
  virtual void MoveFrame(const Rect& frame) = 0;
  virtual WindowShowState ShowState() const = 0;
  // Asks the system window to close; the window object is destroyed
  // through the system afterwards (possibly at once).
  virtual void RequestClose() = 0;
  // Restores a minimised window and activates it.
  virtual void BringToFront() = 0;

  // Drawing outside paint: a canvas over the window's backing image, or
  // null while a paint is in progress or no image exists. Every successful
  // BeginDrawing is matched by one EndDrawing; nesting is allowed.
  virtual Canvas* BeginDrawing() = 0;
  virtual void EndDrawing() = 0;

  virtual void SetScrollBar(ScrollOrientation orientation, const ScrollBarSetting& setting) = 0;
  virtual ScrollBarSetting ScrollBar(ScrollOrientation orientation) const = 0;

  // A platform text box inside the content, owned by the caller; null where
  // the system has none (the window then keeps its text to itself).
  virtual std::unique_ptr<TextBox> CreateTextBox(const TextBoxOptions&) { return nullptr; }
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Creates the system window of `window` (the frame's command 32001): at
  // `frame` when given, else at the system's default place. On success the
  // system takes the window (it is destroyed with its system window) and
  // returns its host, already attached; on failure returns null and leaves
  // `window` with the caller.
  virtual WindowHost* CreateChild(std::unique_ptr<CWindow>& window, std::optional<Rect> frame,
                                  ScrollBarRequest bars) = 0;
  // The size of the area windows are placed in (the frame's client area).
  virtual Point ScreenSize() const = 0;
  virtual KeyState ReadKeys() const = 0;
  // Check mark of a menu item (list window items carry one while open).
  virtual void SetMenuCheck(int commandId, bool checked) = 0;
  virtual void Beep() = 0;
};

}  // namespace korvane
