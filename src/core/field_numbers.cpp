#include "core/field_numbers.hpp"

#include <limits>

namespace korvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename T>
T ReadClamped(std::string_view field, std::size_t pos) {
  constexpr long long kMax = std::numeric_limits<T>::max();
  constexpr long long kMin = std::numeric_limits<T>::min();
  std::size_t i = pos;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
    negative = field[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < field.size() && IsDigit(field[i]); ++i) {
    value = value * 10 + (field[i] - '0');
    if (value > kMax + 1) value = kMax + 1;  // stays far from overflow
  }
  if (negative) value = -value;
  if (value > kMax) return static_cast<T>(kMax);
  if (value < kMin) return static_cast<T>(kMin);
  return static_cast<T>(value);
}

}  // namespace

std::int16_t ReadNumberAt(std::string_view field, std::size_t pos) {
  return ReadClamped<std::int16_t>(field, pos);
}

std::int32_t ReadLongNumberAt(std::string_view field, std::size_t pos) {
  return ReadClamped<std::int32_t>(field, pos);
}

std::optional<int> HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

std::optional<int> ReadHexDigits(std::string_view field, std::size_t pos, std::size_t count) {
  if (pos > field.size() || field.size() - pos < count) return std::nullopt;
  int value = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const auto digit = HexDigitValue(field[pos + k]);
    if (!digit) return std::nullopt;
    value = value * 16 + *digit;
  }
  return value;
}

int LowBitsDigit(std::string_view field, std::size_t pos) {
  return pos < field.size() ? (static_cast<unsigned char>(field[pos]) & 0x0F) : 0;
}

bool IsBlankValue(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c != '.' && c != ' ') return false;
  }
  return true;
}

}  // namespace korvane
