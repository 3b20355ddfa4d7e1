// What the tick's events call. Each step is owned by another part of the
// program; the application's implementation calls the real piece, tests
// record the calls. A step whose owner is not part of the program yet does
// nothing there.
#pragma once

#include <cstdint>

#include "platform/clock_seconds.hpp"

namespace korvane {

enum class WeatherStationType : std::int16_t { None = 0, Davis = 5, WeatherMax = 7, RadioShackWx200 = 9 };

class TickWork {
 public:
  virtual ~TickWork() = default;

  // Day event.
  virtual void StartStatisticsDaySlot() = 0;
  virtual void StoreRainBase() = 0;

  // Hour event.
  virtual void WriteHourStatistics() = 0;  // when statistics logging is on
  virtual void SaveStatisticsHistory() = 0;
  virtual void SaveWeatherHistory() = 0;   // when a history exists and a weather port is open
  virtual void ShiftWeatherHourlyHistory() = 0;
  virtual void ClearStationHourCounters(int hour) = 0;
  virtual void StartStatisticsHourSlot() = 0;
  virtual void TimeOutStations() = 0;

  // Minute event.
  virtual WeatherStationType weatherStationType() const = 0;
  virtual bool weatherPortOpen() const = 0;
  virtual void SendWeatherMaxRequest() = 0;  // "DRTDA" and a carriage return, input cleared
  virtual void RunTransmitSchedule(const DateTimeRecord& now) = 0;
  virtual void ExpireWeatherAlerts() = 0;
  virtual void StartStatisticsFiveMinuteSlot() = 0;
  virtual void RecordFiveMinuteWeather() = 0;  // chart redraw, sample and alarms
  virtual void SwitchHspPortsToTncs() = 0;
  virtual void ClearFiveMinuteStatistics(int minute) = 0;
  virtual void AdvanceDeadReckoning() = 0;  // when the dead-reckoning display is on
  virtual void ShiftWeatherMinuteHistory() = 0;
  virtual void SendDavisPoll() = 0;

  // Second event.
  virtual void RefuseTncConnections() = 0;
  virtual void RedrawMarkedWindows() = 0;
  virtual bool anyTncHspEnabled() const = 0;
  virtual void SwitchHspPortsToGps() = 0;
  virtual bool anyTncPicoEnabled() const = 0;
  virtual void SendPicoGpsRequest() = 0;
  virtual void ReadReplayLines() = 0;

  // Every tick.
  virtual void RunWindowPass() = 0;
};

}  // namespace korvane
