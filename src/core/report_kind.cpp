#include "core/report_kind.hpp"

namespace korvane {

std::string_view ReportKindName(ReportKind kind) {
  switch (kind) {
    case ReportKind::None: return "none";
    case ReportKind::Position: return "position";
    case ReportKind::MicE: return "mic-e";
    case ReportKind::Object: return "object";
    case ReportKind::Item: return "item";
    case ReportKind::Status: return "status";
    case ReportKind::Capabilities: return "capabilities";
    case ReportKind::Message: return "message";
    case ReportKind::Weather: return "weather";
    case ReportKind::Telemetry: return "telemetry";
    case ReportKind::Query: return "query";
    case ReportKind::Nmea: return "nmea";
    case ReportKind::DirectionFinding: return "df";
    case ReportKind::Shelter: return "shelter";
  }
  return "none";
}

}  // namespace korvane
