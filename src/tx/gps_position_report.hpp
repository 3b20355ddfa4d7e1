// The GPS position report ("@" form): the own position as the GPS gives
// it, with the time, course and speed, sent while GPS is in use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tx/own_report_values.hpp"
#include "tx/report_time.hpp"

namespace korvane {

// Where GPS sentences can come from, with the open state of those ports.
struct GpsSources {
  bool gpsPortOpen = false;
  bool gpsOnHfInput = false;   // GPS allowed on the HF TNC input (settings)
  bool hfTncOpen = false;
  bool gpsOnVhfInput = false;  // GPS allowed on the VHF TNC input (settings)
  bool vhfTncOpen = false;
  bool operator==(const GpsSources&) const = default;
};

// GPS is in use when the GPS port is open, or GPS is allowed on the HF TNC
// input and the HF TNC port is open, or the same for VHF.
bool GpsInUse(const GpsSources& sources);

// Whether the GPS reader holds a fix.
enum class GpsFix : std::uint8_t { None, Held };

// The run-time GPS values the report is built from.
struct GpsReportValues {
  GpsSources sources;
  GpsFix fix = GpsFix::None;
  std::int32_t longitude = 0;  // internal x of the last fix
  std::int32_t latitude = 0;   // internal y of the last fix
  std::int16_t course = 0;     // degrees
  std::int16_t speedMph = 0;   // miles per hour
  bool operator==(const GpsReportValues&) const = default;
};

// Knots from miles per hour, truncated toward zero.
int KnotsFromMph(int milesPerHour);

// «@092345z4903.50N/07201.75W-088/036/ -227-<730>» and the carriage return:
// "@", the day-form time stamp of now, latitude text, table, longitude
// text, code, course "%03d", "/", speed in knots "%03d", "/", a space and
// the version trailer; no posit comment and no location trailer. The
// position is the GPS position while a fix is held and the GPS longitude is
// at least 1 and its latitude not 0; otherwise the fixed position when the
// own position is set; otherwise there is no report (never the 9000.00N
// 18000.00W of an empty position). A course outside 0..360 goes out as 0
// and the speed is kept within its three digits.
std::optional<std::string> GpsPositionReport(const OwnReportValues& own, const GpsReportValues& gps,
                                             const ReportTime& now);

}  // namespace korvane
