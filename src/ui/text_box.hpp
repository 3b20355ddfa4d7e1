// TextBox: the platform's multi-line text box that a text window shows its
// text in. The window system makes one inside a window's content
// (WindowHost::CreateTextBox); the Qt layer realises it with a plain-text
// editor widget. Texts cross this interface with carriage-return-line-feed
// line ends.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.hpp"

namespace korvane {

enum class TextBoxEditing { ReadOnly, Editable };

struct TextBoxOptions {
  TextBoxEditing editing = TextBoxEditing::ReadOnly;
  bool verticalScrollBar = true;
};

class TextBox {
 public:
  virtual ~TextBox() = default;
  virtual void SetText(std::string_view text) = 0;
  virtual std::string Text() const = 0;
  // Where the box lies in the window's content.
  virtual void SetRect(const Rect& rect) = 0;
  virtual void Cut() = 0;
  virtual void Copy() = 0;
};

}  // namespace korvane
