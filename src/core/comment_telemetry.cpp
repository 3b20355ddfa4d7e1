#include "core/comment_telemetry.hpp"

#include <cmath>
#include <cstdlib>

namespace korvane {

namespace {

bool IsBase91(char c) { return c >= '!' && c <= '{'; }
int Pair(std::string_view text, std::size_t i) {
  return (static_cast<unsigned char>(text[i]) - 33) * 91 + (static_cast<unsigned char>(text[i + 1]) - 33);
}

std::optional<CommentTelemetry> TelemetryAt(std::string_view comment, std::size_t open) {
  const std::size_t close = comment.find('|', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  const std::size_t inner = close - open - 1;
  if (inner < 4 || inner > 14 || inner % 2 != 0) return std::nullopt;
  const std::string_view body = comment.substr(open + 1, inner);
  for (char c : body) {
    if (!IsBase91(c)) return std::nullopt;
  }
  CommentTelemetry t;
  t.at = open;
  t.length = inner + 2;
  t.sequence = static_cast<std::uint16_t>(Pair(body, 0));
  const std::size_t pairs = inner / 2 - 1;  // after the sequence
  t.analogCount = pairs > kTelemetryAnalogValues ? kTelemetryAnalogValues : pairs;
  for (std::size_t k = 0; k < t.analogCount; ++k) t.analog[k] = static_cast<std::int16_t>(Pair(body, 2 + 2 * k));
  if (pairs > kTelemetryAnalogValues) {
    t.hasBits = true;
    t.bits = static_cast<std::uint8_t>(Pair(body, 12) & 0xFF);
  }
  return t;
}

// A decimal number of any width: optional "-", digits, optional "." and
// digits. Returns the characters used (0 for none).
std::size_t ReadValue(std::string_view text, std::size_t at, double& value) {
  std::size_t i = at;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double v = 0;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    v = v * 10 + (text[i++] - '0');
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    double scale = 0.1;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      v += (text[i++] - '0') * scale;
      scale /= 10;
      ++digits;
    }
  }
  if (digits == 0) return 0;
  value = negative ? -v : v;
  return i - at;
}

std::int16_t Held16(double v) {
  const double t = std::trunc(v);
  if (t > 32767) return 32767;
  if (t < -32768) return -32768;
  return static_cast<std::int16_t>(t);
}

}  // namespace

// «Jeep 4x4|!^%N'u|» gives sequence 1, values 356 and 5 620.
std::optional<CommentTelemetry> FindCommentTelemetry(std::string_view comment) {
  for (std::size_t open = comment.find('|'); open != std::string_view::npos; open = comment.find('|', open + 1)) {
    if (auto t = TelemetryAt(comment, open)) return t;
  }
  return std::nullopt;
}

std::string CommentWithoutTelemetry(std::string_view comment, const CommentTelemetry& t) {
  std::string text(comment.substr(0, t.at));
  if (t.at + t.length < comment.size()) text += comment.substr(t.at + t.length);
  return text;
}

TelemetryText TelemetryTextFrom(const CommentTelemetry& t) {
  TelemetryText text;
  text.sequence = t.sequence;
  text.analog = t.analog;
  if (t.hasBits) {
    for (std::size_t k = 0; k < kTelemetryDigitalBits; ++k) {
      text.digital[k] = (t.bits >> (kTelemetryDigitalBits - 1 - k)) & 1 ? '1' : '0';
    }
  }
  return text;
}

// «T#005,199,000,255,073,123,01101001», «T#12,1.5,-3.25,0,,7,1», «T#MIC199,...».
std::optional<TelemetryReport> ReadTelemetryReport(std::string_view field) {
  if (!field.starts_with("T#")) return std::nullopt;
  TelemetryReport report;
  std::size_t i = 2;
  while (i < field.size() && field[i] == ' ') ++i;
  if (field.substr(i).starts_with("MIC")) {
    report.micSequence = true;
    i += 3;
    if (i < field.size() && field[i] == ',') ++i;
  } else {
    double sequence = 0;
    const std::size_t used = ReadValue(field, i, sequence);
    if (used == 0 || sequence < 0) return std::nullopt;
    report.text.sequence = static_cast<std::uint16_t>(sequence > 65535 ? 65535 : sequence);
    i += used;
    if (i < field.size() && field[i] != ',') return std::nullopt;
    ++i;
  }
  for (std::size_t k = 0; k < kTelemetryAnalogValues && i <= field.size(); ++k) {
    double value = 0;
    const std::size_t used = ReadValue(field, i, value);
    if (used > 0) {
      report.text.analog[k] = Held16(value);
      report.analogCount = k + 1;
    }
    i += used;
    if (i >= field.size() || field[i] != ',') {
      i = field.size() + 1;  // no more values
      break;
    }
    ++i;
  }
  for (std::size_t k = 0; k < kTelemetryDigitalBits && i + k < field.size(); ++k) {
    const char c = field[i + k];
    if (c != '0' && c != '1') break;
    report.text.digital[k] = c;
  }
  return report;
}

}  // namespace korvane
