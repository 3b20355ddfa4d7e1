// Telemetry in today's two text forms:
//
// - base-91 comment telemetry: "|ss11|" to "|ss1122334455!"|" anywhere in
//   a comment, two base-91 characters each for the sequence number, one to
//   five analog values (0..8280) and, as a sixth pair, the eight digital
//   bits. It is taken out of the comment.
// - "T#" reports with values of any width, with decimals and a minus sign
//   ("T#005,1.5,-3,12,0,0,00000000"), and "MIC" in place of the sequence
//   ("T#MIC199,000,255,073,123,01101001", the comma after "MIC" optional).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/telemetry.hpp"

namespace korvane {

inline constexpr std::size_t kCommentTelemetryMinimum = 6;   // "|ss11|"
inline constexpr std::size_t kCommentTelemetryMaximum = 16;  // "|ss1122334455!"|"

struct CommentTelemetry {
  std::uint16_t sequence = 0;
  std::size_t analogCount = 0;  // 1..5
  std::array<std::int16_t, kTelemetryAnalogValues> analog{};
  bool hasBits = false;
  std::uint8_t bits = 0;
  std::size_t at = 0;      // where the form began in the comment
  std::size_t length = 0;  // its bytes, both bars included
  bool operator==(const CommentTelemetry&) const = default;
};

// The first "|...|" in `comment` that fits the form exactly.
std::optional<CommentTelemetry> FindCommentTelemetry(std::string_view comment);

// `comment` without the bytes of `telemetry`.
std::string CommentWithoutTelemetry(std::string_view comment, const CommentTelemetry& telemetry);

// The comment form as the fields of a "T#" report (digital bits as "0"/"1",
// the most significant first; blank when the form carries none).
TelemetryText TelemetryTextFrom(const CommentTelemetry& telemetry);

// A "T#" report in any width. Values with decimals are truncated toward
// zero, values outside 16 bits held at the limits; an empty value reads 0.
struct TelemetryReport {
  bool micSequence = false;  // "MIC" instead of a number
  TelemetryText text;
  std::size_t analogCount = 0;  // values present (0..5)
};
std::optional<TelemetryReport> ReadTelemetryReport(std::string_view field);

}  // namespace korvane
