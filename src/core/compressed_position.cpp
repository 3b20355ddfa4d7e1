#include "core/compressed_position.hpp"

#include <cmath>

#include "core/coordinates.hpp"

namespace korvane {

namespace {

constexpr double kLatitudeDivisor = 380926.0;
constexpr double kLongitudeDivisor = 190463.0;
constexpr char kRangeByte = '{';
constexpr char kNoCourseSpeed = ' ';
// Bits 3 and 4 of the type byte name the source of the fix; 2 is GGA.
constexpr int kFixSourceMask = 0x18;
constexpr int kFixSourceGga = 0x10;

bool IsTableCharacter(char c) {
  return c == '/' || c == '\\' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'j');
}

int Base91(char c) { return static_cast<unsigned char>(c) - 33; }

double FourBase91(std::string_view four) {
  double v = 0;
  for (char c : four) v = v * 91 + Base91(c);
  return v;
}

}  // namespace

bool FitsCompressedPosition(std::string_view text, std::size_t offset) {
  if (offset > text.size()) return false;
  const std::size_t left = text.size() - offset;
  // Ten bytes at the very end: "cs" and the type byte were three spaces,
  // cut with the line's trailing blanks.
  if (left < kCompressedPositionLength && left != kCompressedWithoutCsLength) return false;
  const std::string_view t = text.substr(offset, left < kCompressedPositionLength ? left : kCompressedPositionLength);
  if (!IsTableCharacter(t[0])) return false;
  for (std::size_t i = 1; i <= 8; ++i) {
    if (!IsBase91Character(t[i])) return false;
  }
  if (t[9] < '!' || t[9] > '~') return false;
  for (std::size_t i = 10; i < t.size(); ++i) {
    if (t[i] != ' ' && !IsBase91Character(t[i])) return false;
  }
  return true;
}

// «/5L!!<*e7>{?!»: 49.5 N, 72.75 W, symbol ">", range 20 miles.
std::optional<CompressedPosition> ReadCompressedPosition(std::string_view text, std::size_t offset) {
  if (!FitsCompressedPosition(text, offset)) return std::nullopt;
  const std::string_view t = text.substr(offset, kCompressedPositionLength);
  CompressedPosition p;
  p.length = t.size();
  const double latitude = 90.0 - FourBase91(t.substr(1, 4)) / kLatitudeDivisor;
  const double longitude = -180.0 + FourBase91(t.substr(5, 4)) / kLongitudeDivisor;
  p.y = static_cast<std::int32_t>(std::trunc(kYAtEquator - latitude * kUnitsPerDegree));
  p.x = static_cast<std::int32_t>(std::trunc(kXAtGreenwich + longitude * kUnitsPerDegree));
  p.symbolTable = (t[0] >= 'a' && t[0] <= 'j') ? static_cast<char>(t[0] - 'a' + '0') : t[0];
  p.symbolCode = t[9];

  if (t.size() < kCompressedPositionLength) return p;
  const char c = t[10], s = t[11], type = t[12];
  if (c == kNoCourseSpeed || !IsBase91Character(s)) return p;
  const bool gga = IsBase91Character(type) && (Base91(type) & kFixSourceMask) == kFixSourceGga;
  if (gga) {
    p.extra = CompressedExtra::Altitude;
    const double feet = std::pow(1.002, Base91(c) * 91 + Base91(s));
    p.altitudeFeet = feet > 2.0e9 ? 2000000000 : static_cast<std::int32_t>(std::trunc(feet));
  } else if (c == kRangeByte) {
    p.extra = CompressedExtra::Range;
    p.rangeMiles = static_cast<std::int32_t>(std::trunc(2.0 * std::pow(1.08, Base91(s))));
  } else if (Base91(c) <= 89) {
    p.extra = CompressedExtra::CourseSpeed;
    const int course = Base91(c) * 4;
    p.course = static_cast<std::int16_t>(course == 0 ? 360 : course);
    p.speed = static_cast<std::int16_t>(std::trunc(std::pow(1.08, Base91(s)) - 1.0));
  }
  return p;
}

}  // namespace korvane
