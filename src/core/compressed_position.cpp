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

constexpr ByteSet kTableBytes =
    ByteSet::One('/') | ByteSet::One('\\') | kUpperCaseBytes | ByteSet::Range('a', 'j');
constexpr ByteSet kCsBytes = ByteSet::One(' ') | kBase91Bytes;

// The checked bytes: table, y[4], x[4], symbol code, then c, s and t. The
// first four rules are the ten-byte form.
constexpr std::array<ByteRule, 5> kCompressedRules{{
    {0, 1, kTableBytes},
    {1, 4, kBase91Bytes},  // y
    {5, 4, kBase91Bytes},  // x
    {9, 1, kPrintableBytes},
    {10, 3, kCsBytes},  // c, s, t
}};
constexpr std::size_t kRulesWithoutCs = 4;

int Base91(char c) { return static_cast<unsigned char>(c) - 33; }

double FourBase91(std::string_view four) {
  double v = 0;
  for (char c : four) v = v * 91 + Base91(c);
  return v;
}

}  // namespace

LayoutCheck CheckCompressedPosition(std::string_view text, std::size_t offset) {
  if (offset > text.size()) return {NotDecodedReason::TooShort, 0};
  const std::string_view form = text.substr(offset, kCompressedPositionLength);
  // Ten bytes at the very end: "cs" and the type byte were three spaces,
  // cut with the line's trailing blanks.
  const bool cut = form.size() == kCompressedWithoutCsLength;
  const std::span<const ByteRule> rules(kCompressedRules.data(), cut ? kRulesWithoutCs : kCompressedRules.size());
  LayoutCheck check = CheckLayout(form, rules);
  check.at += offset;
  return check;
}

bool IsCutCompressedPosition(std::string_view text, std::size_t offset) {
  if (offset > text.size()) return false;
  const std::string_view form = text.substr(offset, kCompressedPositionLength);
  // Nine bytes or more (past the latitude and most of the longitude), but
  // neither the ten-byte form at the end nor the whole thirteen.
  if (form.size() < 9 || form.size() >= kCompressedPositionLength || form.size() == kCompressedWithoutCsLength) {
    return false;
  }
  for (const ByteRule& rule : kCompressedRules) {
    for (std::size_t i = rule.at; i < rule.at + rule.count && i < form.size(); ++i) {
      if (!rule.allowed.Contains(static_cast<unsigned char>(form[i]))) return false;
    }
  }
  return true;
}

LayoutCheck CheckShortCompressed(std::string_view text, std::size_t offset) {
  static constexpr std::array<ByteRule, 2> kShortRules{{
      {0, 6, kBase91Bytes},     // latitude and longitude, three each
      {6, 1, kPrintableBytes},  // the symbol code and the extra bits
  }};
  if (offset > text.size()) return {NotDecodedReason::TooShort, text.size()};
  LayoutCheck check = CheckLayout(text.substr(offset, 7), kShortRules);
  check.at += offset;
  if (check.fits() && offset > 0 && IsCutCompressedPosition(text, offset - 1)) {
    return {NotDecodedReason::TooShort, text.size()};
  }
  return check;
}

std::optional<CompressedWire> CompressedWireAt(std::string_view text, std::size_t offset) {
  if (!CheckCompressedPosition(text, offset).fits()) return std::nullopt;
  const std::string_view form = text.substr(offset, kCompressedPositionLength);
  CompressedWire w;
  w.length = form.size();
  w.table = form[0];
  w.y = form.substr(1, 4);
  w.x = form.substr(5, 4);
  w.symbolCode = form[9];
  if (w.length == kCompressedPositionLength) {
    w.c = form[10];
    w.s = form[11];
    w.t = form[12];
  }
  return w;
}

bool FitsCompressedPosition(std::string_view text, std::size_t offset) {
  return CheckCompressedPosition(text, offset).fits();
}

// «/5L!!<*e7>{?!»: 49.5 N, 72.75 W, symbol ">", range 20 miles.
std::optional<CompressedPosition> ReadCompressedPosition(std::string_view text, std::size_t offset) {
  const auto w = CompressedWireAt(text, offset);
  if (!w) return std::nullopt;
  CompressedPosition p;
  p.length = w->length;
  const double latitude = 90.0 - FourBase91(w->y) / kLatitudeDivisor;
  const double longitude = -180.0 + FourBase91(w->x) / kLongitudeDivisor;
  p.y = static_cast<std::int32_t>(std::trunc(kYAtEquator - latitude * kUnitsPerDegree));
  p.x = static_cast<std::int32_t>(std::trunc(kXAtGreenwich + longitude * kUnitsPerDegree));
  p.symbolTable = (w->table >= 'a' && w->table <= 'j') ? static_cast<char>(w->table - 'a' + '0') : w->table;
  p.symbolCode = w->symbolCode;

  if (w->c == kNoCourseSpeed || !IsBase91Character(w->s)) return p;
  const bool gga = IsBase91Character(w->t) && (Base91(w->t) & kFixSourceMask) == kFixSourceGga;
  if (gga) {
    p.extra = CompressedExtra::Altitude;
    const double feet = std::pow(1.002, Base91(w->c) * 91 + Base91(w->s));
    p.altitudeFeet = feet > 2.0e9 ? 2000000000 : static_cast<std::int32_t>(std::trunc(feet));
  } else if (w->c == kRangeByte) {
    p.extra = CompressedExtra::Range;
    p.rangeMiles = static_cast<std::int32_t>(std::trunc(2.0 * std::pow(1.08, Base91(w->s))));
  } else if (Base91(w->c) <= 89) {
    p.extra = CompressedExtra::CourseSpeed;
    const int course = Base91(w->c) * 4;
    p.course = static_cast<std::int16_t>(course == 0 ? 360 : course);
    p.speed = static_cast<std::int16_t>(std::trunc(std::pow(1.08, Base91(w->s)) - 1.0));
  }
  return p;
}

}  // namespace korvane
