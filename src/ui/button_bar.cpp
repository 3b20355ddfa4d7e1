#include "ui/button_bar.hpp"

#include "platform/palette.hpp"

namespace korvane {

namespace {
std::string CutHelp(std::string_view text) {
  return std::string(text.substr(0, std::min(text.size(), kButtonHelpTextMax)));
}
}  // namespace

ButtonSizeClass SizeClassForWidth(int width) {
  if (width < 32) return ButtonSizeClass::Small;
  if (width < 50) return ButtonSizeClass::Medium;
  return ButtonSizeClass::Large;
}

void ButtonBar::Reserve(std::size_t capacity) {
  if (capacity > capacity_) capacity_ = capacity;
  buttons_.reserve(capacity_);
}

int ButtonBar::Add(int icon, const Rect& rect, std::string_view helpText, ButtonStyle style) {
  if (capacity_ == 0) Reserve(kInitialButtonCapacity);
  // The bar grows past its capacity rather than dropping a button.
  if (buttons_.size() >= capacity_) Reserve(capacity_ * 2);
  ButtonRecord b;
  b.style = style;
  b.icon = static_cast<std::int16_t>(icon);
  b.sizeClass = SizeClassForWidth(rect.width());
  b.rect = rect;
  b.helpText = CutHelp(helpText);
  buttons_.push_back(std::move(b));
  return count() - 1;
}

bool ButtonBar::Change(int index, int icon, std::string_view helpText) {
  if (index < 0 || index >= count()) return false;
  auto& b = buttons_[static_cast<std::size_t>(index)];
  b.icon = static_cast<std::int16_t>(icon);
  b.helpText = CutHelp(helpText);
  return true;
}

bool ButtonBar::SetStyle(int index, ButtonStyle style) {
  if (index < 0 || index >= count()) return false;
  buttons_[static_cast<std::size_t>(index)].style = style;
  return true;
}

bool ButtonBar::SetRect(int index, const Rect& rect) {
  if (index < 0 || index >= count()) return false;
  auto& b = buttons_[static_cast<std::size_t>(index)];
  b.rect = rect;
  b.sizeClass = SizeClassForWidth(rect.width());
  return true;
}

int ButtonBar::Hit(Point p) const {
  for (int i = 0; i < count(); ++i) {
    if (buttons_[static_cast<std::size_t>(i)].rect.Contains(p)) return i;
  }
  return -1;
}

void ButtonBar::DrawAll(Canvas& canvas) const {
  for (const auto& b : buttons_) DrawButton(canvas, b);
}

void ButtonBar::DrawButton(Canvas& canvas, const ButtonRecord& b) {
  const Rect& r = b.rect;
  canvas.PenSize(1, 1);
  canvas.ForeColourRgb(kBrushLightGrey);
  canvas.PaintRect(r);
  if (b.style != ButtonStyle::Flat && b.style != ButtonStyle::NoBevel) {
    // Raised: white top-left, dark grey bottom-right; pressed: the reverse.
    const bool sunken = b.style == ButtonStyle::Pressed;
    canvas.ForeColourRgb(sunken ? kBrushGrey : kBrushWhite);
    canvas.MoveTo(r.left, r.bottom - 1);
    canvas.LineTo(r.left, r.top);
    canvas.LineTo(r.right - 1, r.top);
    canvas.ForeColourRgb(sunken ? kBrushWhite : kBrushGrey);
    canvas.LineTo(r.right - 1, r.bottom - 1);
    canvas.LineTo(r.left, r.bottom - 1);
  }
  if (b.style == ButtonStyle::Framed) {
    canvas.ForeColourRgb(kBrushBlack);
    canvas.FrameRect(r);
  }
  canvas.ForeColourRgb(kBrushBlack);
  if (b.sizeClass == ButtonSizeClass::Large) {
    const FontMetrics m = canvas.GetFontMetrics();
    const int w = canvas.TextWidth(b.helpText);
    canvas.MoveTo(r.left + std::max(2, (r.width() - w) / 2),
                  r.top + (r.height() + m.ascent - m.descent) / 2);
    canvas.DrawText(b.helpText);
  } else {
    const int size = b.sizeClass == ButtonSizeClass::Small ? 16 : 32;
    canvas.DrawIcon(b.icon, {r.left + (r.width() - size) / 2, r.top + (r.height() - size) / 2}, size);
  }
}

}  // namespace korvane
