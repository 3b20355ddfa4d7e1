// The texts the transmit schedule sends, composed from the running
// program: the own settings, the open ports, the own objects of the station
// table and the status line of the last Station settings.
#pragma once

#include <string>

#include "tx/direction_finding_report.hpp"
#include "tx/gps_position_report.hpp"
#include "tx/transmit_ports.hpp"
#include "tx/transmit_settings.hpp"
#include "tx/transmit_sources.hpp"

namespace korvane {

struct ApplicationState;

// Run-time values the reports read that their readers fill: the last GPS
// fix (taken from the GPS state whenever the transmit side is called) and
// the last bearing of the direction finder.
struct OnAirReadings {
  GpsReportValues gps;
  DirectionFindingValues directionFinding;
};

class ApplicationTransmitSources final : public TransmitSources {
 public:
  ApplicationTransmitSources(ApplicationState& state, const TransmitPorts& ports, const TransmitSettings& settings,
                             const OnAirReadings& readings, const std::string& statusLine)
      : state_(state), ports_(ports), settings_(settings), readings_(readings), statusLine_(statusLine) {}

  std::optional<std::string> PositionReport() override;
  std::string SpaceModeVhfReport() override;
  std::optional<std::string> WeatherReport() override;
  bool OwnWeatherFresh() override;
  std::vector<std::string> OwnObjectReports() override;
  void ObjectPassDone() override;
  std::optional<std::string> StatusReport() override;
  std::string ClosingReport() override;
  std::optional<std::string> GridSquareReport() override;
  std::optional<std::string> DirectionFindingReport() override;
  std::string VersionDestination() override;
  std::string Query(QueryKind kind) override;

 private:
  ReportTime Now() const;
  GpsReportValues Gps() const;

  ApplicationState& state_;
  const TransmitPorts& ports_;
  const TransmitSettings& settings_;
  const OnAirReadings& readings_;
  const std::string& statusLine_;
};

}  // namespace korvane
