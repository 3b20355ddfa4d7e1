#include "devices/gps/nmea_values.hpp"

#include <cmath>
#include <cstddef>
#include <limits>

namespace korvane {

namespace {

constexpr std::int32_t kUnitsPerMinute = 6000;
constexpr std::int32_t kUnitsPerSecond = 100;
constexpr int kMinutesPerDegree = 60;
constexpr int kLatitudeDegreeDigits = 2;
constexpr int kLongitudeDegreeDigits = 3;
constexpr std::int32_t kLargestLatitude = 90 * kUnitsPerDegree;
constexpr std::int32_t kLargestLongitude = 180 * kUnitsPerDegree;
constexpr std::size_t kThousandthDigits = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitsValue(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return !text.empty();
}

template <typename T>
T Clamped(double value) {
  if (value > static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (value < static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(value);
}

// Degrees, minutes and thousandths of a minute as hundredths of an
// arc-second; absent when the field is not of the form.
std::optional<std::int32_t> AngleField(std::string_view field, std::size_t degreeDigits, std::int32_t largest) {
  const std::size_t point = degreeDigits + 2;
  if (field.size() <= point || field[point] != '.' || !AllDigits(field.substr(0, point))) return std::nullopt;
  const int degrees = DigitsValue(field.substr(0, degreeDigits));
  const int minutes = DigitsValue(field.substr(degreeDigits, 2));
  if (minutes >= kMinutesPerDegree) return std::nullopt;
  int thousandths = 0;
  bool digits = true;
  for (std::size_t k = 1; k <= kThousandthDigits; ++k) {
    const std::size_t at = point + k;
    digits = digits && at < field.size() && IsDigit(field[at]);
    thousandths = thousandths * 10 + (digits ? field[at] - '0' : 0);
  }
  const int milliArcSeconds = thousandths * 60;
  const std::int32_t value = degrees * kUnitsPerDegree + minutes * kUnitsPerMinute +
                             (milliArcSeconds / 1000) * kUnitsPerSecond + (milliArcSeconds % 1000) / 10;
  if (value > largest) return std::nullopt;
  return value;
}

char Upper(std::string_view letter) {
  if (letter.size() != 1) return 0;
  const char c = letter.front();
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::optional<std::int32_t> TimeOfDayField(std::string_view field) {
  if (field.size() < 6 || !AllDigits(field.substr(0, 6))) return std::nullopt;
  return DigitsValue(field.substr(0, 2)) * 3600 + DigitsValue(field.substr(2, 2)) * 60 +
         DigitsValue(field.substr(4, 2));
}

std::optional<InternalPoint> PositionFields(std::string_view latitude, std::string_view northSouth,
                                            std::string_view longitude, std::string_view eastWest) {
  const auto north = AngleField(latitude, kLatitudeDegreeDigits, kLargestLatitude);
  const auto east = AngleField(longitude, kLongitudeDegreeDigits, kLargestLongitude);
  if (!north || !east) return std::nullopt;
  if (*north == 0 && *east == 0) return std::nullopt;
  InternalPoint point;
  switch (Upper(northSouth)) {
    case 'N': point.y = kYAtEquator - *north; break;
    case 'S': point.y = kYAtEquator + *north; break;
    default: return std::nullopt;
  }
  switch (Upper(eastWest)) {
    case 'E': point.x = kXAtGreenwich + *east; break;
    case 'W': point.x = kXAtGreenwich - *east; break;
    default: return std::nullopt;
  }
  return point;
}

std::optional<std::int64_t> WholeNumberField(std::string_view field) {
  bool negative = false;
  if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
    negative = field.front() == '-';
    field.remove_prefix(1);
  }
  if (field.empty() || !IsDigit(field.front())) return std::nullopt;
  std::int64_t value = 0;
  // A field holds at most 15 characters, so the value cannot overflow.
  for (std::size_t i = 0; i < field.size() && IsDigit(field[i]); ++i) value = value * 10 + (field[i] - '0');
  return negative ? -value : value;
}

std::optional<double> DecimalField(std::string_view field) {
  bool negative = false;
  if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
    negative = field.front() == '-';
    field.remove_prefix(1);
  }
  double value = 0;
  double scale = 0;  // 0 before the point, then the place of the next digit
  bool anyDigit = false;
  for (const char c : field) {
    if (IsDigit(c)) {
      anyDigit = true;
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        value += (c - '0') * scale;
        scale /= 10;
      }
    } else if (c == '.' && scale == 0) {
      scale = 0.1;
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;
  return negative ? -value : value;
}

std::optional<std::int32_t> AltitudeFeetField(std::string_view value, std::string_view unit) {
  const auto whole = WholeNumberField(value);
  if (!whole) return std::nullopt;
  switch (Upper(unit)) {
    case 'M': return Clamped<std::int32_t>(std::trunc(static_cast<double>(*whole) * kFeetPerMetre));
    case 'F': return Clamped<std::int32_t>(static_cast<double>(*whole));
    default: return 0;
  }
}

std::optional<std::int16_t> SpeedMphField(std::string_view value, std::string_view unit) {
  const auto speed = DecimalField(value);
  if (!speed) return std::nullopt;
  switch (Upper(unit)) {
    case 'K': return Clamped<std::int16_t>(std::trunc(*speed * kMphPerKmh));
    case 'N': return Clamped<std::int16_t>(std::trunc(*speed * kMphPerKnot));
    case 'S': return Clamped<std::int16_t>(std::trunc(*speed));
    default: return 0;
  }
}

std::optional<std::int16_t> CourseField(std::string_view field) {
  const auto whole = WholeNumberField(field);
  if (!whole) return std::nullopt;
  return Clamped<std::int16_t>(static_cast<double>(*whole));
}

}  // namespace korvane
