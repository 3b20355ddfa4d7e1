// Colours: the 8-colour text palette and RGB values.
#pragma once

#include <cstdint>

namespace korvane {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

// Foreground colour indices of the text palette.
enum class TextColour : int { Black = 0, Yellow, Magenta, Red, Cyan, Green, Blue, White };

inline constexpr int kTextPaletteSize = 8;

// The text palette; an index outside 0..7 means 0 (black).
constexpr Rgb TextPaletteColour(int index) {
  constexpr Rgb kPalette[kTextPaletteSize] = {
      {0, 0, 0},       {252, 243, 5}, {242, 8, 132}, {221, 8, 6},
      {2, 171, 234},   {0, 176, 17},  {0, 0, 212},   {255, 255, 255},
  };
  return (index < 0 || index >= kTextPaletteSize) ? kPalette[0] : kPalette[index];
}

// The standard brushes.
inline constexpr Rgb kBrushBlack{0, 0, 0};
inline constexpr Rgb kBrushWhite{255, 255, 255};
inline constexpr Rgb kBrushGrey{128, 128, 128};
inline constexpr Rgb kBrushLightGrey{192, 192, 192};
inline constexpr Rgb kBrushDarkGrey{64, 64, 64};

// Host colours are 16 bits a channel; the top byte is the 8-bit value.
constexpr Rgb RgbFrom16(std::uint16_t r, std::uint16_t g, std::uint16_t b) {
  return {static_cast<std::uint8_t>(r >> 8), static_cast<std::uint8_t>(g >> 8),
          static_cast<std::uint8_t>(b >> 8)};
}

}  // namespace korvane
