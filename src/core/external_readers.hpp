// ExternalReaders: the readers of raw NMEA sentences and direction-finding
// reports live with the devices; reception reaches them through this
// interface, which the application provides.
#pragma once

#include <string_view>

#include "core/decoded_report.hpp"
#include "core/station.hpp"

namespace korvane {

class ExternalReaders {
 public:
  virtual ~ExternalReaders() = default;
  // The NMEA reader in station mode: fills the report's time, longitude,
  // latitude, altitude, course and speed; returns the fix code (-1 when the
  // sentence carries none; for GGA 0, 1 or 2).
  virtual int ReadNmeaForStation(std::string_view sentence, DecodedReport& report) = 0;
  // The direction-finder reader: reads a "%" field with the station's
  // position and course and writes its DF bearing and quality.
  virtual void ReadDirectionFinding(std::string_view field, Station& station) = 0;
};

}  // namespace korvane
