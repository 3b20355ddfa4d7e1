#include "app/gps/gps_readers.hpp"

#include "app/direction_finding/direction_finding_station.hpp"

#include "app/application_state.hpp"
#include "app/settings/own_position.hpp"
#include "devices/gps/station_nmea.hpp"

namespace korvane {

ApplicationGpsReaders::ApplicationGpsReaders(ApplicationState& state)
    : state_(state),
      station_(state),
      reader_(GpsReaderParts{state.gps, station_, station_, noPort_, state.clock}) {}

int ApplicationGpsReaders::ReadNmeaForStation(std::string_view sentence, DecodedReport& report) {
  return korvane::ReadNmeaForStation(sentence, report,
                                     PositionTimeBase{state_.clock.CurrentSeconds(), state_.settings.utcOffset});
}

void ApplicationGpsReaders::StartGpsFromOwnPosition() {
  const SettingsRecord& s = state_.settings;
  import_.Start(OwnPositionIsSet(s) ? InternalPoint{s.ownLongitudeValue, s.ownLatitudeValue} : InternalPoint{});
}

void ApplicationGpsReaders::ReadNmeaSentence(std::string_view sentence) {
  const NmeaReadResult result = reader_.Read(sentence, NmeaCaller::Replay);
  if (result.reading) import_.Take(*result.reading);
}

}  // namespace korvane

namespace korvane {

void ApplicationGpsReaders::ReadDirectionFinding(std::string_view field, Station& station) {
  ReadStationDirectionFinding(state_, field, station);
}

void ApplicationGpsReaders::ReadDirectionFinding(std::string_view line) {
  (void)ReadDirectionFindingFor(state_, line, import_.position.x, import_.position.y, import_.course);
}

}  // namespace korvane
