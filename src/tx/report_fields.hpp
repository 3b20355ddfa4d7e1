// The building blocks of the outgoing reports: position texts, the
// location and version trailers and the version destination.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/maidenhead.hpp"
#include "tx/own_report_values.hpp"

namespace korvane {

// The program version the trailers and the destination carry.
struct ReportVersion {
  int major = 0;
  int minor = 0;
  int patch = 0;
};
inline constexpr ReportVersion kReportVersion{2, 2, 7};

inline constexpr std::size_t kLocationStateLength = 2;
inline constexpr std::size_t kLocationCountyLength = 3;
inline constexpr std::size_t kLocationCityLength = 8;
inline constexpr std::size_t kLocatorLength = 6;

// «4903.50N»: "%02ld%02ld.%02ld%c" with degrees, minutes and hundredths of a
// minute (whole seconds x 100 / 60, truncated; hundredths of a second are
// not used) of the internal latitude; "N" up to 32 400 000, else "S".
std::string ReportLatitudeText(std::int32_t latitude);

// «07201.75W»: "%03ld%02ld.%02ld%c", the same rule for the internal
// longitude; "W" up to 64 800 000, else "E".
std::string ReportLongitudeText(std::int32_t longitude);

// «-NJMIDTrenton »: a hyphen, the first 2 characters of the state, the first
// 3 of the county and the city cut and padded to 8 ("%-8s"); nothing after
// the county when the city is empty. Empty when the state has fewer than 2
// characters or the county fewer than 3.
std::string LocationTrailer(std::string_view state, std::string_view county, std::string_view city);

// «-227-<730>»: "-%d%d%d-<%03lx>" with the version and the system-type code.
std::string VersionTrailer(int systemTypeCode);

// Whether a position lies strictly inside the internal coordinate range
// (longitude between 0 and 129 600 000, latitude between 0 and 64 800 000).
bool IsValidPosition(std::int32_t longitude, std::int32_t latitude);

// «KVX227», or in space mode the own locator when an own position is set
// and valid.
std::string VersionDestination(const OwnReportValues& values);

}  // namespace korvane
