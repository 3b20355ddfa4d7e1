// DecodedReport: what one decoder read from one information field. The
// decoders fill it and write nothing else; the station update
// (ApplyReportToStation) applies it to the station, in the order written
// down in station_update.hpp. Cleared for every packet by the dispatcher.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/fixed_text.hpp"
#include "core/not_decoded.hpp"
#include "core/report_kind.hpp"
#include "core/shelter_report.hpp"
#include "core/station.hpp"
#include "core/telemetry.hpp"
#include "core/weather_sample.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

inline constexpr std::size_t kCommentLength = 255;

// Where a telemetry set to be stored came from: a "T#" report tells the
// telemetry windows once more when it moved the current set aside.
enum class TelemetrySource : std::uint8_t { Report, Comment };

struct ReportMotion {
  std::int16_t course = 0;
  std::int16_t speed = 0;
};

// What a decoder read for the station record besides the position, motion
// and altitude of the report itself. Each value is stored only when set,
// by the station update's first step (before the position, so that a track
// point takes the motion stored here).
struct RecordValues {
  bool undecodable = false;  // a "!" field of no form: the station's undecodable count + 1
  bool startTrack = false;   // a track is started for the station when auto-tracking is on
  bool adoptPortCode = false;  // an object's record: the packet's port, when it has none or "3"
  std::optional<std::int8_t> badgeCode;
  std::optional<char> objectState;
  std::optional<char> symbolTable;  // stored whether or not a position came
  std::optional<char> symbolCode;
  std::optional<char> symbolCodeWhenBlank;  // with table "/", when the station's code is 0 or a space
  std::optional<std::uint16_t> ambiguity;
  std::optional<ReportMotion> motion;  // course and speed, stored at once
  std::optional<StationText> statusText;
  bool capabilitiesFromField = false;  // the capabilities text becomes the information field
  std::optional<StationText> positionText;  // a text of the decoder's own (Mic-E)
  bool directionFinding = false;  // the device layer's DF reader reads the field
  std::optional<WeatherReading> weather;
  std::optional<TelemetryText> telemetrySet;
  TelemetrySource telemetrySource = TelemetrySource::Report;
  std::optional<std::array<std::int16_t, kMicETelemetryChannels>> micETelemetry;
  std::optional<ShelterValues> shelter;
  // The Mic-E message code; a change to the emergency opens the map.
  std::optional<std::int16_t> micEStatus;
};

struct DecodedReport {
  bool positionFlag = false;     // longitude and latitude hold a position
  bool courseSpeedFlag = false;  // course and speed replace the station's (after the position)
  bool positionTextFlag = false; // latitudeText and longitudeText still to be read
  bool altitudeFlag = false;     // altitude replaces the station's
  bool timeFlag = false;         // reportTime is set
  bool redrawFlag = false;       // the station must be redrawn on the maps
  bool symbolFromDestination = false;
  bool compressedPosition = false;  // the position came in the 13-byte compressed form
  std::uint16_t platformCode = 0;
  std::uint16_t version = 0;
  ClockSeconds time = 0;  // position time (NMEA reader); 0 or 0xFFFFFFFF mean none
  std::int32_t longitude = 0;
  std::int32_t latitude = 0;
  std::int32_t altitude = 0;
  std::uint16_t ssid = 0;
  std::int32_t distance = 0;     // whole miles from the own position
  std::int32_t minuteOfDay = 0;  // hour x 60 + minute of a day-hour-minute stamp
  ClockSeconds reportTime = 0;   // the time stamp in clock seconds
  DateTimeRecord stampTime{};    // hour, minute, second of an "h" stamp
  std::int16_t course = 0;
  std::int16_t speed = 0;
  FixedText<kCommentLength + 1> comment;
  FixedText<10> objectName;
  FixedText<16> latitudeText;
  FixedText<16> longitudeText;
  FixedText<16> courseText;
  FixedText<16> speedText;
  std::uint16_t ambiguity = 0;
  char symbolTable = 0;
  char symbolCode = 0;
  char reportType = 0;

  RecordValues record;

  // What the dispatcher handed the field to (not part of the station update).
  ReportKind kind = ReportKind::None;
  // Why the field, or the position it carried, was not decoded.
  NotDecodedReason notDecoded = NotDecodedReason::None;
  // Set where a course and speed are stored in the station for this report
  // (the station update, or the NMEA decoder's motion); the decode tool
  // then shows the station's course and speed.
  bool courseSpeedStored = false;

  void Clear() { *this = DecodedReport{}; }
};

}  // namespace korvane
