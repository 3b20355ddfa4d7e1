// ReportKind: what the dispatcher did with one information field, as the
// decode tool prints it and the intake counts it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korvane {

enum class ReportKind : std::uint8_t {
  None = 0,
  Position,
  MicE,
  Object,
  Item,
  Status,
  Capabilities,
  Message,
  Weather,
  Telemetry,
  Query,
  Nmea,
  DirectionFinding,
  Shelter,
};
inline constexpr std::size_t kReportKinds = 14;

// The printed names: "none", "position", "mic-e", ...
std::string_view ReportKindName(ReportKind kind);

}  // namespace korvane
