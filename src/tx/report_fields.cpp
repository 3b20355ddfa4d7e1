#include "tx/report_fields.hpp"

#include "core/coordinates.hpp"

#include <cstdio>
#include <cstdlib>

namespace korvane {

namespace {

constexpr std::int64_t kEquatorY = 32'400'000;
constexpr std::int64_t kGreenwichX = 64'800'000;
constexpr std::int64_t kUnitsPerDegree = 360'000;
constexpr std::int64_t kUnitsPerMinute = 6'000;
constexpr std::int64_t kUnitsPerSecond = 100;

// Degrees, minutes and hundredths of a minute of a distance from the
// equator or the meridian, in hundredths of an arc-second.
std::string AngleText(const char* format, std::int64_t units, char hemisphere) {
  const long degrees = static_cast<long>(units / kUnitsPerDegree);
  const long minutes = static_cast<long>(units % kUnitsPerDegree / kUnitsPerMinute);
  const long seconds = static_cast<long>(units % kUnitsPerMinute / kUnitsPerSecond);
  char text[48];
  std::snprintf(text, sizeof text, format, degrees, minutes, seconds * 100 / 60, hemisphere);
  return text;
}

}  // namespace

std::string ReportLatitudeText(std::int32_t latitude) {
  const std::int64_t y = latitude;
  return y <= kEquatorY ? AngleText("%02ld%02ld.%02ld%c", kEquatorY - y, 'N')
                        : AngleText("%02ld%02ld.%02ld%c", y - kEquatorY, 'S');
}

std::string ReportLongitudeText(std::int32_t longitude) {
  const std::int64_t x = longitude;
  return x <= kGreenwichX ? AngleText("%03ld%02ld.%02ld%c", kGreenwichX - x, 'W')
                          : AngleText("%03ld%02ld.%02ld%c", x - kGreenwichX, 'E');
}

std::string LocationTrailer(std::string_view state, std::string_view county, std::string_view city) {
  if (state.size() < kLocationStateLength || county.size() < kLocationCountyLength) return {};
  std::string trailer = "-";
  trailer.append(state.substr(0, kLocationStateLength));
  trailer.append(county.substr(0, kLocationCountyLength));
  if (!city.empty()) {
    std::string cityField(city.substr(0, kLocationCityLength));
    cityField.resize(kLocationCityLength, ' ');
    trailer.append(cityField);
  }
  return trailer;
}

std::string VersionTrailer(int systemTypeCode) {
  char text[48];
  std::snprintf(text, sizeof text, "-%d%d%d-<%03lx>", kReportVersion.major, kReportVersion.minor,
                kReportVersion.patch, static_cast<unsigned long>(static_cast<unsigned>(systemTypeCode)));
  return text;
}

bool IsValidPosition(std::int32_t longitude, std::int32_t latitude) {
  return longitude > 0 && longitude < kXMax && latitude > 0 && latitude < kYMax;
}

std::string VersionDestination(const OwnReportValues& values) {
  if (values.masterMode == kSpaceMasterMode && values.position == OwnPosition::Set &&
      IsValidPosition(values.longitude, values.latitude)) {
    return MaidenheadLocator(values.longitude, values.latitude);
  }
  char text[16];
  std::snprintf(text, sizeof text, "KVX%d%d%d", kReportVersion.major, kReportVersion.minor, kReportVersion.patch);
  return text;
}

}  // namespace korvane
