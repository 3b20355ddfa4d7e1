// TransmitSources: the texts the transmit schedule sends, composed by the
// outgoing report formats. Every text is a whole line ending in a carriage
// return, ready for a TNC in converse mode; fields that came from the air
// are already cleaned. The application implements it over the report
// builders; tests record it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvane {

enum class QueryKind : int {
  AllStations,     // "?APRS?"
  WeatherStations, // "?WX?"
};

class TransmitSources {
 public:
  virtual ~TransmitSources() = default;
  // The position report, GPS or fixed form; empty when there is none (no
  // GPS in use and no own position set, or GPS in use without any position).
  virtual std::optional<std::string> PositionReport() = 0;
  // The space-mode report that replaces the position report when the VHF
  // port alone is addressed: "]", symbol code, "[", posit comment.
  virtual std::string SpaceModeVhfReport() = 0;
  // The weather report; empty when none can be composed (no usable station
  // values, a type that sends none).
  virtual std::optional<std::string> WeatherReport() = 0;
  // Whether the own weather values were refreshed less than 5400 seconds ago.
  virtual bool OwnWeatherFresh() = 0;
  // The object reports of the own transmitted objects, in station table
  // order, with those the operator killed that still go out killed.
  virtual std::vector<std::string> OwnObjectReports() = 0;
  // After a scheduled object pass sent the own objects to at least one
  // destination: a killed object has one killed pass fewer to go.
  virtual void ObjectPassDone() {}
  // The status report; empty unless the status line is longer than 8 characters.
  virtual std::optional<std::string> StatusReport() = 0;
  // The closing report the TNC beacons after its port is closed.
  virtual std::string ClosingReport() = 0;
  // The grid-square report of the fixed position; empty while it is unset.
  virtual std::optional<std::string> GridSquareReport() = 0;
  // The direction-finding report; empty while the fixed position is unset.
  virtual std::optional<std::string> DirectionFindingReport() = 0;
  // The destination of every packet ("KVX227", the locator in space mode).
  virtual std::string VersionDestination() = 0;
  // "?APRS?" or "?WX?" with its carriage return.
  virtual std::string Query(QueryKind kind) = 0;
};

}  // namespace korvane
