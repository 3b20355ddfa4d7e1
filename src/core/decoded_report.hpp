// DecodedReport: what one decoder read from one information field, applied
// to the station afterwards by the station update (ApplyReportToStation).
// Cleared for every packet by the dispatcher.
#pragma once

#include <cstdint>

#include "core/fixed_text.hpp"
#include "core/report_kind.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

inline constexpr std::size_t kCommentLength = 255;

struct DecodedReport {
  bool positionFlag = false;     // longitude and latitude hold a position
  bool courseSpeedFlag = false;  // course and speed replace the station's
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

  // What the dispatcher handed the field to (not part of the station update).
  ReportKind kind = ReportKind::None;
  // Set by the station update when it stored a course and speed in the
  // station (from the report or from the comment); the decode tool then
  // shows the station's course and speed.
  bool courseSpeedStored = false;

  void Clear() { *this = DecodedReport{}; }
};

}  // namespace korvane
