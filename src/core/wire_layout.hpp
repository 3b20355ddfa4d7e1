// Byte layouts as data: the checked bytes of a fixed wire layout written as
// a table of byte ranges, and the one loop that walks such a table. The
// loop says whether the bytes fit and, when they do not, where and why, so
// that a decoder's refusal carries its reason.
//
//   constexpr ByteRule kRules[] = {{0, 1, kTableBytes}, {1, 8, kBase91Bytes}};
//   CheckLayout("/5L!!<*e7", kRules)  -> fits
//   CheckLayout("/5L!|<*e7", kRules)  -> byte out of range at 4
//   CheckLayout("/5L!", kRules)       -> too short at 4
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/not_decoded.hpp"

namespace korvane {

// The values one byte may take: up to four inclusive ranges.
class ByteSet {
 public:
  static constexpr std::size_t kMaxRanges = 4;

  constexpr ByteSet() = default;
  // The bytes from `low` to `high`.
  static constexpr ByteSet Range(unsigned char low, unsigned char high) {
    ByteSet set;
    set.ranges_[0] = {low, high};
    set.count_ = 1;
    return set;
  }
  static constexpr ByteSet One(char c) {
    const auto b = static_cast<unsigned char>(c);
    return Range(b, b);
  }
  // Either set's bytes (the ranges of both, at most four in all).
  constexpr ByteSet operator|(const ByteSet& other) const {
    ByteSet set = *this;
    for (std::size_t i = 0; i < other.count_ && set.count_ < kMaxRanges; ++i) set.ranges_[set.count_++] = other.ranges_[i];
    return set;
  }
  constexpr bool Contains(unsigned char c) const {
    for (std::size_t i = 0; i < count_; ++i) {
      if (c >= ranges_[i].low && c <= ranges_[i].high) return true;
    }
    return false;
  }

 private:
  struct Bounds {
    unsigned char low = 0;
    unsigned char high = 0;
  };
  std::array<Bounds, kMaxRanges> ranges_{};
  std::size_t count_ = 0;
};

// `count` bytes from offset `at`, each within `allowed`.
struct ByteRule {
  std::size_t at = 0;
  std::size_t count = 1;
  ByteSet allowed;
};

struct LayoutCheck {
  NotDecodedReason reason = NotDecodedReason::None;  // None, TooShort or ByteOutOfRange
  std::size_t at = 0;  // the first byte outside its set, or where the bytes end
  constexpr bool fits() const { return reason == NotDecodedReason::None; }
};

// The length check first (too short when the bytes end before the last
// byte a rule names), then the rules in order: the first byte outside its
// set is out of range.
constexpr LayoutCheck CheckLayout(std::string_view bytes, std::span<const ByteRule> rules) {
  std::size_t end = 0;
  for (const ByteRule& rule : rules) end = rule.at + rule.count > end ? rule.at + rule.count : end;
  if (bytes.size() < end) return {NotDecodedReason::TooShort, bytes.size()};
  for (const ByteRule& rule : rules) {
    for (std::size_t i = rule.at; i < rule.at + rule.count; ++i) {
      if (!rule.allowed.Contains(static_cast<unsigned char>(bytes[i]))) return {NotDecodedReason::ByteOutOfRange, i};
    }
  }
  return {};
}

// The byte sets the position forms share.
inline constexpr ByteSet kBase91Bytes = ByteSet::Range('!', '{');
inline constexpr ByteSet kPrintableBytes = ByteSet::Range('!', '~');  // a symbol code
inline constexpr ByteSet kDigitBytes = ByteSet::Range('0', '9');
inline constexpr ByteSet kUpperCaseBytes = ByteSet::Range('A', 'Z');

}  // namespace korvane
