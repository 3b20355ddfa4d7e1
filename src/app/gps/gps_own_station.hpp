// The own station as a live GPS moves it, in the running program: the own
// position of the settings record (and the reception side's copy of it),
// the first station record when it is the own station, the silence
// counter of the tick, and the hooks the maps and the NMEA display set.
#pragma once

#include "app/settings/settings_record.hpp"
#include "core/station.hpp"
#include "devices/gps/gps_effects.hpp"

namespace korvane {

struct ApplicationState;

class ApplicationGpsStation final : public GpsOwnStation, public GpsDisplay {
 public:
  explicit ApplicationGpsStation(ApplicationState& state) : state_(state) {}

  void GpsLineHeard() override;
  void MoveOwnStation(InternalPoint position) override;
  void SetOwnAltitude(std::int32_t feet) override;
  void SetOwnMotion(std::int16_t course, std::int16_t speedMph) override;
  GpsInitialisationValues InitialisationValues() override;

  void DrawGpsPosition(InternalPoint position) override;
  void ShowOnNmeaDisplay(const NmeaDisplayShow& show) override;

 private:
  // The first station record when it is the own station, else nullptr.
  Station* OwnStationRecord();

  ApplicationState& state_;
};

// The own position of the settings as degrees, minutes, seconds and
// hundredths with hemisphere letters, from internal coordinates.
AngleSetting LatitudeSettingOf(std::int32_t y);
AngleSetting LongitudeSettingOf(std::int32_t x);

}  // namespace korvane
