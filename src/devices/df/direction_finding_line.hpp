// The lines a direction finder (or another station's report) gives: a
// bearing in degrees and a quality figure, in one of three forms tried in
// this order:
//
//   %123/7     "%" at 0, at least 6 characters, "/" at 4: bearing from 1, quality from 5
//   %123.4/7   "%" at 0, "/" at 6: bearing from 1, quality from 7
//   123        exactly three digits: the bearing, quality 7
//
// A number is a decimal integer: leading blanks and a sign allowed, reading
// stops at the first character that is not a digit.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvane {

struct DirectionFindingLine {
  std::int16_t bearing = 0;  // degrees, as read
  std::int16_t quality = 0;
  bool operator==(const DirectionFindingLine&) const = default;
};

inline constexpr std::int16_t kBareBearingQuality = 7;

std::optional<DirectionFindingLine> ParseDirectionFindingLine(std::string_view text);

// A bearing measured from a moving vehicle made true: when 0 < course < 360
// the course is added and 360 taken off a sum above 360 (so 270 + 90 stays
// 360); otherwise the bearing stays as read.
std::int16_t TrueBearing(std::int16_t bearing, std::int16_t course);

// The pixel offset of a 1000-pixel bearing line (0 degrees points up).
struct PixelOffset {
  std::int16_t dx = 0;
  std::int16_t dy = 0;
  bool operator==(const PixelOffset&) const = default;
};
PixelOffset BearingLineOffset(int bearing);

// The pen of a quality: 4 to 6 two pixels, 7 to 9 three, else one.
int BearingPenSize(int quality);

}  // namespace korvane
