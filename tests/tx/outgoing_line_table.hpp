// The golden table of outgoing lines: every line the transmit side
// composes, byte for byte, with what a receiving station must read from it.
// outgoing_lines_test.cpp checks the bytes and feeds every line through the
// real line intake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/report_kind.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane::golden {

// The moment of the table: 00:56:30 local on 9 October 2026, five hours
// behind UTC, so universal time is 05:56 and the day stamp is «090556z».
inline constexpr std::int32_t kUtcOffsetHours = -5;
ClockSeconds NowSeconds();

// The program's system code in the version trailer (Linux, 64-bit).
inline constexpr int kSystemTypeCode = 0x730;

// What the intake must read from a line.
struct PositionMeant {
  std::int32_t latitude = 0;  // internal, exact: the text holds whole seconds
  std::int32_t longitude = 0;
  char symbolTable = 0;
  char symbolCode = 0;
};
struct MotionMeant {
  std::int16_t course = 0;
  std::int16_t speed = 0;
};
struct LocationMeant {
  std::string state, county, city;
  std::uint16_t version = 0;       // 227
  std::uint16_t platformCode = 0;  // the system code
};
struct ObjectMeant {
  std::string name;
  char state = 0;  // "*" live, "_" killed
};
struct WeatherMeant {
  std::int16_t windDirection = 0, windSpeed = 0, windGust = 0, temperature = 0;
  std::int16_t rainLastHour = 0, rain24Hours = 0, rainSinceMidnight = 0;
  std::int16_t humidity = 0, pressure = 0;
  std::string stationType;
};
enum class RequestMeant { None, PositionNow, WeatherNow };
struct AreaMeant {
  double latitude = 0, longitude = 0;  // degrees, north and east positive
  std::int32_t radiusMiles = 0;
};

struct Meant {
  ReportKind kind = ReportKind::None;
  std::optional<PositionMeant> position;  // of the object when `object` is set, else of the sender
  std::optional<MotionMeant> motion;
  std::optional<std::int32_t> altitude;
  std::optional<LocationMeant> location;
  std::optional<ObjectMeant> object;
  std::optional<WeatherMeant> weather;
  std::optional<std::string> status;
  RequestMeant request = RequestMeant::None;
  std::optional<AreaMeant> area;
  // The report's time stamp, as the clock seconds of its minute.
  std::optional<ClockSeconds> reportTime;
  // Why the intake reads nothing more from a line that is sent all the same.
  const char* notRead = nullptr;
};

struct OutgoingLineRow {
  std::string name;
  std::optional<std::string> line;      // as composed; empty when nothing is sent
  std::optional<std::string> expected;  // byte for byte
  Meant meant;
};

std::vector<OutgoingLineRow> OutgoingLineRows();

}  // namespace korvane::golden
