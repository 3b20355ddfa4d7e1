// The live GPS state: the last position, altitude, course and speed a GPS
// source gave, the counters the NMEA display shows, and the state of the
// start-up dialogue and of the cable switching. It starts at 0 and is only
// replaced, never aged: a GPS that stops leaves its last values in place
// (the tick's silence counter notices the stop).
#pragma once

#include <cstdint>

#include "core/coordinates.hpp"
#include "devices/gps/gps_effects.hpp"
#include "devices/gps/nmea_reading.hpp"
#include "platform/clock_seconds.hpp"
#include "tx/gps_position_report.hpp"

namespace korvane {

// The DTR level each TNC port's HSP cable was last set to: 1 connects the
// TNC, 0 the GPS.
inline constexpr std::uint8_t kHspTnc = 1;
inline constexpr std::uint8_t kHspGps = 0;
struct HspStates {
  std::uint8_t vhf = kHspTnc;
  std::uint8_t hf = kHspTnc;
  bool operator==(const HspStates&) const = default;
};

struct GpsState {
  InternalPoint position;       // last live position; (0, 0) until the first
  InternalPoint fixPosition;    // position of the last sentence that carried a valid fix
  std::int32_t altitudeFeet = 0;
  std::int16_t course = 0;      // degrees
  std::int16_t speedMph = 0;
  std::int16_t trustedCourse = 0;  // course of the last fix whose course was trusted
  std::int32_t previousTime = 0;   // seconds since midnight of the last live time
  std::int32_t timeDifference = 0; // seconds between the last two live times
  std::int32_t previousAltitude = 0;
  std::int32_t climbRate = 0;      // feet per minute
  // Sentences with a position read, and those that carried a valid fix;
  // the NMEA display shows fixCount x 100 / sentenceCount.
  std::uint32_t sentenceCount = 0;
  std::uint32_t fixCount = 0;
  std::uint16_t statusCode = 0;        // of the last live sentence that set one (3100 to 3115)
  std::uint32_t checksumRejected = 0;  // live sentences not used for a wrong checksum
  std::uint32_t astralLines = 0;
  ClockSeconds lastStartupDialogue = 0;
  HspStates hsp;

  // Opening the GPS port starts the counts again.
  void ResetCounts() {
    sentenceCount = 0;
    fixCount = 0;
  }
};

enum class OwnStationUpdate : std::uint8_t { Off, On };

// The live side effects of one reading, in the order: time (the difference
// kept for the climb rate), position, altitude (and the climb rate), course
// and speed (and the trusted course). With the own-station update on, the
// own station follows.
void ApplyLiveReading(GpsState& state, const NmeaReading& reading, OwnStationUpdate own, GpsOwnStation& station);

// The values the GPS position report reads: a fix is held once a live
// position came (the report then sends it in place of the fixed one).
GpsReportValues GpsReportValuesOf(const GpsState& state);

}  // namespace korvane
