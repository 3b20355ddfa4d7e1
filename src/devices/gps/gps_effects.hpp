// What the GPS reader changes outside its own state, behind three small
// interfaces the application provides and tests record: the own station,
// the maps and the NMEA display, and the GPS port.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/coordinates.hpp"
#include "devices/gps/gps_initialisation.hpp"
#include "devices/gps/nmea_display_record.hpp"
#include "devices/gps/nmea_reading.hpp"

namespace korvane {

// The own station as a live GPS moves it.
class GpsOwnStation {
 public:
  virtual ~GpsOwnStation() = default;
  // A live line from a GPS source: the silence counter starts again.
  virtual void GpsLineHeard() = 0;
  // The own position of the settings becomes `position`; so does the
  // position of the first station record when it is the own station, and
  // the station is drawn there with the GPS symbol.
  virtual void MoveOwnStation(InternalPoint position) = 0;
  // The altitude, course and speed of that first record, when it is the
  // own station.
  virtual void SetOwnAltitude(std::int32_t feet) = 0;
  virtual void SetOwnMotion(std::int16_t course, std::int16_t speedMph) = 0;
  // The own position and universal time the initialisation sentence tells
  // the receiver.
  virtual GpsInitialisationValues InitialisationValues() = 0;
};

// One sentence as the NMEA display receives it.
struct NmeaDisplayShow {
  std::string_view sentence;
  const NmeaReading& reading;
  const NmeaDisplayRecord& record;
};

// Drawing: a position read is drawn on the maps, and every sentence read
// goes to the NMEA display (which shows it only while it is open).
class GpsDisplay {
 public:
  virtual ~GpsDisplay() = default;
  virtual void DrawGpsPosition(InternalPoint position) = 0;
  virtual void ShowOnNmeaDisplay(const NmeaDisplayShow& show) = 0;
};

// The GPS port, for the sentences written to the receiver.
class GpsPortLink {
 public:
  virtual ~GpsPortLink() = default;
  virtual bool GpsPortOpen() const = 0;
  virtual void WriteToGpsPort(std::string_view text) = 0;
  // Offered to the active window's raw-line display.
  virtual void ShowWrittenLine(std::string_view text) = 0;
};

}  // namespace korvane
