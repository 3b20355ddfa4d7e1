#include "app/gps/gps_own_station.hpp"

#include <cstdlib>

#include "app/application_state.hpp"
#include "app/settings/own_position.hpp"

namespace korvane {

namespace {

constexpr std::int32_t kUnitsPerMinute = 6000;
constexpr std::int32_t kUnitsPerSecond = 100;
constexpr ClockSeconds kSecondsPerHour = 3600;

AngleSetting AngleOf(std::int32_t signedUnits, char positive, char negative) {
  const std::int32_t units = std::abs(signedUnits);
  AngleSetting a;
  a.degrees = units / kUnitsPerDegree;
  a.minutes = units % kUnitsPerDegree / kUnitsPerMinute;
  a.seconds = units % kUnitsPerMinute / kUnitsPerSecond;
  a.hundredths = units % kUnitsPerSecond;
  a.hemisphere = static_cast<std::int16_t>(signedUnits < 0 ? negative : positive);
  return a;
}

GpsInitialisationAngle InitialisationAngleOf(const AngleSetting& a) {
  return {a.degrees, a.minutes, a.seconds, a.HemisphereLetter()};
}

}  // namespace

AngleSetting LatitudeSettingOf(std::int32_t y) { return AngleOf(kYAtEquator - y, 'N', 'S'); }

AngleSetting LongitudeSettingOf(std::int32_t x) { return AngleOf(x - kXAtGreenwich, 'E', 'W'); }

Station* ApplicationGpsStation::OwnStationRecord() {
  StationTable& stations = state_.reception.stations;
  if (!stations.ValidIndex(0) || state_.settings.callSign.empty()) return nullptr;
  Station& first = stations[0];
  return first.callsign.view() == state_.settings.callSign ? &first : nullptr;
}

void ApplicationGpsStation::GpsLineHeard() { state_.tick.gpsSilence = 0; }

void ApplicationGpsStation::MoveOwnStation(InternalPoint position) {
  SettingsRecord& settings = state_.settings;
  settings.ownLatitude = LatitudeSettingOf(position.y);
  settings.ownLongitude = LongitudeSettingOf(position.x);
  RecomputeOwnPosition(settings);
  state_.reception.settings.ownPosition = position;
  if (Station* own = OwnStationRecord()) {
    own->longitude = position.x;
    own->latitude = position.y;
    if (state_.drawStationOnMaps) state_.drawStationOnMaps(0);
  }
}

void ApplicationGpsStation::SetOwnAltitude(std::int32_t feet) {
  if (Station* own = OwnStationRecord()) own->altitude = feet;
}

void ApplicationGpsStation::SetOwnMotion(std::int16_t course, std::int16_t speedMph) {
  if (Station* own = OwnStationRecord()) {
    own->course = course;
    own->speed = speedMph;
  }
}

GpsInitialisationValues ApplicationGpsStation::InitialisationValues() {
  const SettingsRecord& settings = state_.settings;
  const ClockSeconds offset = static_cast<ClockSeconds>(settings.utcOffset) * kSecondsPerHour;
  return {InitialisationAngleOf(settings.ownLatitude), InitialisationAngleOf(settings.ownLongitude),
          SecondsToDate(state_.clock.CurrentSeconds() - offset)};
}

void ApplicationGpsStation::DrawGpsPosition(InternalPoint position) {
  if (state_.drawGpsPosition) state_.drawGpsPosition(position);
}

void ApplicationGpsStation::ShowOnNmeaDisplay(const NmeaDisplayShow& show) {
  if (state_.showOnNmeaDisplay) state_.showOnNmeaDisplay(show);
}

}  // namespace korvane
