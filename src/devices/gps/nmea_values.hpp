// The values NMEA fields carry, in the program's units: a time of day in
// seconds since midnight, a position in internal coordinates, an altitude
// in feet, a speed in miles per hour and a course in degrees. Each is
// absent when its field does not hold one. All conversions truncate.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/coordinates.hpp"

namespace korvane {

inline constexpr double kFeetPerMetre = 3.2808398950131;
inline constexpr double kMphPerKmh = 0.62137119223733;
inline constexpr double kMphPerKnot = 1.1507771827;

// "hhmmss", any further characters ignored ("123519", "012519.563"):
// seconds since midnight. At least six characters, the first six digits.
std::optional<std::int32_t> TimeOfDayField(std::string_view field);

// Latitude "ddmm.mmm" with "N"/"S", longitude "dddmm.mmm" with "E"/"W"
// (either case): the point there. The point must stand at index 4 of the
// latitude and index 5 of the longitude, after digits only. Three digits
// of thousandths of a minute are read (a missing digit counts as 0, further
// digits are ignored) and turned into seconds and hundredths: 4807.038 is
// 48 degrees 7 minutes 2.28 seconds. Absent for any other form, for minutes
// of 60 or more, for a latitude beyond 90 or a longitude beyond 180
// degrees, for a missing or unknown hemisphere letter, and for exactly 0
// degrees north and 0 degrees east, which receivers without a fix fill in.
std::optional<InternalPoint> PositionFields(std::string_view latitude, std::string_view northSouth,
                                            std::string_view longitude, std::string_view eastWest);

// The whole-number part of a field: an optional sign, then digits ("545.4"
// is 545, "-0028" is -28). Absent without a digit after the sign.
std::optional<std::int64_t> WholeNumberField(std::string_view field);

// A decimal number: an optional sign, digits, an optional point and more
// digits ("10.9", ".5"). Absent without any digit.
std::optional<double> DecimalField(std::string_view field);

// The whole-number part of the altitude in feet: unit "M" (metres) times
// 3.2808398950131, "F" (feet) as it is, either case; 0 for any other unit.
std::optional<std::int32_t> AltitudeFeetField(std::string_view value, std::string_view unit);

// The speed in miles per hour: unit "K" (km/h) times 0.62137119223733, "N"
// (knots) times 1.1507771827, "S" (statute miles per hour) as it is, either
// case; 0 for any other unit.
std::optional<std::int16_t> SpeedMphField(std::string_view value, std::string_view unit);

// The whole-number part of a course in degrees.
std::optional<std::int16_t> CourseField(std::string_view field);

}  // namespace korvane
