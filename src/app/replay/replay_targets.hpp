// Where replayed lines go.
//
// A replayed or imported line is never "heard on a port": it enters the
// line intake with the port code the replay gives it. The shell connects
// these interfaces to the line intake, the NMEA reader and the
// direction-finding reader.
#pragma once

#include <string_view>

namespace korvane {

// The line intake as the replay sees it: one monitored line with its port
// code ('2' for a simulation, '0' for an import), not from a port.
class MonitoredLineSink {
 public:
  virtual ~MonitoredLineSink() = default;
  virtual void TakeMonitoredLine(std::string_view line, char portCode) = 0;
};

// The log import's three roads: monitored lines, NMEA sentences ("$...")
// that move the replay's GPS position, and direction-finding lines ("%...")
// read against that position and shown in the active window's status strip.
class ReplayTargets : public MonitoredLineSink {
 public:
  // At the start of an import: the own position becomes the GPS position.
  virtual void StartGpsFromOwnPosition() = 0;
  virtual void TakeNmeaSentence(std::string_view sentence) = 0;
  virtual void TakeDirectionFindingLine(std::string_view line) = 0;
};

}  // namespace korvane
