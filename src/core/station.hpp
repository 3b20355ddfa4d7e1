// The Station record: everything the program knows of one callsign, object
// or item. Records live in the StationTable, never move, and are named by
// their index everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/coordinates.hpp"
#include "core/fixed_text.hpp"
#include "core/software_code.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

inline constexpr std::size_t kCallsignLength = 9;   // characters of a callsign
inline constexpr std::size_t kStationTextLength = 127;  // received texts are cut to this

using CallsignText = FixedText<kCallsignLength + 1>;
using StationText = FixedText<kStationTextLength + 1>;

enum class StationStatus : std::int8_t { Free = 0, InUse = 1, Deleted = -1 };

// One point of a station's track.
struct TrackPoint {
  std::int32_t latitude = 0;   // internal y
  std::int32_t longitude = 0;  // internal x
  std::int32_t altitude = 0;   // feet
  ClockSeconds time = 0;
  std::int16_t course = 0;
  std::int16_t speed = 0;
  bool operator==(const TrackPoint&) const = default;
};

// Badge codes: the secondary icon beside the symbol; bit 7 set hides it.
namespace badge {
inline constexpr std::int8_t kNone = 0;
inline constexpr std::int8_t kUnknownSoftware = 13;
inline constexpr std::int8_t kJava = 14;
inline constexpr std::int8_t kWinCe = 15;
inline constexpr std::int8_t kPalm = 16;
inline constexpr std::int8_t kNmeaNoFix = 19;
inline constexpr std::int8_t kDeletedObjectFrom = 20;
inline constexpr std::int8_t kDeletedObjectTo = 21;
inline constexpr std::int8_t kDirectionFinding = 22;
inline constexpr std::int8_t kTelemetry = 23;
inline constexpr std::int8_t kGps = 24;
inline constexpr std::int8_t kMicE = 26;
inline constexpr std::int8_t kStAtlas = 28;
inline constexpr std::int8_t kGame = 29;
inline constexpr std::int8_t kObject = 30;
inline constexpr std::int8_t kMac = 77;
inline constexpr std::int8_t kWindows = 90;
inline constexpr std::int8_t kXWindows = 120;
inline constexpr std::int8_t kHidden = static_cast<std::int8_t>(0x80);
}  // namespace badge

inline constexpr std::size_t kHoursPerDay = 24;

// The per-station buffers. Each is empty while absent; releasing a buffer
// empties it and gives its memory back. The layouts of the byte buffers
// belong to the parts that fill them.
struct StationBuffers {
  std::vector<std::uint8_t> bufferA;
  std::vector<std::uint8_t> windsAloft;
  // Track points. The buffer exists once StartTrack ran (trackAllocated);
  // it holds up to the station's track capacity and grows as points come,
  // so a track of a few points does not hold the memory of a full one.
  std::vector<TrackPoint> track;
  bool trackAllocated = false;
  std::vector<std::uint8_t> mapData;
  std::vector<std::uint8_t> telemetry;
  std::vector<std::uint8_t> bufferF;
  std::vector<std::uint8_t> bufferG;
  std::vector<std::uint8_t> weatherHistory;
  std::vector<std::uint8_t> shelterData;
  std::vector<std::uint8_t> textBuffer;

  bool hasTrack() const { return trackAllocated; }
  // Bytes held by all buffers.
  std::size_t bytes() const;
  void ReleaseAll();
};

// The fields every packet touches come first, so that one packet's station
// lookup and mark-heard stay within the record's first cache lines.
struct Station {
  CallsignText callsign;
  StationStatus status = StationStatus::Free;
  std::uint32_t packetsHeard = 0;
  ClockSeconds lastHeard = 0;
  std::array<std::uint16_t, kHoursPerDay> hourlyCounts{};
  FixedText<4> state;
  FixedText<4> county;
  FixedText<9> city;
  std::uint8_t firstUse = 0;
  SoftwareCode softwareCode = software_code::kNone;
  std::uint16_t platformCode = 0;
  std::uint16_t version = 0;
  char symbolTable = 0;
  char symbolCode = 0;
  std::int8_t badgeCode = 0;
  char reportType = 0;
  char portCode = 0;
  std::uint8_t messagePortFlags = 0;
  std::uint8_t viaInternet = 0;
  std::uint8_t messagesPending = 0;
  char objectState = 0;
  char trackFlag = 0;    // 'T' while tracked
  char flaggedFlag = 0;  // 'F' when flagged

  std::uint16_t telemetrySlot = 0;

  double trackDistance = 0.0;  // miles along the track
  std::int32_t longitude = 0;  // internal x, 0 while unknown
  std::int32_t latitude = 0;   // internal y, 0 while unknown
  std::int32_t altitude = 0;   // feet
  std::int32_t distance = 0;   // whole miles from the own position
  std::array<std::int32_t, 4> deadReckoning{};
  std::uint8_t deadReckoningOn = 0;
  std::uint16_t ambiguity = 0;
  std::uint16_t trackColour = 0;
  std::uint16_t trackCount = 0;     // points stored
  std::uint16_t trackCapacity = 0;  // points the buffer holds
  std::uint16_t weatherSlot = 0;
  std::uint16_t messagesHeard = 0;
  std::int16_t course = 0;
  std::int16_t speed = 0;
  std::int16_t dfBearing = 0;
  std::int16_t dfQuality = 0;
  std::int16_t dfTolerance = 0;
  std::int16_t micEStatus = 0;
  std::int16_t windDirection = 0;
  std::int16_t windSpeed = 0;
  std::int16_t windGust = 0;
  std::int16_t stormType = 0;
  std::int16_t stormWind = 0;
  std::int16_t stormGust = 0;
  std::int16_t temperature = 0;
  std::array<std::int16_t, 3> rain{};
  std::int16_t pressure = 0;  // tenths of a millibar
  std::int16_t humidity = 0;
  std::array<std::int16_t, 3> stormRadii{};
  FixedText<12> stormText;
  char pressureTrend = 0;
  char temperatureTrend = 0;
  FixedText<5> phg;
  FixedText<4> weatherStationType;
  char movementAlarm = 0;  // 'A' asked for, '*' after it moved
  char dangerFlag = 0;     // 'D'
  char warningFlag = 0;    // 'W'
  std::uint16_t weatherAlarmCount = 0;
  ClockSeconds firstHeard = 0;
  ClockSeconds weatherTime = 0;
  ClockSeconds shelterTime = 0;
  ClockSeconds stormTime = 0;
  ClockSeconds dfTime = 0;
  ClockSeconds reportTime = 0;
  ClockSeconds objectTime = 0;
  std::uint8_t hasWeather = 0;
  // The texts and buffers last: the counters, position and motion above
  // stay together in a few cache lines.
  StationText positionText;
  StationText statusText;
  StationText capabilitiesText;
  StationText idText;
  StationText beaconText;
  FixedText<33> objectComment;
  StationBuffers buffers;
  std::int16_t viewValue = 0;
  std::array<std::uint8_t, 4> viewBytes{};
  std::uint32_t undecodableCount = 0;

  bool inUse() const { return status == StationStatus::InUse; }
  // A position is known unless both coordinates are 0 (IsKnownPosition).
  bool hasPosition() const { return IsKnownPosition(longitude, latitude); }
};

}  // namespace korvane
