#include "devices/port_hand_off.hpp"

namespace korvane {

namespace {

constexpr std::int16_t kManualWeatherEntry = 1;

bool StartsWith(std::string_view line, char c) {
  return !line.empty() && line.front() == c;
}

bool IsThreeDigitBearing(std::string_view line) {
  if (line.size() != 3) return false;
  for (const char c : line) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void ToNmeaReader(std::string_view sentence, PortTargets& targets) {
  targets.LogNmeaSentence(sentence);
  targets.LogDirectionFindingLine(sentence);
  targets.ReadNmeaSentence(sentence);
}

void ToDirectionFinding(std::string_view line, PortTargets& targets) {
  targets.LogDirectionFindingLine(line);
  targets.ReadDirectionFinding(line);
}

void ToLineIntake(std::string_view line, char portCode, PortTargets& targets) {
  targets.LogAprsLine(line);
  targets.TakeTncLine(line, portCode);
}

void TncLine(PortRole role, std::string_view line, PortTargets& targets) {
  const bool hf = role == PortRole::HfTnc;
  targets.ShowRawLine(line, hf ? raw_line_kind::kHfTnc : raw_line_kind::kVhfTnc);
  if (!hf && StartsWith(line, '%')) {
    ToDirectionFinding(line, targets);
    return;
  }
  if (StartsWith(line, '$')) {
    const HandOffSettings settings = targets.Settings();
    if (hf ? settings.gpsOnHf : settings.gpsOnVhf) ToNmeaReader(line, targets);
    return;
  }
  ToLineIntake(line, hf ? '1' : '2', targets);
}

void DirectionFinderLine(std::string_view line, PortTargets& targets) {
  targets.ShowRawLine(line, raw_line_kind::kDirectionFinder);
  if (StartsWith(line, '%') || IsThreeDigitBearing(line)) {
    ToDirectionFinding(line, targets);
  } else if (StartsWith(line, '$')) {
    ToNmeaReader(line, targets);
  } else {
    ToLineIntake(line, '2', targets);
  }
}

}  // namespace

void HandOffLine(PortRole role, std::string_view line, PortTargets& targets) {
  switch (role) {
    case PortRole::HfTnc:
    case PortRole::VhfTnc:
      if (!line.empty()) TncLine(role, line, targets);
      return;
    case PortRole::Gps:
      if (line.size() >= 2 && line[0] == ' ' && line[1] == '$') line.remove_prefix(1);
      if (!line.empty()) ToNmeaReader(line, targets);
      return;
    case PortRole::WeatherStation: {
      const std::int16_t type = targets.Settings().weatherStationType;
      if (type != kManualWeatherEntry) targets.ReadWeatherData(type, line);
      return;
    }
    case PortRole::DirectionFinder:
      if (!line.empty()) DirectionFinderLine(line, targets);
      return;
    case PortRole::None:
      return;
  }
}

}  // namespace korvane
