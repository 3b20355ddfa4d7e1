#include "devices/df/direction_finding_line.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace korvane {

namespace {

// A decimal integer from `at`: leading blanks and a sign allowed; no digits
// reads 0. Saturates at the 16-bit limits.
std::int16_t NumberAt(std::string_view text, std::size_t at) {
  std::size_t i = at;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
    value = std::min<long>(value * 10 + (text[i] - '0'), 100000);
    ++i;
  }
  if (negative) value = -value;
  return static_cast<std::int16_t>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

std::optional<DirectionFindingLine> ParseDirectionFindingLine(std::string_view text) {
  if (!text.empty() && text[0] == '%') {
    if (text.size() >= 6 && text[4] == '/') return DirectionFindingLine{NumberAt(text, 1), NumberAt(text, 5)};
    if (text.size() >= 7 && text[6] == '/') return DirectionFindingLine{NumberAt(text, 1), NumberAt(text, 7)};
    return std::nullopt;
  }
  if (text.size() == 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return DirectionFindingLine{NumberAt(text, 0), kBareBearingQuality};
  }
  return std::nullopt;
}

std::int16_t TrueBearing(std::int16_t bearing, std::int16_t course) {
  if (course <= 0 || course >= 360) return bearing;
  int sum = bearing + course;
  if (sum > 360) sum -= 360;
  return static_cast<std::int16_t>(sum);
}

PixelOffset BearingLineOffset(int bearing) {
  const double radians = bearing * std::numbers::pi / 180.0;
  return {static_cast<std::int16_t>(std::trunc(1000.0 * std::sin(radians))),
          static_cast<std::int16_t>(std::trunc(-1000.0 * std::cos(radians)))};
}

int BearingPenSize(int quality) {
  if (quality >= 4 && quality <= 6) return 2;
  if (quality >= 7 && quality <= 9) return 3;
  return 1;
}

}  // namespace korvane
