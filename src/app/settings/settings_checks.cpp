#include "app/settings/settings_checks.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace korvane {

bool IsUsableCallSign(std::string_view callSign) {
  if (callSign.starts_with("N0CLU") || callSign.starts_with("N0CALL")) return false;
  return callSign.size() > 2;
}

PhgValues ClampPhgValues(PhgValues v) {
  const auto clamp = [](std::int16_t value, std::int16_t max) {
    return std::clamp<std::int16_t>(value, 0, max);
  };
  return {clamp(v.power, kPhgMaxPower), clamp(v.height, kPhgMaxHeight), clamp(v.gain, kPhgMaxGain),
          clamp(v.directivity, kPhgMaxDirectivity)};
}

std::array<char, 4> PhgCodeDigits(PhgValues values) {
  const PhgValues v = ClampPhgValues(values);
  if (v.power == 0 && v.height == 0 && v.gain == 0 && v.directivity == 0) return {0, 0, 0, 0};
  const int powerDigit = static_cast<int>(std::lround(std::sqrt(static_cast<double>(v.power))));
  int heightDigit = 0;
  for (int tens = v.height / 10; tens > 1; tens /= 2) ++heightDigit;
  const int gainDigit = v.gain;
  const int directivityDigit = v.directivity / 45;
  return {static_cast<char>('0' + powerDigit), static_cast<char>('0' + heightDigit),
          static_cast<char>('0' + gainDigit), static_cast<char>('0' + directivityDigit)};
}

void UpdatePhgCode(SettingsRecord& r) {
  const PhgValues v = ClampPhgValues({r.phgPower, r.phgHeight, r.phgGain, r.phgDirectivity});
  r.phgPower = v.power;
  r.phgHeight = v.height;
  r.phgGain = v.gain;
  r.phgDirectivity = v.directivity;
  r.phgCode = PhgCodeDigits(v);
}

SymbolTableResult CheckSymbolTableCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (c == '/' || c == '\\' || std::isdigit(u)) return {c, SymbolCheck::Accepted};
  if (u < 0x80 && std::isalpha(u)) return {static_cast<char>(std::toupper(u)), SymbolCheck::Accepted};
  return {'/', SymbolCheck::Replaced};
}

std::string BuildTimedStatusText(std::string_view statusText, const DateTimeRecord& now) {
  if (statusText.empty()) return {};
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, ">%02d%02d%02d ", now.day % 100, now.hour % 100, now.minute % 100);
  std::string text = stamp;
  text.append(statusText);
  if (text.size() > kMaxTextLength) text.resize(kMaxTextLength);
  return text;
}

void SetStatusText(SettingsRecord& r, std::string_view statusText, const DateTimeRecord& now) {
  r.statusText = std::string(statusText.substr(0, kMaxTextLength));
  r.timedStatusText = BuildTimedStatusText(r.statusText, now);
}

std::string UtcOffsetEntryText(int offsetHours) {
  char text[32];
  std::snprintf(text, sizeof text, "UTC Offset %d", offsetHours);
  return text;
}

int UtcOffsetFromEntryIndex(int index) {
  return std::clamp(index + kMinUtcOffset, kMinUtcOffset, kMaxUtcOffset);
}

int UtcOffsetEntryIndex(int offsetHours) {
  return std::clamp(offsetHours, kMinUtcOffset, kMaxUtcOffset) - kMinUtcOffset;
}

ClockSeconds UniversalSeconds(ClockSeconds localSeconds, const SettingsRecord& r) {
  return localSeconds - static_cast<ClockSeconds>(static_cast<std::int32_t>(r.utcOffset) * 3600);
}

}  // namespace korvane
