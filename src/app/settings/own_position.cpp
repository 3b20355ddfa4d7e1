#include "app/settings/own_position.hpp"

#include <cctype>
#include <cstdio>

namespace korvane {

namespace {

char UpperLetter(const AngleSetting& a) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(a.HemisphereLetter())));
}

bool IsHemisphereLetter(char c) { return c == 'N' || c == 'S' || c == 'E' || c == 'W'; }

std::int32_t ClampToValue(std::int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

std::string FormatAngle(const char* format, const AngleSetting& a) {
  char text[kPositionTextFieldSize * 3];
  const long hundredthsOfMinute = static_cast<long>(a.seconds) * 100 / 60;
  std::snprintf(text, sizeof text, format, static_cast<long>(a.degrees), static_cast<long>(a.minutes),
                hundredthsOfMinute);
  std::string result = text;
  const char letter = UpperLetter(a);
  if (letter != 0) result.push_back(letter);
  if (result.size() > kPositionTextFieldSize - 1) result.resize(kPositionTextFieldSize - 1);
  return result;
}

}  // namespace

std::int64_t AngleHundredths(const AngleSetting& a) {
  return static_cast<std::int64_t>(a.degrees) * 360'000 + static_cast<std::int64_t>(a.minutes) * 6'000 +
         static_cast<std::int64_t>(a.seconds) * 100 + a.hundredths;
}

std::int32_t LatitudeValue(const AngleSetting& latitude) {
  const std::int64_t x = AngleHundredths(latitude);
  return ClampToValue(UpperLetter(latitude) == 'S' ? kEquatorValue + x : kEquatorValue - x);
}

std::int32_t LongitudeValue(const AngleSetting& longitude) {
  const std::int64_t x = AngleHundredths(longitude);
  return ClampToValue(UpperLetter(longitude) == 'W' ? kGreenwichValue - x : kGreenwichValue + x);
}

std::string LatitudeText(const AngleSetting& latitude) { return FormatAngle("%02ld%02ld.%02ld", latitude); }

std::string LongitudeText(const AngleSetting& longitude) { return FormatAngle("%03ld%02ld.%02ld", longitude); }

void RecomputeOwnPosition(SettingsRecord& r) {
  r.ownLatitudeValue = LatitudeValue(r.ownLatitude);
  r.ownLongitudeValue = LongitudeValue(r.ownLongitude);
  r.ownLatitudeText = LatitudeText(r.ownLatitude);
  r.ownLongitudeText = LongitudeText(r.ownLongitude);
}

bool OwnPositionIsSet(const SettingsRecord& r) {
  for (const AngleSetting* a : {&r.ownLatitude, &r.ownLongitude}) {
    if (a->degrees != 0 || a->minutes != 0 || a->seconds != 0 || a->hundredths != 0) return true;
    if (IsHemisphereLetter(UpperLetter(*a))) return true;
  }
  return false;
}

bool OwnPositionOutsideNorthAmerica(const SettingsRecord& r) {
  return r.ownLongitudeValue > kGreenwichValue || r.ownLatitudeValue > kEquatorValue;
}

}  // namespace korvane
