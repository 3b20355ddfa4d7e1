// The button bar a window can carry at its top: button records, hit test
// and drawing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.hpp"

namespace korvane {

enum class ButtonStyle : std::int16_t { Normal = 0, Pressed = 1, Flat = 2, Framed = 3, NoBevel = 4 };

// Size class: 0 narrower than 32 pixels (16-pixel icon), 1 from 32 to 49
// pixels (32-pixel icon), 2 from 50 pixels (text, no icon).
enum class ButtonSizeClass : std::int16_t { Small = 0, Medium = 1, Large = 2 };

inline constexpr std::size_t kButtonHelpTextMax = 62;
inline constexpr std::size_t kInitialButtonCapacity = 20;

struct ButtonRecord {
  ButtonStyle style = ButtonStyle::Normal;
  std::int16_t icon = 0;
  ButtonSizeClass sizeClass = ButtonSizeClass::Small;
  Rect rect;
  std::string helpText;  // at most kButtonHelpTextMax characters
  bool operator==(const ButtonRecord&) const = default;
};

ButtonSizeClass SizeClassForWidth(int width);

class ButtonBar {
 public:
  void Reserve(std::size_t capacity);
  // Returns the new button's index.
  int Add(int icon, const Rect& rect, std::string_view helpText, ButtonStyle style);
  // Returns false for an index outside the bar.
  bool Change(int index, int icon, std::string_view helpText);
  bool SetStyle(int index, ButtonStyle style);
  bool SetRect(int index, const Rect& rect);
  // The index of the button under `p`, or -1.
  int Hit(Point p) const;
  void DrawAll(Canvas& canvas) const;
  void Clear() { buttons_.clear(); }

  const std::vector<ButtonRecord>& buttons() const { return buttons_; }
  std::size_t capacity() const { return capacity_; }
  int count() const { return static_cast<int>(buttons_.size()); }

 private:
  static void DrawButton(Canvas& canvas, const ButtonRecord& button);
  std::vector<ButtonRecord> buttons_;
  std::size_t capacity_ = 0;
};

}  // namespace korvane
