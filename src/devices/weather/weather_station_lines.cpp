#include "devices/weather/weather_station_lines.hpp"

#include <cmath>

namespace korvane {

namespace {

constexpr int kUltimeterLowestTenths = -559;
constexpr int kUltimeterHighestTenths = 1489;
constexpr std::size_t kUltimeterIILength = 14;
constexpr std::size_t kLoggerMinimum = 42;
constexpr std::size_t kCompleteRecordMinimum = 448;
constexpr std::size_t kPacketSpeedFrom = 56;
constexpr double kDirectionStep = 1.40625;  // 360 / 256
constexpr int kRainMask = 0x0FFF;
constexpr double kMillibarsPerInchHundredth = 3.3863867253640363;
constexpr double kTexasMillibarsPerInch = 33.863867253640365;
constexpr double kCapricornKilometresPerMile = 1.609;
constexpr double kCapricornInchesPerMillibar = 0.02953;
constexpr double kWeatherMaxInchHundredthsPerTenthMillibar = 0.2953;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Digits at [at, at + count): nothing when one is not hexadecimal or the
// text ends first.
std::optional<int> HexDigitsAt(std::string_view text, std::size_t at, std::size_t count) {
  if (at > text.size() || text.size() - at < count) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int d = HexDigit(text[at + i]);
    if (d < 0) return std::nullopt;
    value = value * 16 + d;
  }
  return value;
}

// A four-digit field of the Ultimeter 2000: beyond the line no value,
// not four hexadecimal digits 0.
std::optional<int> FieldAt(std::string_view line, std::size_t at) {
  if (at > line.size() || line.size() - at < 4) return std::nullopt;
  return HexDigitsAt(line, at, 4).value_or(0);
}

int Signed16(int field) { return field >= 0x8000 ? field - 0x10000 : field; }

std::optional<int> Temperature2000(std::optional<int> field) {
  if (!field) return std::nullopt;
  const int tenths = Signed16(*field);
  if (tenths < kUltimeterLowestTenths || tenths > kUltimeterHighestTenths) return std::nullopt;
  return tenths;
}

std::optional<int> Speed2000(std::optional<int> field) {
  if (!field) return std::nullopt;
  return *field / 16;
}

std::optional<int> Direction2000(std::optional<int> field) {
  if (!field) return std::nullopt;
  return static_cast<int>((*field & 0xFF) * kDirectionStep);
}

int Humidity2000(std::optional<int> field) { return field ? *field / 10 : 0; }

int Rain2000(std::optional<int> field, int gaugeFactor) {
  if (!field) return -1;
  return ClampToInt16(static_cast<long long>(*field & kRainMask) * gaugeFactor);
}

int Pressure2000(std::optional<int> field) { return field ? *field : 0; }

bool StartsWith(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

StationReading ReadLogger(std::string_view line, int gauge) {
  StationReading r;
  r.windSpeed = Speed2000(FieldAt(line, 2));
  r.windDirection = Direction2000(FieldAt(line, 6));
  r.temperature = Temperature2000(FieldAt(line, 10));
  r.rainCounter = Rain2000(FieldAt(line, 14), gauge);
  r.pressure = Pressure2000(FieldAt(line, 18));
  if (auto inside = FieldAt(line, 22)) r.insideTemperature = Signed16(*inside);
  r.humidity = Humidity2000(FieldAt(line, 26));
  r.insideHumidity = Humidity2000(FieldAt(line, 30));
  return r;
}

StationReading ReadPacket(std::string_view line, int gauge) {
  StationReading r;
  const std::optional<int> peak = Speed2000(FieldAt(line, 5));
  if (peak) r.gust = *peak;
  r.windDirection = Direction2000(FieldAt(line, 9));
  r.temperature = Temperature2000(FieldAt(line, 13));
  r.rainCounter = Rain2000(FieldAt(line, 17), gauge);
  r.pressure = Pressure2000(FieldAt(line, 21));
  r.humidity = Humidity2000(FieldAt(line, 37));
  r.windSpeed = line.size() >= kPacketSpeedFrom ? Speed2000(FieldAt(line, 57)) : peak;
  r.insideTemperature = 0;
  return r;
}

StationReading ReadComplete(std::string_view line, int gauge) {
  StationReading r;
  r.windSpeed = Speed2000(FieldAt(line, 4));
  r.windDirection = Direction2000(FieldAt(line, 8));
  if (auto gust = Direction2000(FieldAt(line, 16))) r.gust = *gust / 16;
  r.temperature = Temperature2000(FieldAt(line, 24));
  r.rainCounter = Rain2000(FieldAt(line, 28), gauge);
  r.pressure = Pressure2000(FieldAt(line, 32));
  if (auto inside = FieldAt(line, 48)) r.insideTemperature = Signed16(*inside);
  r.humidity = Humidity2000(FieldAt(line, 52));
  r.insideHumidity = Humidity2000(FieldAt(line, 56));
  return r;
}

// A decimal number at `at` (leading spaces passed over), within the text.
std::optional<double> DecimalAt(std::string_view text, std::size_t at) {
  while (at < text.size() && text[at] == ' ') ++at;
  if (at >= text.size()) return std::nullopt;
  bool negative = false;
  if (text[at] == '-' || text[at] == '+') {
    negative = text[at] == '-';
    ++at;
  }
  double value = 0.0;
  bool digits = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10.0 + (text[at] - '0');
    digits = true;
  }
  if (at < text.size() && text[at] == '.') {
    double scale = 0.1;
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      value += (text[at] - '0') * scale;
      scale /= 10.0;
      digits = true;
    }
  }
  if (!digits) return std::nullopt;
  return negative ? -value : value;
}

int Truncate(double value) { return ClampToInt16(static_cast<long long>(value)); }

// The words of a text split at spaces.
std::array<std::string_view, 3> FirstWords(std::string_view text) {
  std::array<std::string_view, 3> words{};
  std::size_t n = 0;
  std::size_t i = 0;
  while (n < words.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    words[n++] = text.substr(start, i - start);
  }
  return words;
}

bool Upper(std::string_view word, char c) { return !word.empty() && (word.front() == c || word.front() == c + 32); }

}  // namespace

std::optional<int> WholeNumberAt(std::string_view text, std::size_t at) {
  while (at < text.size() && text[at] == ' ') ++at;
  if (at >= text.size()) return std::nullopt;
  bool negative = false;
  if (text[at] == '-' || text[at] == '+') {
    negative = text[at] == '-';
    ++at;
  }
  long long value = 0;
  bool digits = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    if (value < 1'000'000) value = value * 10 + (text[at] - '0');
    digits = true;
  }
  if (!digits) return std::nullopt;
  return static_cast<int>(negative ? -value : value);
}

int CompassDegrees(std::string_view text) {
  static constexpr std::array<std::string_view, 16> kPoints = {"N  ", "NNE", "NE ", "ENE", "E  ", "ESE",
                                                               "SE ", "SSE", "S  ", "SSW", "SW ", "WSW",
                                                               "W  ", "WNW", "NW ", "NNW"};
  static constexpr std::array<int, 16> kDegrees = {0,   22,  45,  67,  90,  112, 135, 157,
                                                   180, 202, 225, 247, 270, 292, 315, 337};
  std::string padded(text.substr(0, 3));
  padded.resize(3, ' ');
  for (std::size_t i = 0; i < kPoints.size(); ++i) {
    if (kPoints[i] == padded) return kDegrees[i];
  }
  return 0;
}

std::optional<StationReading> ReadUltimeterIILine(std::string_view line, int rainGaugeFactor) {
  if (line.size() != kUltimeterIILength || (line[0] != '#' && line[0] != '*')) return std::nullopt;
  const std::optional<int> direction = HexDigitsAt(line, 1, 1);
  std::optional<int> speed = HexDigitsAt(line, 2, 2);
  const std::optional<int> temperature = HexDigitsAt(line, 4, 2);
  const std::optional<int> rain = HexDigitsAt(line, 10, 4);
  if (!direction || !speed || !temperature || !rain) return std::nullopt;
  const int tenths = (*temperature * 5 - 280) * 2;
  if (tenths < kUltimeterLowestTenths || tenths > kUltimeterHighestTenths) return std::nullopt;
  if (line[0] == '#') *speed = *speed * 10 / 16;
  StationReading r;
  r.windDirection = static_cast<int>(*direction * 22.5);
  r.windSpeed = *speed;
  r.temperature = tenths;
  r.rainCounter = ClampToInt16(static_cast<long long>(*rain) * rainGaugeFactor);
  r.insideTemperature = 0;
  return r;
}

std::optional<StationReading> ReadUltimeter2000Line(std::string_view line, int rainGaugeFactor) {
  if (StartsWith(line, "!!")) {
    if (line.size() < kLoggerMinimum) return std::nullopt;
    return ReadLogger(line, rainGaugeFactor);
  }
  if (StartsWith(line, "$U")) return ReadPacket(line, rainGaugeFactor);
  if (StartsWith(line, "&C")) {
    if (line.size() < kCompleteRecordMinimum) return std::nullopt;
    return ReadComplete(line, rainGaugeFactor);
  }
  return std::nullopt;
}

std::optional<StationReading> ReadTexasLine(std::string_view line) {
  if (line.size() < 3 || line[2] != ':') return std::nullopt;
  StationReading r;
  if (line.size() >= 18) r.windDirection = CompassDegrees(line.substr(15, 3));
  if (auto speed = WholeNumberAt(line, 18)) r.windSpeed = *speed / 16;
  r.insideTemperature = WholeNumberAt(line, 29);
  r.temperature = WholeNumberAt(line, 35);
  if (auto inches = DecimalAt(line, 45)) r.pressure = Truncate(*inches * 10.0 * kTexasMillibarsPerInch);
  if (auto rain = DecimalAt(line, 52)) r.rainCounter = Truncate(*rain * 100.0);
  if (!r.windDirection && !r.windSpeed && !r.insideTemperature && !r.temperature && r.pressure == 0 &&
      r.rainCounter < 0) {
    return std::nullopt;
  }
  return r;
}

std::optional<StationReading> ReadWeatherMaxLines(const std::array<std::string, kWeatherMaxLines>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t slot = i + 1 == lines.size() ? kWeatherMaxLastSlot : kWeatherMaxSlot;
    if (lines[i].size() > slot) return std::nullopt;  // the store cuts lines to their slots
    for (const char c : lines[i]) {
      if (c != ' ' && c != '+' && c != '-' && c != ':' && (c < '0' || c > '9')) return std::nullopt;
    }
  }
  auto line = [&lines](std::size_t number) { return std::string_view(lines[number - 1]); };
  auto celsiusTenths = [](std::optional<int> v) -> std::optional<int> {
    if (!v) return std::nullopt;
    return *v * 9 / 5 + 320;
  };
  StationReading r;
  r.windSpeed = WholeNumberAt(line(1), 0);
  if (auto code = WholeNumberAt(line(1), 2)) r.windDirection = *code * 225 / 10;
  r.insideTemperature = celsiusTenths(WholeNumberAt(line(3), 0));
  r.temperature = celsiusTenths(WholeNumberAt(line(4), 0));
  if (auto p = WholeNumberAt(line(5), 0)) r.pressure = Truncate(*p / kWeatherMaxInchHundredthsPerTenthMillibar);
  r.insideHumidity = WholeNumberAt(line(7), 0).value_or(0);
  r.humidity = WholeNumberAt(line(8), 0).value_or(0);
  r.rainCounter = WholeNumberAt(line(10), 0).value_or(-1);
  return r;
}

std::optional<CapricornReading> ReadCapricornLine(std::string_view line) {
  struct Label {
    std::string_view text;
    CapricornValue value;
  };
  // Longer labels first: "HIGH WIND SPEED" before "WIND SPEED".
  static constexpr std::array<Label, 7> kLabels = {{
      {"HIGH WIND SPEED", CapricornValue::HighWindSpeed},
      {"WIND DIRECTION", CapricornValue::WindDirection},
      {"OUTSIDE TEMP", CapricornValue::OutsideTemperature},
      {"INSIDE TEMP", CapricornValue::InsideTemperature},
      {"WIND SPEED", CapricornValue::WindSpeed},
      {"BAROMETER", CapricornValue::Barometer},
      {"HUMIDITY", CapricornValue::Humidity},
  }};
  for (const Label& label : kLabels) {
    if (!StartsWith(line, label.text)) continue;
    const std::array<std::string_view, 3> words = FirstWords(line.substr(label.text.size()));
    if (label.value == CapricornValue::WindDirection) {
      if (words[0].empty()) return std::nullopt;
      return CapricornReading{label.value, CompassDegrees(words[0])};
    }
    const std::optional<double> v = DecimalAt(words[0], 0);
    if (!v) return std::nullopt;
    switch (label.value) {
      case CapricornValue::InsideTemperature:
      case CapricornValue::OutsideTemperature:
        return CapricornReading{label.value, Upper(words[2], 'C') ? Truncate(*v * 18.0 + 320.0) : Truncate(*v * 10.0)};
      case CapricornValue::WindSpeed:
      case CapricornValue::HighWindSpeed:
        return CapricornReading{label.value,
                                Upper(words[2], 'K') ? Truncate(*v / kCapricornKilometresPerMile) : Truncate(*v)};
      case CapricornValue::Barometer:
        return CapricornReading{label.value, Truncate(*v * 10.0 / kCapricornInchesPerMillibar)};
      case CapricornValue::Humidity:
        return CapricornReading{label.value, Truncate(*v)};
      case CapricornValue::WindDirection:
        break;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<HeathkitReading> ReadHeathkitLine(std::string_view line) {
  if (line.empty()) return std::nullopt;
  const std::optional<int> number = WholeNumberAt(line, 1);
  if (!number) return std::nullopt;
  HeathkitReading r;
  r.amount = *number;
  switch (line[0]) {
    case 'B':
      r.value = HeathkitValue::Barometer;
      r.amount = Truncate(*number * kMillibarsPerInchHundredth);
      return r;
    case 'H': r.value = HeathkitValue::Humidity; return r;
    case 'R': r.value = HeathkitValue::Rain; return r;
    case 'T':
      r.value = HeathkitValue::Temperature;
      r.amount = ClampToInt16(static_cast<long long>(*number) * 10);
      return r;
    case 'h': r.value = HeathkitValue::InsideHumidity; return r;
    case 't':
      r.value = HeathkitValue::InsideTemperature;
      r.amount = ClampToInt16(static_cast<long long>(*number) * 10);
      return r;
    case 'W':
    case 'w': {
      r.value = line[0] == 'W' ? HeathkitValue::Gust : HeathkitValue::Wind;
      // Speed from character 1 to 3; a "K" at character 4 means km/h.
      const std::optional<int> speed = WholeNumberAt(line.substr(0, 4), 1);
      if (!speed) return std::nullopt;
      r.amount = line.size() > 4 && line[4] == 'K' ? *speed * 10 / 16 : *speed;
      r.direction = WholeNumberAt(line, 5).value_or(0);
      return r;
    }
    default: return std::nullopt;
  }
}

}  // namespace korvane
