#include "app/on_air/application_transmit_sources.hpp"

#include "app/application_state.hpp"
#include "app/objects/own_object_lines.hpp"
#include "app/objects/own_objects_persistence.hpp"
#include "app/startup/own_station_line.hpp"
#include "core/objects.hpp"
#include "tx/closing_report.hpp"
#include "tx/grid_square_report.hpp"
#include "tx/object_report.hpp"
#include "tx/own_position_report.hpp"
#include "tx/query_lines.hpp"
#include "tx/report_fields.hpp"
#include "tx/space_mode_report.hpp"
#include "tx/status_line.hpp"
#include "tx/weather_report.hpp"

namespace korvane {

ReportTime ApplicationTransmitSources::Now() const {
  return ReportTime{state_.clock.CurrentSeconds(), state_.settings.utcOffset};
}

GpsReportValues ApplicationTransmitSources::Gps() const {
  GpsReportValues gps = readings_.gps;
  gps.sources.gpsPortOpen = ports_.IsOpen(PortRole::Gps);
  gps.sources.gpsOnHfInput = settings_.gpsOnHf == Switch::On;
  gps.sources.hfTncOpen = ports_.IsOpen(PortRole::HfTnc);
  gps.sources.gpsOnVhfInput = settings_.gpsOnVhf == Switch::On;
  gps.sources.vhfTncOpen = ports_.IsOpen(PortRole::VhfTnc);
  return gps;
}

std::optional<std::string> ApplicationTransmitSources::PositionReport() {
  return OwnPositionReport(OwnReportValuesFromSettings(state_.settings), Gps(), Now());
}

std::string ApplicationTransmitSources::SpaceModeVhfReport() {
  return SpaceModeReport(OwnReportValuesFromSettings(state_.settings), SpaceModeAddress::VhfAlone);
}

std::optional<std::string> ApplicationTransmitSources::WeatherReport() {
  const OwnWeatherValues& w = state_.ownWeather.values;
  WeatherReportValues values;
  values.stationType = state_.settings.weatherStationType;
  values.windDirection = w.windDirection;
  values.windSpeed = w.windSpeed;
  values.gust = w.gust;
  values.temperature = w.temperature;
  values.rainLastHour = w.rainLastHour;
  values.rain24Hours = w.rain24Hours;
  values.rainCounter = w.rainCounter;
  values.rainCounterAtMidnight = w.rainCounterAtMidnight;
  values.humidity = w.humidity;
  values.pressure = w.pressure;
  return korvane::WeatherReport(values, Now());
}

bool ApplicationTransmitSources::OwnWeatherFresh() {
  return korvane::OwnWeatherFresh(state_.ownWeather.values, state_.clock.CurrentSeconds());
}

std::vector<std::string> ApplicationTransmitSources::OwnObjectReports() {
  std::vector<std::string> lines;
  const ReportTime now = Now();
  for (const Station& station : state_.reception.stations) {
    if (!station.inUse()) continue;
    const OwnObject* entry = state_.ownObjects.Find(station.callsign.str());
    if (station.objectState == kOwnObjectState) {
      lines.push_back(OwnObjectLine(station, entry, ObjectLiveness::Live, now));
    } else if (station.objectState == kKilledObjectState && entry != nullptr && entry->killPassesLeft > 0) {
      lines.push_back(OwnObjectLine(station, entry, ObjectLiveness::Killed, now));
    }
  }
  return lines;
}

void ApplicationTransmitSources::ObjectPassDone() {
  bool killed = false;
  for (const OwnObject& o : state_.ownObjects.objects()) killed = killed || o.killPassesLeft > 0;
  if (!killed) return;
  state_.ownObjects.ObjectPassDone();
  SaveOwnObjects(state_);
}

std::optional<std::string> ApplicationTransmitSources::StatusReport() { return korvane::StatusReport(statusLine_); }

std::string ApplicationTransmitSources::ClosingReport() {
  return korvane::ClosingReport(OwnReportValuesFromSettings(state_.settings), Now()).value_or(std::string());
}

std::optional<std::string> ApplicationTransmitSources::GridSquareReport() {
  return korvane::GridSquareReport(OwnReportValuesFromSettings(state_.settings));
}

std::optional<std::string> ApplicationTransmitSources::DirectionFindingReport() {
  return korvane::DirectionFindingReport(OwnReportValuesFromSettings(state_.settings), readings_.directionFinding,
                                         Now());
}

std::string ApplicationTransmitSources::VersionDestination() {
  return korvane::VersionDestination(OwnReportValuesFromSettings(state_.settings));
}

std::string ApplicationTransmitSources::Query(QueryKind kind) {
  switch (kind) {
    case QueryKind::AllStations: return AllStationsQuery();
    case QueryKind::WeatherStations: return WeatherStationsQuery();
  }
  return AllStationsQuery();
}

}  // namespace korvane
